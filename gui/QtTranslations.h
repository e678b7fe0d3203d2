#pragma once

#include <QLocale>

class QTranslator;

namespace kolvara {

// Qt's own texts (the buttons of its dialogs, the file dialogs, the context
// menu of every edit field) in German when the desktop's language is German:
// Qt's translation catalogue "qtbase_de" is installed for the whole
// program. Returns it (owned by the application); null for another
// language or when the catalogue is missing (Qt's English texts then stay).
QTranslator* installQtTranslations(const QLocale& desktop);

}  // namespace kolvara
