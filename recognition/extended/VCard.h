#pragma once

#include "recognition/LineList.h"
#include "recognition/extended/Piece.h"

namespace kolvara::extended {

// Reads the first contact card in vCard text (versions 2.1, 3.0 and 4.0:
// folded lines, escaped separators, quoted-printable values) into pieces
// whose class the card's properties tell. False when the capture holds no card.
bool readVCard(const LineList& lines, Pieces& pieces);

}  // namespace kolvara::extended
