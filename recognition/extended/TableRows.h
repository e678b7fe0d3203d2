#pragma once

#include "recognition/extended/Piece.h"

#include <cstddef>

namespace kolvara::extended {

// A row of a table without its header, its cells already classified one by
// one, read as a whole: salutation, title, first and last name in cells of
// their own become one contact, a lone country code ("D", "A") a country,
// and of two numbers without a label the second is the fax, as address
// tables list them. The pieces from `rowStart` on are the row's.
void readTableRow(Pieces& pieces, std::size_t rowStart);

}  // namespace kolvara::extended
