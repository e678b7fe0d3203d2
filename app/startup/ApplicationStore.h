#pragma once

#include "app/startup/LocalStore.h"

#include <QStringList>

#include <memory>

namespace kolvara {

struct ApplicationStart {
    // The open store; none when the start failed.
    std::unique_ptr<LocalStore> store;
    // German messages for the user, in the order to show them (status bar or
    // message box in the window, standard error on the command line).
    QStringList messages;
    // Why the settings file cannot be used (also among the messages); empty
    // when it can. Its values then are not the user's: nothing should be
    // captured, and the file must not be written.
    QString settingsProblem;
};

// The start shared by the window and the command line: finds and sets up the
// application data folder and opens its database with the address table. A
// settings file missing at start is created with the values of a new
// installation; its DatensatzNr then is the highest record number stored, so
// that numbering goes on after the last row.
// The table shows the rows asked for (AddressTable::Rows).
ApplicationStart openApplicationStore(AddressTable::Rows rows = AddressTable::Rows::All);

}  // namespace kolvara
