#pragma once

#include "recognition/extended/Piece.h"

namespace kolvara::extended {

// A letter's sender line in small print above its address window ("Musterbau GmbH · Hauptstraße 5 ·
// 10117 Berlin", "Abs.: …"): the firm, its street and its postcode with its place on one line, with
// the recipient's address on lines of its own below. The letter is addressed to the recipient; the
// sender's line is left out, so it neither names the firm nor makes a second address.
void setSenderLineApart(Pieces& pieces);

}  // namespace kolvara::extended
