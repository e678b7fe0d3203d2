/*
 * Guesses a text file's encoding and converts between bytes and QString. decodeText tries byte
 * order marks, then strict UTF-8, and falls back to Windows-1252, which accepts any bytes.
 * encodeText writes each TextEncoding back, and encodingForRewrite picks the one used when saving.
 * readTextFile reads up to a byte limit and marks whether the whole file fit. writeFileAtomically
 * writes through AtomicFile with the folder's private file mode.
 */
#include "platform/TextDecoding.h"

#include "platform/AtomicFile.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cstring>

namespace kolvara {

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F. The five bytes the code
// page leaves undefined map to the character of the same code.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LEBom[] = "\xFF\xFE";
constexpr char kUtf16BEBom[] = "\xFE\xFF";

QString decodeUtf16(QByteArrayView bytes, bool littleEndian)
{
    const qsizetype units = bytes.size() / 2;
    const bool odd = bytes.size() % 2 != 0;
    // A trailing odd byte cannot form a unit and becomes U+FFFD; five bytes give two characters
    // and the replacement.
    QString text(units + (odd ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (littleEndian)
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    else
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    if (odd)
        out[units] = 0xFFFD;
    return text;
}

QByteArray encodeUtf16(QStringView text, bool littleEndian)
{
    // The byte order mark comes first: n units take 2 + 2n bytes.
    QByteArray bytes(2 + text.size() * 2, Qt::Uninitialized);
    std::memcpy(bytes.data(), littleEndian ? kUtf16LEBom : kUtf16BEBom, 2);
    if (littleEndian)
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    else
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    return bytes;
}

char encodeWindows1252Char(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the code page agrees with Unicode. Other characters are
    // searched in the table, and anything not found, including each half of a surrogate pair,
    // becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // ASCII runs, eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            // Any byte with its top bit set ends the fast path, and the byte-wise checks below
            // take over.
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // Number of continuation bytes and the allowed range of the first one;
        // the narrowed ranges exclude overlong forms, surrogates and code
        // points above U+10FFFF.
        int follow = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        // E.g. "ä" is C3 A4: follow 1, A4 lies in 80..BF, and p moves two bytes on; the overlong
        // E0 80 80 is rejected since lo is A0.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c == 0xE0) {
            follow = 2;
            lo = 0xA0;
        } else if (c == 0xED) {
            follow = 2;
            hi = 0x9F;
        } else if (c >= 0xE1 && c <= 0xEF) {
            follow = 2;
        } else if (c == 0xF0) {
            follow = 3;
            lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            follow = 3;
        } else if (c == 0xF4) {
            follow = 3;
            hi = 0x8F;
        } else {
            return false;  // stray continuation byte, C0, C1 or F5..FF
        }
        // The lead and its continuations need follow + 1 bytes: a lone C3 as the last byte leaves
        // end - p = 1 and fails.
        if (end - p <= follow)
            return false;  // truncated
        if (p[1] < lo || p[1] > hi)
            return false;
        // Only the second byte had a narrowed range; later ones just need the 10xxxxxx pattern.
        for (int i = 2; i <= follow; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += follow + 1;
    }
    return true;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

DecodedText decodeText(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView(kUtf8Bom, 3)))
        return {QString::fromUtf8(bytes.sliced(3)), TextEncoding::Utf8Bom};
    if (bytes.startsWith(QByteArrayView(kUtf16LEBom, 2)))
        return {decodeUtf16(bytes.sliced(2), true), TextEncoding::Utf16LE};
    if (bytes.startsWith(QByteArrayView(kUtf16BEBom, 2)))
        return {decodeUtf16(bytes.sliced(2), false), TextEncoding::Utf16BE};
    // Pure ASCII, and empty input, pass here as plain UTF-8.
    if (isValidUtf8(bytes))
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray(kUtf8Bom, 3) + text.toUtf8();
    case TextEncoding::Utf16LE:
        return encodeUtf16(text, true);
    case TextEncoding::Utf16BE:
        return encodeUtf16(text, false);
    case TextEncoding::Windows1252: {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char* out = bytes.data();
        // One byte per UTF-16 unit, so the output has exactly text.size() bytes.
        for (const QChar c : text)
            *out++ = encodeWindows1252Char(c.unicode());
        return bytes;
    }
    }
    // Reached only with a value outside the enumeration.
    return text.toUtf8();
}

TextEncoding encodingForRewrite(TextEncoding detected)
{
    switch (detected) {
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return detected;
    // Plain UTF-8 and Windows-1252 files are both saved as UTF-8 without a mark, so a file read as
    // Windows-1252 changes encoding on rewrite.
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    return TextEncoding::Utf8;
}

QByteArray readAtMost(QIODevice& device, qint64 maxBytes)
{
    // In pieces of a modest size: asking for all that may come at once had
    // every small file reserve (and map, and release) megabytes of memory.
    constexpr qint64 piece = 64 * 1024;
    QByteArray bytes;
    // One byte past maxBytes is read to tell a longer file: with maxBytes 100000 it reads 65536,
    // then 34465, and stops at 100001.
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = device.read(qMin(piece, maxBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return bytes;
}

std::optional<DecodedText> readTextFile(const QString& path, QString* error, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // A negative maxBytes reads the whole file and always counts as complete.
    QByteArray bytes = maxBytes < 0 ? file.readAll() : readAtMost(file, maxBytes);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const bool complete = maxBytes < 0 || bytes.size() <= maxBytes;
    // In the example above, 100001 bytes mark the text incomplete and are cut back to 100000
    // before decoding.
    if (!complete)
        bytes.truncate(maxBytes);
    DecodedText decoded = decodeText(bytes);
    decoded.complete = complete;
    return decoded;
}

bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* error, FileSync sync)
{
    AtomicFile file(path);
    // The new file's mode follows privateFileMode of the folder it is written in.
    file.setNewFileMode(privateFileMode(QFileInfo(path).absolutePath()));
    file.setSyncedToDisk(sync == FileSync::Synced);
    // The chain stops at the first step that fails; file.errorString() is then copied out before
    // cancelWriting().
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size()
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

bool writeTextFile(const QString& path, QStringView text, QString* error, FileSync sync)
{
    // Always plain UTF-8 without a byte order mark, whatever the text was read as.
    return writeFileAtomically(path, text.toUtf8(), error, sync);
}

}  // namespace kolvara
