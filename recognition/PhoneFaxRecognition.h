#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

namespace kolvara {

// The part of a line from its number start ("(", else "+", else "0") to the
// end, with every blank removed; empty when the line has no number start.
QString numberText(const QString& line);

void recogniseFax(const LineList& lines, TAdresse& adresse);
void recogniseTelephone(const LineList& lines, TAdresse& adresse);

// Sets Land from the international prefix of a telephone number.
void countryFromDiallingCode(const QString& telefon, TAdresse& adresse);

}  // namespace kolvara
