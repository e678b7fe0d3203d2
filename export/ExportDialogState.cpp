/*
 * Turns the dialog's kept state into an ExportRequest, and turns an ExportResult into the text the
 * dialog shows.
 */
#include "export/ExportDialogState.h"

namespace kolvara {

QList<int> ExportDialogState::tickedColumns() const
{
    QList<int> columns;
    for (int c = 0; c < col::Count; ++c) {
        if (isTicked(c))
            columns << c;
    }
    return columns;
}

ExportRequest ExportDialogState::request(const QString& chosenPath) const
{
    ExportRequest request;
    request.format = m_format;
    request.path = withDefaultExtension(chosenPath, m_format);
    // Formats that don't pick columns ignore the ticks and get every column, however many were
    // unticked.
    request.columns = showsColumns() ? tickedColumns() : allColumns();
    return request;
}

QString exportOutcomeMessage(const ExportResult& result)
{
    switch (result.outcome) {
    case ExportResult::Outcome::Written:
        return QString::fromUtf8(kExportDoneMessage);
    case ExportResult::Outcome::Failed:
        return result.message;
    case ExportResult::Outcome::Cancelled:
        // Cancelled breaks out to the empty string, so the dialog says nothing.
        break;
    }
    return {};
}

}  // namespace kolvara
