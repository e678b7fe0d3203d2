#include "settings/SettingsLoad.h"

#include "settings/SettingsKeys.h"

namespace kolvara {

LoadedSettings loadSettings(const SettingsFile& file)
{
    namespace k = settingkeys;
    const SettingsValues values = file.readAll();
    LoadedSettings s;
    s.datensatzNr = values.readInt(k::DatensatzNr, 0);
    s.adrGrpZeichen1 = values.readText(k::AdrGrpZeichen1);
    s.adrGrpZeichen2 = values.readText(k::AdrGrpZeichen2);
    s.datenquelle = values.readText(k::Datenquelle);
    s.record.InfoUebernahme = values.readBool(k::InfoUebernahme, false);
    s.record.TonAktiv = values.readBool(k::TonAktiv, false);
    s.record.MBoxAktiv = values.readBool(k::MBoxAktiv, false);
    s.record.KeineDoubletten = values.readBool(k::KeineDoubletten, false);
    s.record.Modus1 = values.readBool(k::Modus1, false);
    s.record.Modus2 = values.readBool(k::Modus2, false);
    s.record.Modus3 = values.readBool(k::Modus3, false);
    s.record.Schwelle = values.readText(k::Schwelle);
    s.record.PathNotDetected = values.readText(k::PathNotDetected);
    for (int n = 1; n <= 10; ++n)
        s.record.keyword(n) = values.readText(k::keyword(n));
    s.buttonUebertrag = values.readText(k::ButtonUebertrag) == u"ON";
    return s;
}

}  // namespace kolvara
