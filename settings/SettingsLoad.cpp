/*
 * Fills LoadedSettings from a single readAll, so every value comes from the same reading of the
 * file. Each key's whenAbsent decides what that key gives when the file lacks it.
 */
#include "settings/SettingsLoad.h"

#include "settings/SettingsKeys.h"

namespace kolvara {

LoadedSettings loadSettings(const SettingsFile& file)
{
    namespace k = settingkeys;
    const SettingsValues values = file.readAll();
    LoadedSettings s;
    s.datensatzNr = values.readInt(k::DatensatzNr);
    s.adrGrpZeichen1 = values.readText(k::AdrGrpZeichen1);
    s.adrGrpZeichen2 = values.readText(k::AdrGrpZeichen2);
    s.datenquelle = values.readText(k::Datenquelle);
    s.record.InfoUebernahme = values.readBool(k::InfoUebernahme);
    s.record.TonAktiv = values.readBool(k::TonAktiv);
    s.record.MBoxAktiv = values.readBool(k::MBoxAktiv);
    // MBoxFokus reads as true when absent, because its whenAbsent is "1".
    s.record.MBoxFokus = values.readBool(k::MBoxFokus);
    s.record.KeineDoubletten = values.readBool(k::KeineDoubletten);
    s.record.Modus1 = values.readBool(k::Modus1);
    s.record.Modus2 = values.readBool(k::Modus2);
    s.record.Modus3 = values.readBool(k::Modus3);
    s.record.Schwelle = values.readText(k::Schwelle);
    s.record.PathNotDetected = values.readText(k::PathNotDetected);
    for (int n = 1; n <= k::KeywordCount; ++n)
        s.record.keyword(n) = values.readText(k::keyword(n));
    s.buttonUebertrag = values.readText(k::ButtonUebertrag) == u"ON";
    return s;
}

}  // namespace kolvara
