#pragma once

#include "export/ExportRun.h"

namespace kolvara {

// Writes the whole table, every column, as an XML data packet in UTF-8:
// root DATAPACKET Version="2.0", METADATA with one FIELD per column in table
// order (i4, string with WIDTH, bin.hex SUBTYPE="Text" for the text BLOB,
// dateTime) and an empty PARAMS, then ROWDATA with one ROW per record whose
// attributes are the values that are not NULL (moments as
// yyyyMMddThh:mm:sszzz). Returns the number of rows; throws ExportError or
// ExportCancelled.
qint64 writeXmlPacket(QIODevice& device, const RowSource& rows, const ExportProgress& progress = {});

}  // namespace kolvara
