#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

namespace kolvara {

// Separates a label such as "E-Mail:" from the address after it: the longer
// side of the first blank (or, without a blank, the first colon) wins; equal
// lengths give an empty text.
QString labelCut(const QString& line);

void recogniseEmail(const LineList& lines, TAdresse& adresse);
void recogniseWebAddress(const LineList& lines, TAdresse& adresse);

}  // namespace kolvara
