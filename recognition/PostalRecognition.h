#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

namespace kolvara {

// Finds the line with country prefix, five-digit postcode and city; the last
// accepted line before the scan ends wins.
void recognisePostcodeLine(const LineList& lines, TAdresse& adresse);

// Decides whether line k is the street line (the line above the postcode).
void recogniseStreet(const LineList& lines, int k, TAdresse& adresse);

// Whether line s names contact person 1; if so fills Anrede_AP1, Titel_AP1,
// Ansprechpartner1 and ZAnsprechpartner1.
bool parseContactLine(const LineList& lines, int s, TAdresse& adresse);

}  // namespace kolvara
