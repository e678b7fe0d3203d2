#pragma once

#include "export/ExportRun.h"

#include <QByteArray>

namespace kolvara {

// Writes one vCard 4.0 per row: ORG from the company lines, FN and N from
// contact person 1 with salutation and title as prefixes (the company when
// there is no contact, then as KIND:org), ADR, work telephone and fax,
// EMAIL, URL, NOTE from INFO, CATEGORIES from the group marks and
// X-KOLVARA-DATENSATZNR. Empty values are left out. Lines end with CR LF and
// are folded at 75 octets, never inside a UTF-8 character. Returns the
// number of rows; throws ExportError or ExportCancelled.
qint64 writeVCards(QIODevice& device, const RowSource& rows, const ExportProgress& progress = {});

// One card of the row, as written.
QByteArray vCardOf(const AddressRow& row);

// A content line folded at 75 octets, with CR LF after every piece.
QByteArray foldedLine(QByteArrayView line);

}  // namespace kolvara
