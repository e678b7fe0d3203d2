#pragma once

#include "recognition/extended/Piece.h"

#include <QString>

namespace kolvara::extended {

struct CountryVerdict {
    QString code;          // "D", "A", "CH", "FL"; empty when nothing tells the country
    bool outside = false;  // the address lies in another country
};

// The country of the address whose postcode stands in piece `postcode` and
// its place in piece `city`: from a prefix of the postcode, a country line
// after it, then the dialling code of its numbers and the domain of its
// e-mail and web addresses, a known town, and last the spelling of the
// street. Five digits without other word are German; four digits need one
// of the others.
CountryVerdict decideCountry(const Pieces& pieces, int postcode, int city);

// Whether a capture without a usable postcode plainly lies abroad: a country
// line of another country, a foreign dialling code or a street named as
// abroad ("Via Roma 12"), with nothing that points to Germany, Austria,
// Switzerland or Liechtenstein.
bool plainlyAbroad(const Pieces& pieces);

}  // namespace kolvara::extended
