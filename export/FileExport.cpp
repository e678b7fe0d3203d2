/*
 * Runs a whole export into a file. exportToFile opens an AtomicFile on the request's path, and
 * writeExport picks the format's writer. Each way the export can end becomes an ExportResult. A
 * cancel, a write error, or a read error from the database or the store calls cancelWriting and
 * returns before commit. Only a successful commit sets the outcome to Written. Failures carry a
 * German message; a cancel carries none.
 */
#include "export/FileExport.h"

#include "export/CsvWriter.h"
#include "export/VCardWriter.h"
#include "export/WorkbookWriter.h"
#include "export/XmlPacketWriter.h"
#include "firebird/FirebirdError.h"
#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "store/AddressColumns.h"
#include "store/StoreError.h"

#include <QDir>

namespace kolvara {

namespace {

QString readFailed(const QString& reason)
{
    return QStringLiteral("Die Tabelle '%1' konnte nicht gelesen werden!\r\nFehlermeldung: ").arg(kAddressTable) + reason;
}

}  // namespace

qint64 writeExport(QIODevice& device, ExportFormat format, const RowSource& rows, const QList<int>& columns,
                   const ExportProgress& progress)
{
    switch (format) {
    case ExportFormat::Csv:
        return writeCsv(device, rows, columns, progress);
    case ExportFormat::Excel:
        return writeWorkbook(device, rows, columns, progress);
    case ExportFormat::Xml:
        // The XML and vCard writers are given no column list.
        return writeXmlPacket(device, rows, progress);
    case ExportFormat::VCard:
        return writeVCards(device, rows, progress);
    }
    // Every listed format returns above, so only a value outside the enum gets here.
    return 0;
}

ExportResult exportToFile(const ExportRequest& request, const RowSource& rows, const ExportProgress& progress)
{
    // The outcome starts as Failed, so every early return that sets only message reports a
    // failure.
    ExportResult result;
    AtomicFile file(request.path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.message = fileWriteFailed(request.path, file.errorString());
        return result;
    }
    try {
        result.rows = writeExport(file, request.format, rows, request.columns, progress);
    } catch (const ExportCancelled&) {
        file.cancelWriting();
        result.outcome = ExportResult::Outcome::Cancelled;
        return result;
    } catch (const ExportError& error) {
        file.cancelWriting();
        result.message = fileWriteFailed(request.path, error.message());
        return result;
    } catch (const FirebirdError& error) {
        file.cancelWriting();
        result.message = readFailed(error.message());
        return result;
    } catch (const StoreError& error) {
        file.cancelWriting();
        result.message = readFailed(error.message());
        return result;
    }
    // Commit can still fail after every row was written; the result then stays Failed even though
    // rows already holds the count.
    if (!file.commit()) {
        result.message = fileWriteFailed(request.path, file.errorString());
        return result;
    }
    result.outcome = ExportResult::Outcome::Written;
    return result;
}

}  // namespace kolvara
