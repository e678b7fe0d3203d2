#include "store/AddressColumns.h"

namespace kolvara {

// Widths leave room for the lines of real address blocks, and no more: the
// client library moves every row at the declared width of all its columns,
// four bytes per character in UTF8, so the sum of the widths decides how fast
// the table view loads (100,000 rows). A longer value is refused with a
// reason, never cut. INFO is a text BLOB: it may be long and is never grouped
// or compared.
const std::array<ColumnInfo, col::Count>& addressColumns()
{
    static const std::array<ColumnInfo, col::Count> columns{{
        {"DATENSATZNR", ColumnKind::Integer, 0},
        {"FIRMENBEZ1", ColumnKind::Text, 200},
        {"FIRMENBEZ2", ColumnKind::Text, 200},
        {"FIRMENBEZ3", ColumnKind::Text, 200},
        {"ANSPRECHPARTNER1", ColumnKind::Text, 200},
        {"ANREDE_AP1", ColumnKind::Text, 50},
        {"TITEL_AP1", ColumnKind::Text, 100},
        {"ANSPRECHPARTNER2", ColumnKind::Text, 200},
        {"ANREDE_AP2", ColumnKind::Text, 50},
        {"TITEL_AP2", ColumnKind::Text, 100},
        {"STRASSE", ColumnKind::Text, 200},
        {"PLZ", ColumnKind::Text, 50},
        {"ORT", ColumnKind::Text, 200},
        {"LAND", ColumnKind::Text, 100},
        {"TELEFON", ColumnKind::Text, 100},
        {"FAX", ColumnKind::Text, 100},
        {"EMAIL", ColumnKind::Text, 200},
        {"INTERNET", ColumnKind::Text, 300},
        {"ADRGRPZEICHEN1", ColumnKind::Text, 100},
        {"ADRGRPZEICHEN2", ColumnKind::Text, 100},
        {"INFO", ColumnKind::TextBlob, 0},
        {"DATENQUELLE", ColumnKind::Text, 200},
        {"UEBERNAHMEDAT", ColumnKind::Timestamp, 0},
        {"ANREDE", ColumnKind::Text, 50},
        {"TITEL", ColumnKind::Text, 100},
        {"VORNAME", ColumnKind::Text, 200},
        {"NAME", ColumnKind::Text, 200},
        {"HAUSNUMMER", ColumnKind::Text, 50},
    }};
    return columns;
}

const ColumnInfo& columnInfo(int column)
{
    return addressColumns().at(static_cast<std::size_t>(column));
}

QString columnName(int column)
{
    return QString::fromLatin1(columnInfo(column).name);
}

int findColumn(QStringView name)
{
    const auto& columns = addressColumns();
    for (int i = 0; i < col::Count; ++i) {
        if (name.compare(QLatin1StringView(columns[static_cast<std::size_t>(i)].name), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace kolvara
