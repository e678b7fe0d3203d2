/*
 * Tests how decodeText picks an encoding and what text it returns, the Windows-1252 mapping in
 * both directions, encodeText with its byte order marks, encodingForRewrite, and the file helpers
 * readTextFile, writeTextFile and writeFileAtomically. The table cases show the order of
 * detection: a byte order mark decides first; without one, input that is entirely valid UTF-8
 * decodes as UTF-8, and a single invalid sequence anywhere makes the whole input decode as
 * Windows-1252. A randomised test checks isValidUtf8 against Qt's own UTF-8 decoder.
 */
#include "platform/TextDecoding.h"

#include "tests/TempDir.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

// One table row: a printable name, the input bytes, the expected text as a UTF-16 literal and the
// encoding decodeText must report.
struct DecodeCase {
    const char* name;
    QByteArray bytes;
    const char16_t* text;
    TextEncoding encoding;
};

// Lets googletest print the case name for a parameter instead of dumping the struct's bytes.
void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, DecodesAsExpected)
{
    const DecodeCase& c = GetParam();
    const DecodedText d = decodeText(c.bytes);
    EXPECT_EQ(d.text, QString::fromUtf16(c.text)) << c.name;
    // Compared as int so a mismatch prints as a number.
    EXPECT_EQ(int(d.encoding), int(c.encoding)) << c.name;
}

// Used to check that a byte after a long ASCII run still decides the encoding, whether it is valid
// UTF-8 or not.
#define LONG_ASCII "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"  // 37 letters

// Notable rows: after a UTF-8 mark a second one stays in the text as U+FEFF and an invalid byte
// becomes U+FFFD instead of switching to Windows-1252; a UTF-16 input with an odd last byte ends
// in U+FFFD; the five bytes Windows-1252 leaves undefined decode to the code points of the same
// value.
INSTANTIATE_TEST_SUITE_P(
    TextDecoding, DecodeTable,
    ::testing::Values(
        DecodeCase{"empty", QByteArray(), u"", TextEncoding::Utf8},
        DecodeCase{"ascii", "Hallo\r\nWelt", u"Hallo\r\nWelt", TextEncoding::Utf8},
        DecodeCase{"utf8", "M\xC3\xBCller Stra\xC3\x9F" "e", u"Müller Straße", TextEncoding::Utf8},
        DecodeCase{"utf8 four bytes", "\xF0\x9F\x98\x80", u"\U0001F600", TextEncoding::Utf8},
        DecodeCase{"utf8 highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", TextEncoding::Utf8},
        DecodeCase{"utf8 after long ascii", LONG_ASCII "\xE2\x82\xAC", u"" LONG_ASCII "€",
                   TextEncoding::Utf8},
        DecodeCase{"utf8 bom", "\xEF\xBB\xBFStra\xC3\x9F" "e", u"Straße", TextEncoding::Utf8Bom},
        DecodeCase{"utf8 bom only", "\xEF\xBB\xBF", u"", TextEncoding::Utf8Bom},
        DecodeCase{"utf8 second bom is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFFx", TextEncoding::Utf8Bom},
        DecodeCase{"utf8 bom with invalid byte", "\xEF\xBB\xBF" "a\xFC" "b", u"a\uFFFDb", TextEncoding::Utf8Bom},
        DecodeCase{"utf16 le", QByteArray("\xFF\xFEK\0\xF6\0\n\0", 8), u"Kö\n", TextEncoding::Utf16LE},
        DecodeCase{"utf16 be", QByteArray("\xFE\xFF\0K\0\xF6\0\n", 8), u"Kö\n", TextEncoding::Utf16BE},
        DecodeCase{"utf16 le surrogate pair", QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600",
                   TextEncoding::Utf16LE},
        DecodeCase{"utf16 le bom only", "\xFF\xFE", u"", TextEncoding::Utf16LE},
        DecodeCase{"utf16 le odd last byte", QByteArray("\xFF\xFE" "A\0B", 5), u"A\uFFFD", TextEncoding::Utf16LE},
        DecodeCase{"cp1252 umlaut", "M\xFCller", u"Müller", TextEncoding::Windows1252},
        DecodeCase{"cp1252 euro and quotes", "\x80 \x84" "a\x93 \x96 \x9F", u"€ „a“ – Ÿ", TextEncoding::Windows1252},
        DecodeCase{"cp1252 undefined bytes", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D",
                   TextEncoding::Windows1252},
        DecodeCase{"overlong two bytes", "\xC0\xAF", u"À¯", TextEncoding::Windows1252},
        DecodeCase{"overlong C1", "\xC1\xBF", u"Á¿", TextEncoding::Windows1252},
        DecodeCase{"overlong three bytes", "\xE0\x80\xAF", u"à€¯", TextEncoding::Windows1252},
        DecodeCase{"overlong four bytes", "\xF0\x80\x80\xAF", u"ð€€¯", TextEncoding::Windows1252},
        DecodeCase{"encoded surrogate", "\xED\xA0\x80", u"í\u00A0€", TextEncoding::Windows1252},
        DecodeCase{"above U+10FFFF", "\xF4\x90\x80\x80", u"ô\u0090€€", TextEncoding::Windows1252},
        DecodeCase{"F5 lead byte", "\xF5\x80\x80\x80", u"õ€€€", TextEncoding::Windows1252},
        DecodeCase{"truncated at end", "abc\xC3", u"abcÃ", TextEncoding::Windows1252},
        DecodeCase{"truncated three bytes", "\xE2\x82" "x", u"â‚x", TextEncoding::Windows1252},
        DecodeCase{"stray continuation", "a\x80" "b", u"a€b", TextEncoding::Windows1252},
        DecodeCase{"invalid after long ascii", LONG_ASCII "\xE4", u"" LONG_ASCII "ä",
                   TextEncoding::Windows1252}));

