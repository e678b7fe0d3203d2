/*
 * Checks how LineList splits text into lines, joins them back, and answers reads outside its
 * range.
 */
#include "recognition/LineList.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

using kolvara::LineList;

// A trailing break adds no empty last line, but a blank line before it does. A lone carriage
// return stays part of the line.
TEST(LineList, SplitsAtCrLfAndLoneLfButNotLoneCr)
{
    struct Case { QString text; QStringList lines; };
    const Case cases[] = {
        {QStringLiteral("A\r\nB\r\n"), {"A", "B"}},
        {QStringLiteral("A\nB"), {"A", "B"}},
        {QStringLiteral("A\rB"), {"A\rB"}},
        {QStringLiteral("A\r\n\r\n"), {"A", ""}},
        {QStringLiteral("\r\n"), {""}},
        {QString(), {}},
        {QStringLiteral("A\r\r\nB"), {"A\r", "B"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineList(c.text).lines(), c.lines) << c.text.toStdString();
}

// Because the final break made no line, joining with CR LF ends without a break.
TEST(LineList, TextJoinsWithCrLfWithoutFinalBreak)
{
    LineList list(QStringLiteral("A\nB\n"));
    EXPECT_EQ(list.text(), QStringLiteral("A\r\nB"));
    EXPECT_EQ(LineList().text(), QString());
}

// get returns an empty string for any index outside 0..count−1 and leaves the list unchanged.
TEST(LineList, IndexOutsideTheListIsHarmless)
{
    LineList list(QStringLiteral("A\nB"));
    EXPECT_EQ(list.get(2), QString());
    EXPECT_EQ(list.get(-1), QString());
    EXPECT_EQ(LineList().get(0), QString());
    EXPECT_EQ(list.lines(), (QStringList{"A", "B"}));
}
