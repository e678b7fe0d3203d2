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
};

// The start shared by the window and the command line: finds and sets up the
// application data folder and opens its database with the address table.
ApplicationStart openApplicationStore();

}  // namespace kolvara
