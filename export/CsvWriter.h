#pragma once

#include "export/ExportRun.h"

namespace kolvara {

// Writes the rows as CSV in UTF-8 without byte-order mark: a header with the
// column names, then one line per row; every value, the names included, is
// followed by ";" and every line by CR LF. Numbers are decimal, moments
// "dd.MM.yyyy hh:mm:ss", NULL empty. A value holding ";", a double quote, CR
// or LF is enclosed in double quotes with inner quotes doubled, so every CSV
// reader gets the line back whole; every other value is written unchanged.
// Returns the number of rows; throws ExportError or ExportCancelled.
qint64 writeCsv(QIODevice& device, const RowSource& rows, const QList<int>& columns,
                const ExportProgress& progress = {});

}  // namespace kolvara
