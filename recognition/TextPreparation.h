#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

namespace kolvara {

// Splits every line at its first separator: the trimmed left part stays
// (even when empty), the trimmed right part follows as a new line when it is
// not empty. Nothing of a line is ever lost, also not on the last line.
void separatorSplit(LineList& lines, QChar separator);

// Removes tags, line-feed and carriage-return characters from every line,
// then deletes the lines that are empty after trimming.
void lineCleanup(LineList& lines);

// Appends founding, staff and managing-director details to Info.
void collectCompanyFacts(const LineList& lines, TAdresse& adresse);

}  // namespace kolvara
