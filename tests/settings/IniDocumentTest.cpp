/*
 * Tests IniDocument parsing, lookup, editing and serialization, plus parseIniInt and parseIniBool.
 * Reading trims blanks, strips one matching pair of quotes, compares section and key names
 * ignoring case and surrounding blanks, and lets the first occurrence of a key or section win.
 * parse followed by toString gives back the text unchanged, comments, stray lines and CRLF
 * included. setValue rewrites only the first matching line or appends inside the section or as a
 * new section. It removes line breaks from values and throws std::invalid_argument for names that
 * could not be read back.
 */
#include "settings/IniDocument.h"

#include "tests/ShownText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kolvara;

namespace {


// Parses anew on every call, so each check starts from its own text.
std::optional<QString> valueOf(const QString& text, const QString& section, const QString& key)
{
    return IniDocument::parse(text).value(section, key);
}

struct ValueCase {
    const char* raw;
    const char16_t* expected;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing parameter,
// passing the raw value through test::shown.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << test::shown(QString::fromUtf8(c.raw));
}

class IniValueReading : public ::testing::TestWithParam<ValueCase> {};

TEST_P(IniValueReading, BlanksAndQuotes)
{
    const ValueCase& c = GetParam();
    // Wraps the raw value in a one-key section so that the value is the only thing each case
    // varies.
    const QString text = QStringLiteral("[S]\nk=") + QString::fromUtf8(c.raw) + QStringLiteral("\n");
    EXPECT_EQ(valueOf(text, "S", "k"), QString::fromUtf16(c.expected)) << c.raw;
}

// Trimming comes before quote stripping: " \" abc \" " trims to "\" abc \"" and then loses its
// quotes, giving " abc ". The quotes must match and enclose at least the pair itself, so "\"abc'"
// and a lone quote stay as they are. Only the outer pair of "\"\"abc\"\"" goes. A second '=' and a
// ';' remain part of the value.
INSTANTIATE_TEST_SUITE_P(IniDocument, IniValueReading,
                         ::testing::Values(ValueCase{"abc", u"abc"}, ValueCase{"  abc  ", u"abc"},
                                           ValueCase{"\tabc \t", u"abc"}, ValueCase{"a b", u"a b"},
                                           ValueCase{"\"abc\"", u"abc"}, ValueCase{"'abc'", u"abc"},
                                           ValueCase{" \" abc \" ", u" abc "}, ValueCase{"\"abc", u"\"abc"},
                                           ValueCase{"\"abc'", u"\"abc'"}, ValueCase{"\"\"", u""},
                                           ValueCase{"\"", u"\""}, ValueCase{"\"\"abc\"\"", u"\"abc\""},
                                           ValueCase{"a=b", u"a=b"}, ValueCase{"", u""}, ValueCase{"   ", u""},
                                           ValueCase{"Müller; GmbH", u"Müller; GmbH"}));

TEST(IniDocument, ParseAndSerializeKeepTheText)
{
    // Blank lines, blanks around key and value, comment lines, lines without '=', CRLF and a
    // missing final line break all survive the round trip.
    for (const char* text : {"", "\n", "[A]\nx=1\n", "[A]\r\nx=1\r\n", "[A]\nx=1", "; c\n\n[A]\n  x = 1 \n\nother\n",
                             "a\r\n\r\n"}) {
        EXPECT_EQ(IniDocument::parse(QString::fromUtf8(text)).toString(), QString::fromUtf8(text)) << text;
    }
}

TEST(IniDocument, LineEndingStyle)
{
    // The first line break decides the style: CRLF first gives CRLF, LF first gives LF, and text
    // without any break defaults to LF.
    EXPECT_EQ(IniDocument::parse(u"a\r\nb\nc").lineEnding(), IniDocument::LineEnding::CRLF);
    EXPECT_EQ(IniDocument::parse(u"a\nb\r\nc").lineEnding(), IniDocument::LineEnding::LF);
    EXPECT_EQ(IniDocument::parse(u"a").lineEnding(), IniDocument::LineEnding::LF);
    // A lone CR ends a line too.
    EXPECT_EQ(IniDocument::parse(u"[S]\rk=1\r").value(u"S", u"k"), QString("1"));
}

TEST(IniDocument, NamesIgnoreCaseAndBlanks)
{
    // Blanks inside the brackets and before the key are ignored when names are matched.
    const QString text = "[ kolvara ]\n  MODUS1 = 1\n";
    EXPECT_EQ(valueOf(text, "KOLVARA", "Modus1"), QString("1"));
    EXPECT_EQ(valueOf("[KOLVARA]\nmodus1=1\n", "kolvara", "MODUS1"), QString("1"));
    EXPECT_TRUE(IniDocument::parse(text).hasSection(u"Kolvara"));
}

TEST(IniDocument, AbsentKeySectionAndOtherSections)
{
    // A key above the first header belongs to no section, so it is not found under A.
    const QString text = "k=before\n[A]\nx=1\n[B]\nk=2\n";
    EXPECT_EQ(valueOf(text, "A", "k"), std::nullopt) << "a key of another section";
    EXPECT_EQ(valueOf(text, "C", "x"), std::nullopt);
    EXPECT_EQ(valueOf(text, "B", "k"), QString("2"));
    EXPECT_FALSE(IniDocument::parse(text).hasSection(u"C"));
}

TEST(IniDocument, FirstOccurrenceWins)
{
    // "X" counts as the same key as "x", and the earlier line wins.
    EXPECT_EQ(valueOf("[A]\nx=1\nX=2\n", "A", "x"), QString("1"));
    // Of two sections with the same name the first counts.
    EXPECT_EQ(valueOf("[A]\nx=1\n[B]\n[a]\nx=3\ny=4\n", "A", "x"), QString("1"));
    // The second "[a]" is ignored as a whole, so its y is not found even though the first [A]
    // lacks y.
    EXPECT_EQ(valueOf("[A]\nx=1\n[B]\n[a]\nx=3\ny=4\n", "A", "y"), std::nullopt);
}

TEST(IniDocument, CommentsAndOtherLines)
{
    // Lines whose first non-blank character is ';' are comments. "[broken header" starts no
    // section, so z still belongs to [A].
    const QString text = "[A]\n;x=1\n  ; y=2\nno equals sign\n[broken header\nz=3\n";
    EXPECT_EQ(valueOf(text, "A", "x"), std::nullopt);
    EXPECT_EQ(valueOf(text, "A", ";x"), std::nullopt);
    EXPECT_EQ(valueOf(text, "A", "y"), std::nullopt);
    EXPECT_EQ(valueOf(text, "A", "z"), QString("3")) << "a line without ']' starts no section";
}

TEST(IniDocument, EntriesInOrder)
{
    // The section is matched ignoring case. entries keeps each key's original spelling, trims and
    // unquotes values, skips comments, and drops the later "drivername" as a case-insensitive
    // repeat.
    const IniDocument doc = IniDocument::parse(
        u"[Other]\na=0\n[Connection]\n; comment\nDriverName = Firebird\nDatabase=\"C:\\db.fdb\"\n"
        u"drivername=second\nUser_Name=SYSDBA\n[Next]\nb=1\n");
    const QList<std::pair<QString, QString>> expected = {
        {"DriverName", "Firebird"}, {"Database", "C:\\db.fdb"}, {"User_Name", "SYSDBA"}};
    EXPECT_EQ(doc.entries(u"connection"), expected);
    EXPECT_TRUE(doc.entries(u"Missing").isEmpty());
}

TEST(IniDocument, SetValueReplacesInPlace)
{
    // The line is rewritten as key=value: the blanks around it are lost, the key keeps its
    // spelling "X", and the comment above stays.
    IniDocument doc = IniDocument::parse(u"; top\n[A]\n; about x\n  X = 1 \nY=2\n[B]\nx=9\n");
    doc.setValue(u"A", u"x", u"5");
    EXPECT_EQ(doc.toString(), "; top\n[A]\n; about x\nX=5\nY=2\n[B]\nx=9\n");
}

TEST(IniDocument, SetValueReplacesOnlyTheFirstOccurrence)
{
    // Only the first "x" line changes; the later duplicate is left as it was.
    IniDocument doc = IniDocument::parse(u"[A]\nx=1\nx=2\n");
    doc.setValue(u"A", u"x", u"3");
    EXPECT_EQ(doc.toString(), "[A]\nx=3\nx=2\n");
}

TEST(IniDocument, SetValueAppendsAtTheEndOfTheSection)
{
    // The new line goes after the section's last key line, ahead of the blank line and the comment
    // that precede [B]. In the last section it goes to the end of the document.
    IniDocument doc = IniDocument::parse(u"[A]\nx=1\n\n; about B\n[B]\ny=2\n");
    doc.setValue(u"a", u"z", u"3");
    EXPECT_EQ(doc.toString(), "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\n");
    doc.setValue(u"B", u"w", u"4");
    EXPECT_EQ(doc.toString(), "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\nw=4\n");
}

TEST(IniDocument, SetValueInAnEmptySection)
{
    // In a section without entries the line goes directly after its header.
    IniDocument doc = IniDocument::parse(u"[A]\n[B]\n");
    doc.setValue(u"A", u"x", u"1");
    EXPECT_EQ(doc.toString(), "[A]\nx=1\n[B]\n");
}

TEST(IniDocument, SetValueAppendsAMissingSection)
{
    // An empty document gets the header and the key spelled as given, with LF endings.
    IniDocument empty;
    empty.setValue(u"KOLVARA", u"Modus1", u"1");
    EXPECT_EQ(empty.toString(), "[KOLVARA]\nModus1=1\n");

    // A missing section is appended after a blank line and takes the document's CRLF style.
    IniDocument doc = IniDocument::parse(u"[A]\r\nx=1\r\n");
    doc.setValue(u"KOLVARA", u"k", u"v");
    EXPECT_EQ(doc.toString(), "[A]\r\nx=1\r\n\r\n[KOLVARA]\r\nk=v\r\n");

    // The new line gets a break in front of it, but the document still ends without one.
    IniDocument noFinalBreak = IniDocument::parse(u"[A]\nx=1");
    noFinalBreak.setValue(u"A", u"y", u"2");
    EXPECT_EQ(noFinalBreak.toString(), "[A]\nx=1\ny=2");
}

TEST(IniDocument, LineBreaksInAValueAreRemoved)
{
    IniDocument doc = IniDocument::parse(u"[A]\nk=old\n");
    // CR and LF are removed rather than replaced. Parsing the result again shows that no key or
    // section was injected.
    doc.setValue(u"A", u"k", u"x\r\nInjected=1\r[B]\ny=2");
    EXPECT_EQ(doc.toString(), "[A]\nk=xInjected=1[B]y=2\n");
    const IniDocument again = IniDocument::parse(doc.toString());
    EXPECT_EQ(again.value(u"A", u"Injected"), std::nullopt);
    EXPECT_FALSE(again.hasSection(u"B"));
}

TEST(IniDocument, NamesThatCannotBeReadBackAreRefused)
{
    // Rejected: an empty key, '=' or a line break in the key, a leading blank, a leading ';' or
    // '[', a ']' in the section name, and an empty section name. None of the refused calls adds a
    // line.
    IniDocument doc;
    EXPECT_THROW(doc.setValue(u"A", u"", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A", u"a=b", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A", u"a\nb", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A", u" a", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A", u";a", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A", u"[a", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"A]", u"a", u"v"), std::invalid_argument);
    EXPECT_THROW(doc.setValue(u"", u"a", u"v"), std::invalid_argument);
    EXPECT_TRUE(doc.lines().isEmpty());
}

struct IntCase {
    const char16_t* text;
    std::optional<int> expected;
};

void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << test::shown(QString::fromUtf16(c.text));
}

class IniIntParsing : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniIntParsing, Parses)
{
    const IntCase& c = GetParam();
    // Accepted: decimal with an optional sign, and unsigned hex with 0x or 0X, within 32-bit int
    // range. Blanks, fractions, trailing letters and non-ASCII digits such as U+0661 or the
    // fullwidth U+FF11 give nullopt. The minimum is written -2147483647 - 1 because the literal
    // 2147483648 is not an int.
    EXPECT_EQ(parseIniInt(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    IniDocument, IniIntParsing,
    ::testing::Values(IntCase{u"0", 0}, IntCase{u"12", 12}, IntCase{u"007", 7}, IntCase{u"-12", -12},
                      IntCase{u"+7", 7}, IntCase{u"0x1F", 31}, IntCase{u"0X1f", 31}, IntCase{u"0x0", 0},
                      IntCase{u"2147483647", 2147483647}, IntCase{u"-2147483648", -2147483647 - 1},
                      IntCase{u"0x7FFFFFFF", 2147483647}, IntCase{u"2147483648", std::nullopt},
                      IntCase{u"-2147483649", std::nullopt}, IntCase{u"0x80000000", std::nullopt},
                      IntCase{u"99999999999999999999999", std::nullopt}, IntCase{u"12abc", std::nullopt},
                      IntCase{u"abc", std::nullopt}, IntCase{u"", std::nullopt}, IntCase{u"-", std::nullopt},
                      IntCase{u"0x", std::nullopt}, IntCase{u"0x1G", std::nullopt}, IntCase{u"-0x1", std::nullopt},
                      IntCase{u"1.5", std::nullopt}, IntCase{u"1 2", std::nullopt}, IntCase{u" 1", std::nullopt},
                      IntCase{u"\u0661", std::nullopt}, IntCase{u"\uFF11", std::nullopt}));

TEST(IniDocument, Booleans)
{
    // Any value parseIniInt accepts is valid, and any non-zero value is true; words such as "yes"
    // or "true" are not booleans.
    EXPECT_EQ(parseIniBool(u"1"), true);
    EXPECT_EQ(parseIniBool(u"2"), true);
    EXPECT_EQ(parseIniBool(u"-1"), true);
    EXPECT_EQ(parseIniBool(u"0x1"), true);
    EXPECT_EQ(parseIniBool(u"0"), false);
    EXPECT_EQ(parseIniBool(u"0x0"), false);
    EXPECT_EQ(parseIniBool(u"yes"), std::nullopt);
    EXPECT_EQ(parseIniBool(u"true"), std::nullopt);
    EXPECT_EQ(parseIniBool(u""), std::nullopt);
}

}  // namespace
