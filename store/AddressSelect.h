#pragma once

// The SELECT of whole rows of the address table and the row read back from
// it, shared by the view's statements and the whole-table scan.

#include "store/AddressRow.h"

#include <QString>

namespace kolvara {

class FirebirdCursor;
class FirebirdStatement;
class FirebirdTransaction;

// How INFO is selected. Checked measures every INFO first and hands over a
// long one as BLOB. Cast hands over every INFO inline, and the BLOB's id
// beside it, without measuring: a sixth faster over a whole table, but the
// engine refuses the row of an INFO longer than the inline width.
enum class InfoSelect { Checked, Cast };

// All columns of the rows the condition selects, after their key.
QString selectStatement(const QString& condition, InfoSelect info = InfoSelect::Checked);

// The row at the select's current position.
AddressRow rowFrom(FirebirdStatement& select, FirebirdTransaction& transaction);
AddressRow rowFrom(FirebirdCursor& cursor);

}  // namespace kolvara
