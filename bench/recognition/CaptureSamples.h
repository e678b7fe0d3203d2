#pragma once

#include <QStringList>

namespace kolvara::bench {

// Realistic copied addresses of 6 to 15 lines: company lines, sometimes a
// contact person, street, postcode line, numbers, mail and web, company facts,
// some fields sharing a line with commas. The same seed gives the same texts.
QStringList generateCaptures(int count, unsigned seed = 42);

// generateCaptures() written to files text-NNNN.txt in the folder, for
// `kolvara import`; their paths, or none when a file cannot be written (said
// on standard error).
QStringList writeCaptureFiles(const QString& folder, int count);

}  // namespace kolvara::bench
