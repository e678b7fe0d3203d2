#pragma once

// A paragraph that a PDF viewer or a mail program wrapped at its width,
// copied line by line: the name, the street or "PLZ Ort" break across lines
// ("… bei Lycamobile Germany GmbH, Mainzer Landstraße 349, 60326⏎Frankfurt,
// einzureichen.").

#include "recognition/extended/CaptureLines.h"

#include <vector>

namespace kolvara::extended {

// Joins the lines of wrapped paragraphs into running text, so that the
// sentence reading sees the address whole. Decided once per capture: only
// where most lines are wide and at least one visibly runs on into the next
// (it ends in a comma or a small word, or the next starts small). Blocks of
// short address lines stay as they are.
void joinWrappedLines(std::vector<SourceLine>& lines, const LineList& raw);

// "-", "»", "▶", "•": the mark a list's item starts with, before a blank.
bool isListBullet(QChar c);

}  // namespace kolvara::extended