TEST(TextDecoding, Windows1252HighTable)
{
    // Expected characters for bytes 0x80 to 0x9F; every other byte b must decode to U+00b itself.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int b = 0; b < 256; ++b) {
        // Each single byte must give exactly one UTF-16 unit.
        const QString s = decodeWindows1252(QByteArray(1, char(b)));
        ASSERT_EQ(s.size(), 1);
        const char16_t want = (b >= 0x80 && b <= 0x9F) ? expected[b - 0x80] : char16_t(b);
        EXPECT_EQ(s[0].unicode(), want) << "byte " << b;
    }
}

TEST(TextDecoding, Windows1252RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // All 256 bytes survive decode and encode unchanged; a character with no Windows-1252 byte is
    // written as '?'.
    EXPECT_EQ(encodeText(decodeWindows1252(all), TextEncoding::Windows1252), all);
    EXPECT_EQ(encodeText(u"a\u4E2Db", TextEncoding::Windows1252), QByteArray("a?b"));
}

TEST(TextDecoding, ValidatorAgreesWithQtOnRandomBytes)
{
    // Qt's UTF-8 decoder replaces every invalid sequence, so exactly the
    // valid inputs survive a round trip unchanged.
    QRandomGenerator rng(4711);
    const char pool[] = "\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xEC\xED\xEE\xEF"
                        "\xF0\xF1\xF3\xF4\xF5\xFF";
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        // bounded(1, 7) yields lengths from 1 to 6.
        const int len = rng.bounded(1, 7);
        for (int i = 0; i < len; ++i)
            bytes.append(pool[rng.bounded(int(sizeof pool - 1))]);
        const bool roundTrips = QString::fromUtf8(bytes).toUtf8() == bytes;
        ASSERT_EQ(isValidUtf8(bytes), roundTrips) << bytes.toHex().toStdString();
    }
}

