/*
 * Builds, on first use, one static table that describes each address column from the column list,
 * and looks entries up by column index.
 */
#include "store/AddressColumns.h"

namespace kolvara {

const std::array<ColumnInfo, col::Count>& addressColumns()
{
#define KOLVARA_COLUMN(name, kind, width) ColumnInfo{#name, ColumnKind::kind, width, nullptr, nullptr},
#define KOLVARA_FIELD(name, kind, width, field) ColumnInfo{#name, ColumnKind::kind, width, #field, &TAdresse::field},
    // Plain columns get no field name and no member pointer; field columns carry the TAdresse
    // member's name and a pointer to it.
    static const std::array<ColumnInfo, col::Count> columns{{KOLVARA_ADDRESS_COLUMNS(KOLVARA_COLUMN, KOLVARA_FIELD)}};
#undef KOLVARA_COLUMN
#undef KOLVARA_FIELD
    return columns;
}

const ColumnInfo& columnInfo(int column)
{
    // at() throws std::out_of_range for an index outside the table.
    return addressColumns().at(static_cast<std::size_t>(column));
}

QString columnName(int column)
{
    return QString::fromLatin1(columnInfo(column).name);
}

}  // namespace kolvara
