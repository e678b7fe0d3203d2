/*
 * Installs Qt's German qtbase catalogue from Qt's translation folder for the whole program, but
 * only when the desktop's language is German.
 */
#include "gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kolvara {

QTranslator* installQtTranslations(const QLocale& desktop)
{
    if (desktop.language() != QLocale::German)
        return nullptr;
    // Parented to the application object so it lives as long as the program; it is deleted here
    // when loading fails.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace kolvara
