#pragma once

#include "platform/DataFolder.h"

#include <QString>

namespace kolvara {

// What an installer would leave in a data folder: the folder itself and,
// unless there is one, a settings file with the values of a new installation
// (standard recognition on, sounds and the outcome window on, unrecognised
// captures in "NotDetected", threshold 85); also beside a database whose
// settings file was lost. An existing file is never touched. The database is
// created when it is first connected. Returns false with a German reason on
// failure.
bool setUpDataFolder(const DataFolder& dataFolder, QString* error = nullptr);

// The text of the default settings file.
QString defaultSettingsText();

}  // namespace kolvara
