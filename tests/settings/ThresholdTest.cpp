/*
 * Feeds a table of texts to parseThreshold and compares the optional double it returns. Comma and
 * dot both work as the decimal sign, surrounding blanks and a leading sign are allowed, and every
 * other text gives nullopt.
 */
#include "settings/Threshold.h"

#include "tests/ShownText.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

struct ThresholdCase {
    const char16_t* text;
    std::optional<double> expected;
};

// Lets gtest print a failing parameter through test::shown instead of dumping the struct's bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os)
{
    *os << test::shown(QString::fromUtf16(c.text));
}

class ThresholdParsing : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdParsing, Parses)
{
    const ThresholdCase& c = GetParam();
    // Compares two optionals, so a nullopt case passes only when parsing fails.
    EXPECT_EQ(parseThreshold(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// A sign on either side of the decimal mark may be missing: ",5" gives 0.5 and "5," gives 5.0, but
// "," alone fails. Grouping ("1.000,5"), exponents, inf, nan, hex and the final non-ASCII case are
// all refused.
INSTANTIATE_TEST_SUITE_P(
    Threshold, ThresholdParsing,
    ::testing::Values(ThresholdCase{u"60", 60.0}, ThresholdCase{u"60,5", 60.5}, ThresholdCase{u"60.5", 60.5},
                      ThresholdCase{u" 85 ", 85.0}, ThresholdCase{u"\t7,25\t", 7.25}, ThresholdCase{u"100", 100.0},
                      ThresholdCase{u"0", 0.0}, ThresholdCase{u"-5", -5.0}, ThresholdCase{u"+5", 5.0},
                      ThresholdCase{u",5", 0.5}, ThresholdCase{u"5,", 5.0}, ThresholdCase{u"", std::nullopt},
                      ThresholdCase{u"   ", std::nullopt}, ThresholdCase{u",", std::nullopt},
                      ThresholdCase{u"abc", std::nullopt}, ThresholdCase{u"60%", std::nullopt},
                      ThresholdCase{u"6 0", std::nullopt}, ThresholdCase{u"1.000,5", std::nullopt},
                      ThresholdCase{u"1e3", std::nullopt}, ThresholdCase{u"inf", std::nullopt},
                      ThresholdCase{u"nan", std::nullopt}, ThresholdCase{u"0x10", std::nullopt},
                      ThresholdCase{u"\u0666\u0660", std::nullopt}));

}  // namespace
