#pragma once

#include <QString>

namespace kolvara {

// The folders that stand in for the special folders of the data-folder rule.
struct SpecialFolders {
    QString programFiles;  // the installation's bin/ folder
    QString allUsersData;  // /var/lib/kolvara/
    QString userData;      // $XDG_DATA_HOME/kolvara/
};

// The folders of this system: the installation prefix's bin/ folder, the
// system-wide data folder and the user's data folder, each with a trailing
// separator.
SpecialFolders systemSpecialFolders();

// The folder of the program file, with a trailing separator.
QString programFolder();

// The data-folder rule: in the program folder, the first occurrence of the
// program-files folder is replaced by the all-users folder, then by the
// user's folder; the first result that exists wins, else the program folder
// itself when it exists. Empty when none exists. Ends with a separator.
QString applyDataFolderRule(const QString& programFolder, const SpecialFolders& folders);

// The application data folder: KOLVARA_DATA_DIR when set, otherwise the rule
// above on this system. Computed anew at every call.
QString appDataFolder();

// Makes sure an installed program has a data folder: when it runs from the
// program-files folder and neither the all-users nor the user's folder
// exists, the user's folder is created, as an installer would. With
// KOLVARA_DATA_DIR set, that folder is created. Returns the data folder.
QString prepareAppDataFolder();

// The message shown when no data folder can be found.
inline QString appDataPathErrorMessage() { return QStringLiteral("AppDataPath error! Couldn't find path!"); }

}  // namespace kolvara
