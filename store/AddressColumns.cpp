#include "AddressColumns.h"

namespace kolvara {

// Widths leave room for every line seen in real captures. They matter for
// speed as well: Firebird moves each row at its declared width, and UTF8
// reserves four bytes per character, so the sum of the widths decides how
// fast the whole table loads. INFO is a text BLOB: it may be long and is
// never grouped or compared.
const std::array<ColumnInfo, col::Count>& addressColumns()
{
    static const std::array<ColumnInfo, col::Count> columns{{
        {"DATENSATZNR", ColumnKind::Integer, 0},
        {"FIRMENBEZ1", ColumnKind::Text, 250},
        {"FIRMENBEZ2", ColumnKind::Text, 250},
        {"FIRMENBEZ3", ColumnKind::Text, 250},
        {"ANSPRECHPARTNER1", ColumnKind::Text, 250},
        {"ANREDE_AP1", ColumnKind::Text, 100},
        {"TITEL_AP1", ColumnKind::Text, 100},
        {"ANSPRECHPARTNER2", ColumnKind::Text, 250},
        {"ANREDE_AP2", ColumnKind::Text, 100},
        {"TITEL_AP2", ColumnKind::Text, 100},
        {"STRASSE", ColumnKind::Text, 250},
        {"PLZ", ColumnKind::Text, 100},
        {"ORT", ColumnKind::Text, 250},
        {"LAND", ColumnKind::Text, 100},
        {"TELEFON", ColumnKind::Text, 100},
        {"FAX", ColumnKind::Text, 100},
        {"EMAIL", ColumnKind::Text, 250},
        {"INTERNET", ColumnKind::Text, 500},
        {"ADRGRPZEICHEN1", ColumnKind::Text, 250},
        {"ADRGRPZEICHEN2", ColumnKind::Text, 250},
        {"INFO", ColumnKind::TextBlob, 0},
        {"DATENQUELLE", ColumnKind::Text, 250},
        {"UEBERNAHMEDAT", ColumnKind::Timestamp, 0},
        {"ANREDE", ColumnKind::Text, 100},
        {"TITEL", ColumnKind::Text, 100},
        {"VORNAME", ColumnKind::Text, 250},
        {"NAME", ColumnKind::Text, 250},
        {"HAUSNUMMER", ColumnKind::Text, 100},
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
