#pragma once

#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

namespace kolvara {

class SettingsFile;
class SettingsValues;

// What a capture takes from the settings file at the moment it is stored,
// read afresh each time so that a change in the settings window counts at
// once: the group marks and the data source go into the record, the switches
// InfoUebernahme and KeineDoubletten into the settings record.
void takeStoreSettings(const SettingsFile& settings, TAdresse& adresse, TGrundeinstellungen& einstellungen);
// The same from values read already.
void takeStoreSettings(const SettingsValues& values, TAdresse& adresse, TGrundeinstellungen& einstellungen);

}  // namespace kolvara
