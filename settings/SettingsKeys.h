#pragma once

#include <QString>
#include <QStringView>

// The keys of section KOLVARA of the settings file.
namespace kolvara::settingkeys {

inline constexpr QStringView DatensatzNr = u"DatensatzNr";          // integer, default 0
inline constexpr QStringView AdrGrpZeichen1 = u"AdrGrpZeichen1";    // text
inline constexpr QStringView AdrGrpZeichen2 = u"AdrGrpZeichen2";    // text
inline constexpr QStringView Datenquelle = u"Datenquelle";          // text
inline constexpr QStringView InfoUebernahme = u"InfoUebernahme";    // Boolean, default false
inline constexpr QStringView TonAktiv = u"TonAktiv";                // Boolean, default false
inline constexpr QStringView MBoxAktiv = u"MBoxAktiv";              // Boolean, default false
inline constexpr QStringView KeineDoubletten = u"KeineDoubletten";  // Boolean, default false
inline constexpr QStringView Modus1 = u"Modus1";                    // Boolean, default false
inline constexpr QStringView Modus2 = u"Modus2";                    // Boolean, default false
inline constexpr QStringView Schwelle = u"Schwelle";                // text
inline constexpr QStringView PathNotDetected = u"PathNotDetected";  // text
inline constexpr QStringView ButtonUebertrag = u"ButtonUebertrag";  // text, never written
inline constexpr QStringView E = u"E";                              // integer, success counter
inline constexpr QStringView F = u"F";                              // integer, failure counter
// Optional, never written: where the target system's database lives.
inline constexpr QStringView ZielDatenbank = u"ZielDatenbank";      // text, default "database.fdb"
inline constexpr QStringView ZielBenutzer = u"ZielBenutzer";        // text, default "sysdba"
inline constexpr QStringView ZielPasswort = u"ZielPasswort";        // text, default built-in

// "KW1" to "KW10" for n = 1 to 10.
inline QString keyword(int n)
{
    return QStringLiteral("KW") + QString::number(n);
}

}  // namespace kolvara::settingkeys
