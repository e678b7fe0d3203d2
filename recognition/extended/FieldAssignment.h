#pragma once

#include "recognition/TAdresse.h"
#include "recognition/extended/Piece.h"

namespace kolvara::extended {

// Why a capture was not taken; Accepted when it was.
enum class Verdict : unsigned char {
    Accepted,
    NoPostcode,      // no postcode with a place and a street before it
    SeveralAddresses,
    OutsideRegion,   // a country other than Germany, Austria, Switzerland, Liechtenstein
    UnknownCountry,  // a four-digit postcode that nothing ties to a country
    NoName,          // neither a company nor a contact person
};

// Chooses the address among the classified pieces and fills the record's
// fields and line indices from it. The record keeps what was found also
// when the verdict is not Accepted.
Verdict assignFields(const Pieces& pieces, TAdresse& adresse);

}  // namespace kolvara::extended
