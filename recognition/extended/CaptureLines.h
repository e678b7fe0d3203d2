#pragma once

#include "recognition/LineList.h"

#include <QString>

#include <vector>

namespace kolvara::extended {

// A line of the capture as extended recognition reads it, with the index of
// the line it came from.
struct SourceLine {
    QString text;
    int line = 0;
};

// The capture's lines made plain: tags and pictographs removed, a chat
// message's time and sender and a list's running number cut off, rows of
// a table with a header of field labels ("Firma<Tab>Straße<Tab>PLZ", also
// separated by ";") written as labelled values, and semicolon-separated
// rows given tabs between their cells. Empty lines are left out.
std::vector<SourceLine> prepareLines(const LineList& lines);

}  // namespace kolvara::extended
