#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <optional>

namespace kolvara {

// How the bytes of a text file were (or are to be) encoded.
enum class TextEncoding {
    Utf8,         // UTF-8 without byte-order mark
    Utf8Bom,      // UTF-8 with byte-order mark
    Utf16LE,      // UTF-16 little endian with byte-order mark
    Utf16BE,      // UTF-16 big endian with byte-order mark
    Windows1252,  // 8-bit Windows code page 1252, no byte-order mark
};

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    // False when reading stopped at a limit before the end of the file.
    bool complete = true;
};

// Decodes the bytes of a user's text file. A byte-order mark (UTF-8, UTF-16 LE
// or BE) decides the encoding and is not part of the text. Without one, valid
// UTF-8 is read as UTF-8 and anything else as Windows-1252. Empty input is
// UTF-8. With a UTF-8 mark, invalid sequences become U+FFFD; with a UTF-16
// mark, an odd last byte becomes U+FFFD and unpaired surrogates are kept.
DecodedText decodeText(QByteArrayView bytes);

// True when the bytes are well-formed UTF-8: no overlong forms, no encoded
// surrogates, nothing above U+10FFFF, no stray or missing continuation bytes.
bool isValidUtf8(QByteArrayView bytes);

// Windows-1252 to text. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the characters of the same code.
QString decodeWindows1252(QByteArrayView bytes);

// Text to bytes in the given encoding, with the byte-order mark the encoding
// calls for. Windows-1252 maps the characters of decodeWindows1252 back to
// their bytes (so decoding and encoding give the same bytes again); any other
// character becomes '?'.
QByteArray encodeText(QStringView text, TextEncoding encoding);

// The encoding a file is written in when it is rewritten: UTF-16 (either
// byte order) and UTF-8 with byte-order mark keep their encoding, everything
// else, including Windows-1252, becomes UTF-8 without byte-order mark.
TextEncoding encodingForRewrite(TextEncoding detected);

// Reads and decodes a whole file, or with maxBytes (not negative) no more than
// that many bytes: a longer file gives its beginning, marked incomplete, so
// that a huge or endless file (a device) costs little. On failure returns
// nothing and, if error is given, sets it to the reason.
std::optional<DecodedText> readTextFile(const QString& path, QString* error = nullptr, qint64 maxBytes = -1);

// Up to maxBytes bytes from the device, and one more when it holds more;
// reads until the end of a sequential device (a pipe) too.
QByteArray readAtMost(QIODevice& device, qint64 maxBytes);

// Replaces the file with the bytes atomically: they are written to a
// temporary file in the same folder, which is then renamed over the old file.
// A failed write leaves the old file untouched. The folder must exist.
// Everything written through here lives in the data folder, so a new file is
// created private (PrivateFiles.h); an existing one keeps its permissions.
// Returns false and sets error (if given) on failure. Unsynced leaves out the
// sync to the disk (AtomicFile::setSyncedToDisk), for a file nothing needs
// after a power cut.
enum class FileSync { Synced, Unsynced };
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr,
                         FileSync sync = FileSync::Synced);

// Writes the text as UTF-8 without byte-order mark, atomically as above.
bool writeTextFile(const QString& path, QStringView text, QString* error = nullptr, FileSync sync = FileSync::Synced);

}  // namespace kolvara
