#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace kolvara {

// The columns of table Addressen in table order. Statements name every column
// explicitly, so a database whose table has another physical order still
// works; this order is the one of the table view, the grid and the exports.
namespace col {
enum : int {
    DATENSATZNR,
    FIRMENBEZ1,
    FIRMENBEZ2,
    FIRMENBEZ3,
    ANSPRECHPARTNER1,
    ANREDE_AP1,
    TITEL_AP1,
    ANSPRECHPARTNER2,
    ANREDE_AP2,
    TITEL_AP2,
    STRASSE,
    PLZ,
    ORT,
    LAND,
    TELEFON,
    FAX,
    EMAIL,
    INTERNET,
    ADRGRPZEICHEN1,
    ADRGRPZEICHEN2,
    INFO,
    DATENQUELLE,
    UEBERNAHMEDAT,
    // Never written by capture; the transfer to the target system reads them.
    ANREDE,
    TITEL,
    VORNAME,
    NAME,
    HAUSNUMMER,
};
inline constexpr int Count = HAUSNUMMER + 1;
}  // namespace col

enum class ColumnKind { Integer, Text, TextBlob, Timestamp };

struct ColumnInfo {
    const char* name;
    ColumnKind kind;
    // Characters a text column holds; 0 for the other kinds.
    int width;
};

const std::array<ColumnInfo, col::Count>& addressColumns();
const ColumnInfo& columnInfo(int column);
QString columnName(int column);
// The column of that name, upper or mixed case ("DatensatzNr"); -1 if none.
int findColumn(QStringView name);

// Every column but the record number and the moment of storing is text.
inline bool isTextColumn(int column)
{
    return column != col::DATENSATZNR && column != col::UEBERNAHMEDAT;
}

// The table's name in every statement and message (with a double d).
inline constexpr const char* kAddressTable = "Addressen";

}  // namespace kolvara
