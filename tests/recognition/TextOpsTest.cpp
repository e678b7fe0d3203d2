/*
 * Pins down the low-level helpers in kolvara::text that recognition builds on. They cover keyword
 * search with ASCII-only case folding, 1-based positions and slices, trimming, character counts,
 * word splitting with quotes, removals and tag stripping. Positions are 1-based with 0 for not
 * found, and positions out of range are clamped rather than rejected.
 */
#include "tests/QtPrinters.h"
#include "recognition/TextOps.h"

#include <gtest/gtest.h>

using namespace kolvara::text;

// Only a–z and A–Z are folded, so "ß" matches only itself, and a match may lie inside a longer
// word as in "Telefax".
TEST(TextOps, KeywordTestFoldsOnlyAsciiLetters)
{
    struct Case { const char16_t* line; const char16_t* keyword; bool found; };
    const Case cases[] = {
        {u"Industriestr. 5", u"str.", true},
        {u"STRAßE", u"straße", true},
        {u"STRASSE", u"straße", false},
        {u"Telefax 0711", u"fax", true},
        {u"FIRMENGRÜNDUNG", u"Firmengründung", false},  // Ü is not folded
        {u"firmengründung", u"Firmengründung", true},
        {u"", u"fax", false},
        {u"fa", u"fax", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keywordTest(QString::fromUtf16(c.line), QString::fromUtf16(c.keyword)), c.found)
            << QString::fromUtf16(c.line).toStdString();
}

// Returns the 1-based start of the first match, folding as keywordTest does; "gf" in "Langfeld"
// starts at the fourth character.
TEST(TextOps, KeywordPositionIsOneBasedAndFoldsOnlyAscii)
{
    EXPECT_EQ(keywordPosition(u"Langfeld 3", u"gf"), 4);
    EXPECT_EQ(keywordPosition(u"Zur FIRMENGRüNDUNG", u"Firmengründung"), 5);
    EXPECT_EQ(keywordPosition(u"Gründung", u"GRÜNDUNG"), 0);
    // Two letters are tested eight places at a time: across a step's edge, in the last step
    // that overlaps the one before, and a first letter whose second does not follow.
    EXPECT_EQ(keywordPosition(u"1234567Mitarbeiter", u"Mitarbeiter"), 8);
    EXPECT_EQ(keywordPosition(u"Angaben zum gf", u"GF"), 13);
    EXPECT_EQ(keywordPosition(u"Grafik Gestaltung Gf", u"gf"), 19);
    EXPECT_EQ(keywordPosition(u"Grafik Gestaltung G", u"gf"), 0);
    EXPECT_EQ(keywordPosition(u"Mitte Mitarbeitende", u"Mitarbeiter"), 0);
    // Only a–z change; ß and ä pass through.
    EXPECT_EQ(asciiUpper(u"straße äb"), QStringLiteral("STRAßE äB"));
}

// The searched string comes first and the text second. Case matters and the first match counts, so
// ":" in "a:b:" gives 2.
TEST(TextOps, PositionSearchIsExactAndOneBased)
{
    EXPECT_EQ(positionOf(u"Herr", u"Herrmann"), 1);
    EXPECT_EQ(positionOf(u"Herr", u"Der herr"), 0);
    EXPECT_EQ(positionOf(u":", u"a:b:"), 2);
    EXPECT_EQ(positionOf(u"x", u""), 0);
}

// slice(text, p, n) takes n characters from 1-based position p. For example, p 7 with n 100 gives
// the rest, "Berlin", and p 12 gives the last character.
TEST(TextOps, Slice)
{
    struct Case { qsizetype p; qsizetype n; const char* result; };
    const Case cases[] = {
        {0, 6, "12345 "},  // p below 1 counts as 1, n unchanged
        {-3, 2, "12"},
        {7, 100, "Berlin"},
        {12, 1, "n"},
        {13, 1, ""},       // beyond the end
        {1, 0, ""},
        {1, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slice(u"12345 Berlin", c.p, c.n), QString::fromUtf8(c.result)) << c.p << "," << c.n;
}

// Every code from 0 to 32 is stripped at the ends, NUL included, while inner ones stay. U+00A0
// lies above 32 and stays.
TEST(TextOps, TrimmingRemovesCodesUpTo32AtBothEndsOnly)
{
    EXPECT_EQ(trimmed(QString::fromUtf8("\t \r\n a\tb c \x01\n")), QStringLiteral("a\tb c"));
    EXPECT_EQ(trimmed(QString(QChar(0)) + QStringLiteral("x") + QChar(0)), QStringLiteral("x"));
    EXPECT_EQ(trimmed(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(trimmed(QStringLiteral("   ")), QString());
}

TEST(TextOps, CountsAndWordTests)
{
    // "D-70173 Stuttgart 1" has six digits, and the last, the final "1", stands at position 19.
    const DigitCount d = digitCount(u"D-70173 Stuttgart 1");
    EXPECT_EQ(d.count, 6);
    EXPECT_EQ(d.lastPosition, 19);
    EXPECT_EQ(digitCount(u"abc").lastPosition, 0);
    // Only ASCII letters count, so ö in "Köln" and ß in "12a-ß" are skipped.
    EXPECT_EQ(asciiLetterCount(u"Köln"), 3);
    EXPECT_EQ(asciiLetterOrDigitCount(u"12a-ß"), 3);

    // Both tests need at least one character. isLetterWord needs all of them to be letters, judged
    // by Unicode so ß counts. isLetterOrDigitWord also allows Unicode digits, so the Arabic-Indic
    // three passes. "-", "/" and "." fail both.
    struct Case { const char16_t* word; bool letters; bool lettersOrDigits; };
    const Case cases[] = {
        {u"12a", false, true}, {u"3B", false, true}, {u"Straße", true, true}, {u"a", true, true},
        {u"5-7", false, false}, {u"12/14", false, false}, {u"3.", false, false}, {u"", false, false},
        {u"\u0663", false, true},  // Arabic-Indic digit three
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLetterWord(c.word), c.letters) << QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(isLetterOrDigitWord(c.word), c.lettersOrDigits) << QString::fromUtf16(c.word).toStdString();
    }
}

// Splits at runs of blanks and tabs. A quote at the start of a word groups up to the closing
// quote, with a doubled quote inside standing for one. An unclosed quote runs to the end, and a
// quote inside a word stays an ordinary character.
TEST(TextOps, WordSplit)
{
    struct Case { QString line; QStringList words; };
    const Case cases[] = {
        {QStringLiteral("Am   Markt\t12 a"), {"Am", "Markt", "12", "a"}},
        {QStringLiteral("  lead and trail  "), {"lead", "and", "trail"}},
        {QStringLiteral("\"Haus am See\" 3"), {"Haus am See", "3"}},
        {QStringLiteral("\"say \"\"hi\"\"\" x"), {"say \"hi\"", "x"}},
        {QStringLiteral("\"open quote runs on"), {"open quote runs on"}},
        {QStringLiteral("in\"side x"), {"in\"side", "x"}},
        {QString(), {}},
        {QStringLiteral("   "), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordSplit(c.line), c.words) << c.line.toStdString();
}

TEST(TextOps, CharacterRemoval)
{
    EXPECT_EQ(removeChar(u"0711 / 123 45", u' '), QStringLiteral("0711/12345"));
}

// Case is folded by upper-casing each character on its own, so ä matches Ä but ß never matches SS.
// Only the first match goes, and a needle longer than the text changes nothing.
TEST(TextOps, FirstOccurrenceRemovalIgnoresCaseBySimpleUpperCase)
{
    EXPECT_EQ(removeFirstOccurrence("HTTP://www.a.de http://x", u"http://"), QStringLiteral("www.a.de http://x"));
    EXPECT_EQ(removeFirstOccurrence("mailto:a@b.de", u"MAILTO:"), QStringLiteral("a@b.de"));
    EXPECT_EQ(removeFirstOccurrence("STRASSE", u"straße"), QStringLiteral("STRASSE"));
    EXPECT_EQ(removeFirstOccurrence("Ärger", u"ä"), QStringLiteral("rger"));
    EXPECT_EQ(removeFirstOccurrence("abc", u"x"), QStringLiteral("abc"));
    EXPECT_EQ(removeFirstOccurrence("ab", u"abc"), QStringLiteral("ab"));
}

// Matching is case-sensitive, so "TEL:" stays. A match inside a word is cut out just the same, and
// the rest is trimmed.
TEST(TextOps, ReplaceAndTrimIsExact)
{
    EXPECT_EQ(replaceAndTrim("Tel: 030 1234", u"Tel:"), QStringLiteral("030 1234"));
    EXPECT_EQ(replaceAndTrim("TEL: 030", u"Tel:"), QStringLiteral("TEL: 030"));
    EXPECT_EQ(replaceAndTrim("Telefax: 030 1235", u"Tel"), QStringLiteral("efax: 030 1235"));
}

// Removal repeats until no "<…>" pair is left. The result is trimmed at the ends only, so inner
// double spaces remain.
TEST(TextOps, TagRemoval)
{
    struct Case { const char* line; const char* result; };
    const Case cases[] = {
        {"<p>Text</p>", "Text"},
        {"  no tags  ", "no tags"},
        {"<b>a</b> <B>b</B>", "a b"},        // all copies of a tag at once, case ignored
        {"x<b>y<<b>>z", "xyz"},               // removing copies joins a new tag, which goes too
        {"x<<b>b>y", "xb>y"},                 // the tag runs from the first "<" to the next ">"
        {"a < b", "a < b"},                   // "<" without ">": stops, terminates
        {"<b>x</b> 3 < 4", "x 3 < 4"},
        {"a > b <c> d", "a > b  d"},          // a ">" before the first "<" is no tag end
        {"<>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(removeTags(QString::fromUtf8(c.line)), QString::fromUtf8(c.result)) << c.line;
}