TEST(TextDecoding, EncodeWritesTheByteOrderMark)
{
    // Only Utf8Bom and the two UTF-16 encodings put a byte order mark in front; UTF-16 uses two
    // bytes per character.
    EXPECT_EQ(encodeText(u"ä", TextEncoding::Utf8), QByteArray("\xC3\xA4"));
    EXPECT_EQ(encodeText(u"ä", TextEncoding::Utf8Bom), QByteArray("\xEF\xBB\xBF\xC3\xA4"));
    EXPECT_EQ(encodeText(u"ä", TextEncoding::Utf16LE), QByteArray("\xFF\xFE\xE4\x00", 4));
    EXPECT_EQ(encodeText(u"ä", TextEncoding::Utf16BE), QByteArray("\xFE\xFF\x00\xE4", 4));
    EXPECT_EQ(encodeText(u"ä", TextEncoding::Windows1252), QByteArray("\xE4"));
}

TEST(TextDecoding, EncodeThenDecodeGivesTextAndEncodingBack)
{
    const QString text = QString::fromUtf16(u"[KOLVARA]\r\nDatenquelle=Müller & Söhne € \U0001F600\r\n");
    // Windows-1252 is left out: the emoji has no byte there and would come back as '?'.
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const DecodedText d = decodeText(encodeText(text, e));
        EXPECT_EQ(d.text, text);
        EXPECT_EQ(int(d.encoding), int(e));
    }
}

TEST(TextDecoding, EncodingForRewrite)
{
    EXPECT_EQ(encodingForRewrite(TextEncoding::Utf8), TextEncoding::Utf8);
    EXPECT_EQ(encodingForRewrite(TextEncoding::Utf8Bom), TextEncoding::Utf8Bom);
    EXPECT_EQ(encodingForRewrite(TextEncoding::Utf16LE), TextEncoding::Utf16LE);
    EXPECT_EQ(encodingForRewrite(TextEncoding::Utf16BE), TextEncoding::Utf16BE);
    // Only Windows-1252 changes: such files are rewritten as UTF-8 without a byte order mark.
    EXPECT_EQ(encodingForRewrite(TextEncoding::Windows1252), TextEncoding::Utf8);
}

TEST(TextFiles, ReadDecodesTheFile)
{
    test::TempDir dir;
    // A single 0xDF between ASCII letters is not valid UTF-8, so the file decodes as Windows-1252.
    const QString path = dir.write("a.txt", "Stra\xDF" "e");
    QString error;
    const std::optional<DecodedText> d = readTextFile(path, &error);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text, u"Straße");
    EXPECT_EQ(d->encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(error.isEmpty());
}

TEST(TextFiles, ReadingAMissingFileGivesAnError)
{
    test::TempDir dir;
    QString error;
    EXPECT_FALSE(readTextFile(dir.filePath("missing.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
    // The same error path covers a folder given as the file.
    EXPECT_FALSE(readTextFile(dir.path(), &error)) << "a folder is no file";
}

TEST(TextFiles, WriteIsUtf8WithoutBomAndReplacesTheFile)
{
    test::TempDir dir;
    const QString path = dir.write("out.txt", "old content that is longer");
    QString error;
    ASSERT_TRUE(writeTextFile(path, u"Köln\r\n", &error)) << error.toStdString();
    EXPECT_EQ(dir.read("out.txt"), QByteArray("K\xC3\xB6ln\r\n"));
    // The shorter new text replaces the longer old one completely, and the only entry left in the
    // folder is the target file.
    EXPECT_EQ(dir.entries(), QStringList{"out.txt"}) << "no temporary file is left";
}

TEST(TextFiles, WriteIntoAMissingFolderFailsAndCreatesNothing)
{
    test::TempDir dir;
    QString error;
    EXPECT_FALSE(writeTextFile(dir.filePath("nofolder/out.txt"), u"x", &error));
    EXPECT_FALSE(error.isEmpty());
    // Not even a temporary file is left behind when the folder is missing.
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(TextFiles, FailedWriteLeavesTheOldFile)
{
    test::TempDir dir;
    dir.write("blocker", "a file, not a folder");
    QString error;
    // The target lies below a regular file, so the write must fail and leave that file's content
    // as it was.
    EXPECT_FALSE(writeFileAtomically(dir.filePath("blocker/out.txt"), "x", &error));
    EXPECT_EQ(dir.read("blocker"), QByteArray("a file, not a folder"));
}

}  // namespace
