#pragma once

#include <QString>

namespace kolvara {

// No address copied from a web page or a letter is longer than a few
// kilobytes. A longer text is not an address: it is not run through
// recognition, whose working copies of the lines would cost many times its
// size.
inline constexpr qsizetype kMaxCaptureCharacters = qsizetype(1) << 20;
// The bytes read from a file at most: room for that many characters in any
// encoding the program reads (UTF-8 takes up to four bytes a character).
inline constexpr qint64 kMaxCaptureFileBytes = 4 * qint64(kMaxCaptureCharacters);

inline bool isTooLongForAnAddress(const QString& text)
{
    return text.size() > kMaxCaptureCharacters;
}

// "zu lang für eine Adresse (mehr als 1 MiB Text)", to go into sentences.
inline QString tooLongForAnAddress()
{
    return QStringLiteral("zu lang für eine Adresse (mehr als 1 MiB Text)");
}

}  // namespace kolvara
