/*
 * Copies the store-time settings into the record and the settings record; the file overload reads
 * all values once and hands them to the values overload, so both take the same five keys.
 */
#include "app/capture/StoreSettings.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

namespace kolvara {

void takeStoreSettings(const SettingsFile& settings, TAdresse& adresse, TGrundeinstellungen& einstellungen)
{
    takeStoreSettings(settings.readAll(), adresse, einstellungen);
}

void takeStoreSettings(const SettingsValues& values, TAdresse& adresse, TGrundeinstellungen& einstellungen)
{
    // Each of the five fields is overwritten, whatever it held before.
    adresse.AdrGrpzeichen1 = values.readText(settingkeys::AdrGrpZeichen1);
    adresse.AdrGrpZeichen2 = values.readText(settingkeys::AdrGrpZeichen2);
    adresse.Datenquelle = values.readText(settingkeys::Datenquelle);
    einstellungen.InfoUebernahme = values.readBool(settingkeys::InfoUebernahme);
    einstellungen.KeineDoubletten = values.readBool(settingkeys::KeineDoubletten);
}

}  // namespace kolvara
