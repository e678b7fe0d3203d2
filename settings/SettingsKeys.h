#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The keys of section KOLVARA of the settings file: the one place that says
// what each key holds, what it reads as when the file lacks it, and what a
// new installation writes. Loading, writing, the set-up of a data folder and
// the settings dialog all read these.
namespace kolvara::settingkeys {

enum class SettingType { Text, Boolean, Integer };

struct SettingKey {
    QStringView name;
    SettingType type;
    // What a missing key reads as ("0" for false).
    QStringView whenAbsent;
    // What a new installation's settings file holds; empty: not written.
    QStringView newInstall;

    constexpr operator QStringView() const { return name; }
    QString toString() const { return name.toString(); }
};

using enum SettingType;

// The record counter: the last record number given out.
inline constexpr SettingKey DatensatzNr{u"DatensatzNr", Integer, u"0", {}};
inline constexpr SettingKey AdrGrpZeichen1{u"AdrGrpZeichen1", Text, {}, {}};
inline constexpr SettingKey AdrGrpZeichen2{u"AdrGrpZeichen2", Text, {}, {}};
inline constexpr SettingKey Datenquelle{u"Datenquelle", Text, {}, {}};
inline constexpr SettingKey InfoUebernahme{u"InfoUebernahme", Boolean, u"0", {}};
inline constexpr SettingKey Modus1{u"Modus1", Boolean, u"0", u"1"};
inline constexpr SettingKey Modus2{u"Modus2", Boolean, u"0", u"0"};
// Extended recognition, tried before the other two modes: off in files that
// lack it, so they behave as before; on for a new installation.
inline constexpr SettingKey Modus3{u"Modus3", Boolean, u"0", u"1"};
inline constexpr SettingKey TonAktiv{u"TonAktiv", Boolean, u"0", u"1"};
inline constexpr SettingKey MBoxAktiv{u"MBoxAktiv", Boolean, u"0", u"1"};
// The outcome window takes the keyboard focus while it is shown. Files that
// lack the key keep it doing so; a new installation leaves the keyboard with
// the program the user types in.
inline constexpr SettingKey MBoxFokus{u"MBoxFokus", Boolean, u"1", u"0"};
// Folder for unrecognised captures, inside the data folder.
inline constexpr SettingKey PathNotDetected{u"PathNotDetected", Text, {}, u"NotDetected"};
// Acceptance threshold of keyword recognition in percent, comma or dot.
inline constexpr SettingKey Schwelle{u"Schwelle", Text, {}, u"85"};
inline constexpr SettingKey KeineDoubletten{u"KeineDoubletten", Boolean, u"0", {}};
// Never written; "ON" (exactly) shows the transfer button.
inline constexpr SettingKey ButtonUebertrag{u"ButtonUebertrag", Text, {}, {}};
// Counters of recognised (E) and unrecognised (F) captures.
inline constexpr SettingKey E{u"E", Integer, u"0", {}};
inline constexpr SettingKey F{u"F", Integer, u"0", {}};
// Optional, never written: the target system's database (a path, relative
// ones inside the data folder, or "host/port:/path") and its login.
inline constexpr SettingKey ZielDatenbank{u"ZielDatenbank", Text, u"database.fdb", {}};
inline constexpr SettingKey ZielBenutzer{u"ZielBenutzer", Text, u"sysdba", {}};
inline constexpr SettingKey ZielPasswort{u"ZielPasswort", Text, u"plumbtide", {}};
// The main window as it was closed: its place and size without the frame
// (a width or height of 0: none kept, the window opens at its default
// size), whether it was maximised, and whether it showed the single record
// instead of the grid. Written once when the program ends.
inline constexpr SettingKey FensterLinks{u"FensterLinks", Integer, u"0", {}};
inline constexpr SettingKey FensterOben{u"FensterOben", Integer, u"0", {}};
inline constexpr SettingKey FensterBreite{u"FensterBreite", Integer, u"0", {}};
inline constexpr SettingKey FensterHoehe{u"FensterHoehe", Integer, u"0", {}};
inline constexpr SettingKey FensterMaximiert{u"FensterMaximiert", Boolean, u"0", {}};
inline constexpr SettingKey Einzelansicht{u"Einzelansicht", Boolean, u"0", {}};

// Keyword n (1..10) of keyword recognition, "KW1" to "KW10": text, empty
// when absent.
inline constexpr int KeywordCount = 10;
inline QString keyword(int n)
{
    return QStringLiteral("KW") + QString::number(n);
}

// All fixed keys; a new installation's file holds those with a newInstall
// value, in this order.
inline constexpr std::array<SettingKey, 26> all{DatensatzNr, AdrGrpZeichen1, AdrGrpZeichen2, Datenquelle,
                                                InfoUebernahme, Modus1, Modus2, Modus3, TonAktiv, MBoxAktiv,
                                                MBoxFokus, PathNotDetected, Schwelle, KeineDoubletten, ButtonUebertrag, E, F,
                                                ZielDatenbank, ZielBenutzer, ZielPasswort, FensterLinks, FensterOben,
                                                FensterBreite, FensterHoehe, FensterMaximiert, Einzelansicht};

}  // namespace kolvara::settingkeys
