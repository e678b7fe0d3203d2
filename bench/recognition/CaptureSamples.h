#pragma once

#include <QStringList>

namespace kolvara::bench {

// Realistic copied addresses of 6 to 15 lines: company lines, sometimes a
// contact person, street, postcode line, numbers, mail and web, company facts,
// some fields sharing a line with commas. The same seed gives the same texts.
QStringList generateCaptures(int count, unsigned seed = 42);

}  // namespace kolvara::bench
