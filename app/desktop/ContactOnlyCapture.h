#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

namespace kolvara {

class AddressTable;

// Writes the person named in line 0 of the copied text into the current row
// as contact person 1, and writes it to the database at once. A line with a
// salutation or title fills salutation, title and name; any other line
// replaces only the name, as it stands. On an empty table a new numbered row
// is made for it. Throws CaptureNotStored when the table is not open or the
// change cannot be written, so the caller keeps the text.
void captureContactOnly(AddressTable& table, const LineList& lines, TAdresse& adresse);

}  // namespace kolvara
