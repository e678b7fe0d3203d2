#pragma once

#include "export/ExportRun.h"

namespace kolvara {

inline constexpr const char* kWorksheetName = "Vennra Data";

// Writes an Office Open XML workbook with one worksheet "Vennra Data": row 1
// the names of the columns given, row r + 1 the values of row r as text, in
// sheet columns 1, 2, 3 ... over the columns given. NULL and empty values
// leave their cell empty. Rows are written one after the other and never
// held, so a large table needs little memory. Returns the number of rows;
// throws ExportError or ExportCancelled.
qint64 writeWorkbook(QIODevice& device, const RowSource& rows, const QList<int>& columns,
                     const ExportProgress& progress = {});

}  // namespace kolvara
