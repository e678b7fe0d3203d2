#pragma once

#include "platform/DataFolder.h"
#include "settings/SettingsFile.h"

#include <functional>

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

// The text of the default settings file; with a DatensatzNr above 0 that key
// too, so that numbering goes on after the rows already stored.
QString defaultSettingsText(int datensatzNr = 0);

// A settings file that went missing, created again as at start: the values
// of a new installation and DatensatzNr = highestNumber, in one write.
// Returns false with a German reason when it cannot be written.
bool recreateSettingsFile(const SettingsFile& settings, int highestNumber, QString* error = nullptr);

// What the window finds when it looks at the settings file again before
// something may write it (a capture, a setting).
struct SettingsRecheck {
    // The file cannot be used (unreadable, no section, could not be created
    // again): in German, naming the file. Nothing may write it then.
    QString problem;
    // It was missing and has been created again.
    bool recreated = false;
};

// Treats the settings file as the start does: one that went missing is
// created again (recreateSettingsFile with the highest stored number), one
// that cannot be read or lost its section is named and left alone.
// highestNumber is asked only when the file is missing.
SettingsRecheck recheckSettingsFile(const SettingsFile& settings, const std::function<int()>& highestNumber);

}  // namespace kolvara
