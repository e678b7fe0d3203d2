#pragma once

#include "platform/DataFolder.h"

#include <QStringList>

namespace kolvara {

// One German warning for each file of the data folder that holds a password
// and that every account on the machine may read: the connection file, and
// the settings file when it names the target system's password. Each names
// the file and the command that makes it private; the file itself is left as
// the user keeps it.
QStringList passwordFileWarnings(const DataFolder& dataFolder);

}  // namespace kolvara
