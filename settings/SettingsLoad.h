#pragma once

#include "settings/SettingsFile.h"
#include "settings/TGrundeinstellungen.h"

#include <QString>

namespace kolvara {

// Everything the settings load takes from the settings file: the settings
// record and the values kept outside it. The counters E and F are not loaded.
struct LoadedSettings {
    TGrundeinstellungen record;
    int datensatzNr = 0;       // record counter, key DatensatzNr
    QString adrGrpZeichen1;    // key AdrGrpZeichen1
    QString adrGrpZeichen2;    // key AdrGrpZeichen2
    QString datenquelle;       // key Datenquelle
    bool buttonUebertrag = false;  // key ButtonUebertrag is exactly "ON" (case-sensitive)
};

// Reads all keys from one reading of the file; a missing file gives the
// defaults (false, empty, 0).
LoadedSettings loadSettings(const SettingsFile& file);

}  // namespace kolvara
