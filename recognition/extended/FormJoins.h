#pragma once

#include "recognition/extended/Piece.h"

namespace kolvara::extended {

// Joins what forms and tables keep in separate fields: the street and its
// house number, the postcode and its place, and salutation, title, first
// and last name of the contact. The parts after the first are removed.
void joinSplitFields(Pieces& pieces);

}  // namespace kolvara::extended
