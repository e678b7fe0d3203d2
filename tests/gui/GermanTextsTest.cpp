/*
 * Checks that message boxes and Qt's own texts come out in German: userMessageBox is inspected for
 * its buttons, and installQtTranslations is tried with an English and then a German locale.
 */
#include "gui/QtTranslations.h"
#include "gui/UserMessages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace kolvara {
namespace {

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    // Sorted so the comparison does not depend on how the box orders its buttons.
    texts.sort();
    return texts;
}

// The fixed texts are German, so are their buttons, on any desktop.
TEST(GermanTexts, MessageBoxesAnswerInGerman)
{
    const auto question = userMessageBox(nullptr, MessageKind::Question, QStringLiteral("Datensatz löschen?"));
    EXPECT_EQ(buttonTexts(*question), (QStringList{"&Ja", "&Nein"}));
    // For a question, "Nein" is the default button.
    EXPECT_EQ(question->defaultButton()->text(), "&Nein");
    for (const MessageKind kind : {MessageKind::Information, MessageKind::Error})
        EXPECT_EQ(buttonTexts(*userMessageBox(nullptr, kind, QStringLiteral("Text"))), QStringList{"OK"});
}

// Qt's own texts: the file dialog and every edit field's context menu.
TEST(GermanTexts, QtSpeaksGermanOnAGermanDesktopOnly)
{
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto undo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
    // An English locale installs no translator, and the source texts stay in place.
    EXPECT_EQ(installQtTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)), nullptr);
    EXPECT_EQ(lookIn(), "Look in:");

    // Owned here and removed again at the end, so later tests see Qt's English texts.
    const std::unique_ptr<QTranslator> german(installQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    ASSERT_NE(german, nullptr) << "qtbase_de.qm is missing (Debian package qt6-translations-l10n)";
    EXPECT_EQ(lookIn(), "Suchen in:");
    EXPECT_EQ(undo(), "&Rückgängig");
    QCoreApplication::removeTranslator(german.get());
    // Once the translator is removed, the source text comes back.
    EXPECT_EQ(lookIn(), "Look in:");
}

}  // namespace
}  // namespace kolvara
