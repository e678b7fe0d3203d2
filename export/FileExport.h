#pragma once

#include "export/ExportFormat.h"
#include "export/ExportRun.h"

namespace kolvara {

struct ExportRequest {
    ExportFormat format = ExportFormat::Csv;
    // The file to write, its extension already settled.
    QString path;
    // For the formats where the user picks them; the others write all.
    QList<int> columns = allColumns();
};

struct ExportResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    qint64 rows = 0;
    // German reason when the file could not be written.
    QString message;
};

// Writes the rows with the format's writer to the device.
qint64 writeExport(QIODevice& device, ExportFormat format, const RowSource& rows, const QList<int>& columns,
                   const ExportProgress& progress = {});

// Writes the file beside the target under a temporary name and puts it in
// place only when it is complete, so a failed or cancelled export leaves no
// half-written file and an existing file as it was. Rows that cannot be
// read (FirebirdError, StoreError) fail the export with a German message.
ExportResult exportToFile(const ExportRequest& request, const RowSource& rows, const ExportProgress& progress = {});

inline constexpr const char* kExportDoneMessage = "Daten wurden gespeichert!";

}  // namespace kolvara
