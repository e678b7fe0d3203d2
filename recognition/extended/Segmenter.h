#pragma once

#include "recognition/LineList.h"
#include "recognition/extended/Piece.h"

namespace kolvara::extended {

// Cuts every line at the separators people and programs put between fields
// (",", ";", "|", "·", "•", " – ", tabs, column gaps) and classifies the
// pieces. Quoted replies are left out; neighbouring plain pieces that a comma
// cut apart are joined again ("Hartz, Esser und Lindenberg"); a label
// standing alone gives its meaning to the piece after it.
Pieces splitIntoPieces(const LineList& lines);
// The same into `pieces`, whose room is used again.
void splitIntoPieces(const LineList& lines, Pieces& pieces);

}  // namespace kolvara::extended
