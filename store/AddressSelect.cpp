#include "store/AddressSelect.h"

#include "firebird/FirebirdCursor.h"
#include "firebird/FirebirdStatement.h"
#include "store/AddressColumns.h"

#include <QStringList>

namespace kolvara {

namespace {

// INFO comes inline as VARCHAR when it is short, which saves reading a BLOB
// for almost every row; only longer ones come as BLOB in the column after.
constexpr int kInlineInfoBytes = 250;

// Position of a column in the select list: after the key, and after the
// second INFO field.
int selectField(int column)
{
    return column <= col::INFO ? column + 1 : column + 2;
}

// The row from the select's columns; readLongInfo(field) gives the content
// of the BLOB field that holds a long INFO.
template <typename Select, typename ReadBlob>
AddressRow rowFromSelect(const Select& select, const ReadBlob& readLongInfo)
{
    AddressRow row;
    AddressRow::TextValues texts;
    QByteArray longInfo;
    for (int c = 0; c < col::Count; ++c) {
        const int field = selectField(c);
        if (c == col::INFO && select.isNull(field) && !select.isNull(field + 1)) {
            longInfo = readLongInfo(field + 1);
            texts[c] = QByteArrayView(longInfo);
            continue;
        }
        if (select.isNull(field))
            continue;
        switch (columnInfo(c).kind) {
        case ColumnKind::Integer:
            row.setNumber(select.intValue(field));
            break;
        case ColumnKind::Timestamp:
            row.setStoredAt(select.timestampValue(field));
            break;
        case ColumnKind::Text:
        case ColumnKind::TextBlob:
            texts[c] = select.bytesValue(field);
            break;
        }
    }
    row.setTexts(texts);
    return row;
}

}  // namespace

// All columns of the rows the condition selects, after their key.
QString selectStatement(const QString& condition, InfoSelect info)
{
    QStringList names;
    for (int c = 0; c < col::Count; ++c) {
        if (c == col::INFO && info == InfoSelect::Cast) {
            names << QStringLiteral("CAST(INFO AS VARCHAR(%1))").arg(kInlineInfoBytes) << QStringLiteral("INFO");
        } else if (c == col::INFO) {
            names << QStringLiteral("IIF(OCTET_LENGTH(INFO) <= %1, CAST(INFO AS VARCHAR(%1)), NULL)").arg(kInlineInfoBytes)
                  << QStringLiteral("IIF(OCTET_LENGTH(INFO) > %1, INFO, NULL)").arg(kInlineInfoBytes);
        } else {
            names << columnName(c);
        }
    }
    return QStringLiteral("SELECT RDB$DB_KEY, %1 FROM %2 ").arg(names.join(u", "), kAddressTable) + condition;
}

AddressRow rowFrom(FirebirdStatement& select, FirebirdTransaction& transaction)
{
    return rowFromSelect(select, [&](int field) { return select.blobValue(transaction, field); });
}

AddressRow rowFrom(FirebirdCursor& cursor)
{
    return rowFromSelect(cursor, [&](int field) { return cursor.blobValue(field); });
}

}  // namespace kolvara
