/*
 * Builds the German messages for a table that could not be opened or is not open, naming the table
 * and adding any reason on a line of its own.
 */
#include "store/TableMessages.h"

namespace kolvara {

QString tableNotOpened(QStringView table, const QString& reason)
{
    QString message = QStringLiteral("Die Tabelle '%1' konnte nicht geöffnet werden!").arg(table);
    if (!reason.isEmpty())
        message += QStringLiteral("\r\nFehlermeldung: ") + reason;
    return message;
}

QString tableNotOpen(QStringView table)
{
    return QStringLiteral("Die Tabelle '%1' ist nicht geöffnet.").arg(table);
}

}  // namespace kolvara
