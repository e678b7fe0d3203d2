#pragma once

#include "recognition/TAdresse.h"

#include <QString>

#include <array>

namespace kolvara {

enum class ColumnKind { Integer, Text, TextBlob, Timestamp };

// The one list of the columns of table Addressen, in table order, with the
// field of the address record each is filled from. Everything that names a
// column (the table's creation, the statements, the capture, the grid, the
// single-record view, the exports, the transfer) reads it from here.
// Statements name every column explicitly, so a database whose table has
// another physical order still works.
//
// Widths leave room for the lines of real address blocks, and no more: the
// client library moves every row at the declared width of all its columns,
// four bytes per character in UTF8, so the sum of the widths decides how fast
// the table view loads. A longer value is refused with a reason, never cut.
// INFO is a text BLOB: it may be long and is never grouped or compared.
//
//   COLUMN(name, kind, width): a column no capture fills from the record
//   FIELD(name, kind, width, field of TAdresse the capture writes into it)
// with the width in characters, 0 for columns that are not text.
#define KOLVARA_ADDRESS_COLUMNS(COLUMN, FIELD)                   \
    COLUMN(DATENSATZNR, Integer, 0)                          \
    FIELD(FIRMENBEZ1, Text, 200, Firmenbez1)                 \
    FIELD(FIRMENBEZ2, Text, 200, FirmenBez2)                 \
    FIELD(FIRMENBEZ3, Text, 200, FirmenBez3)                 \
    FIELD(ANSPRECHPARTNER1, Text, 200, Ansprechpartner1)     \
    FIELD(ANREDE_AP1, Text, 50, Anrede_AP1)                  \
    FIELD(TITEL_AP1, Text, 100, Titel_AP1)                   \
    FIELD(ANSPRECHPARTNER2, Text, 200, Ansprechpartner2)     \
    FIELD(ANREDE_AP2, Text, 50, Anrede_AP2)                  \
    FIELD(TITEL_AP2, Text, 100, Titel_AP2)                   \
    FIELD(STRASSE, Text, 200, Strasse)                       \
    FIELD(PLZ, Text, 50, plz)                                \
    FIELD(ORT, Text, 200, Ort)                               \
    FIELD(LAND, Text, 100, Land)                             \
    FIELD(TELEFON, Text, 100, Telefon)                       \
    FIELD(FAX, Text, 100, Fax)                               \
    FIELD(EMAIL, Text, 200, Email)                           \
    FIELD(INTERNET, Text, 300, Internet)                     \
    FIELD(ADRGRPZEICHEN1, Text, 100, AdrGrpzeichen1)         \
    FIELD(ADRGRPZEICHEN2, Text, 100, AdrGrpZeichen2)         \
    FIELD(INFO, TextBlob, 0, Info)                           \
    FIELD(DATENQUELLE, Text, 200, Datenquelle)               \
    COLUMN(UEBERNAHMEDAT, Timestamp, 0)                      \
    /* Never written by capture; the transfer reads them. */ \
    COLUMN(ANREDE, Text, 50)                                 \
    COLUMN(TITEL, Text, 100)                                 \
    COLUMN(VORNAME, Text, 200)                               \
    COLUMN(NAME, Text, 200)                                  \
    COLUMN(HAUSNUMMER, Text, 50)

// Column ids: the index of the column in addressColumns().
namespace col {
#define KOLVARA_COLUMN_ID(name, kind, width, ...) name,
enum : int { KOLVARA_ADDRESS_COLUMNS(KOLVARA_COLUMN_ID, KOLVARA_COLUMN_ID) };
#undef KOLVARA_COLUMN_ID
inline constexpr int Count = HAUSNUMMER + 1;
}  // namespace col

struct ColumnInfo {
    // The column's name in upper case, as the database reports it.
    const char* name;
    ColumnKind kind;
    // Characters a text column holds; 0 for the other kinds.
    int width;
    // The field of the address record a capture writes into the column, by
    // its name in the record ("Firmenbez1"); nullptr and no member for the
    // columns a capture does not fill from the record.
    const char* fieldName;
    QString TAdresse::*field;
};

const std::array<ColumnInfo, col::Count>& addressColumns();
const ColumnInfo& columnInfo(int column);
QString columnName(int column);

// The kinds of the list, known to the compiler: isTextColumn() runs for
// every value of every row written or read.
namespace col {
#define KOLVARA_COLUMN_KIND(name, kind, width, ...) ColumnKind::kind,
inline constexpr ColumnKind kinds[Count] = {KOLVARA_ADDRESS_COLUMNS(KOLVARA_COLUMN_KIND, KOLVARA_COLUMN_KIND)};
#undef KOLVARA_COLUMN_KIND
}  // namespace col

inline bool isTextColumn(int column)
{
    const ColumnKind kind = col::kinds[column];
    return kind == ColumnKind::Text || kind == ColumnKind::TextBlob;
}

// The table's name in every statement and message (with a double d).
inline constexpr QStringView kAddressTable = u"Addressen";

}  // namespace kolvara
