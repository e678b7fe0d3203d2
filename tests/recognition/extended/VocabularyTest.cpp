/*
 * Checks the tables returned by wordTables(): there are at least twenty, each holds words, none
 * holds a word twice, and the "noise words" and "navigation" tables share none.
 */
#include "recognition/extended/Vocabulary.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kolvara::extended {
namespace {

// Returns every word that was already seen, once for each extra occurrence, so a word listed three
// times appears twice; QStringView equality is exact, so case differences do not count as repeats.
QStringList doubles(const std::vector<QStringView>& words)
{
    QSet<QStringView> seen;
    QStringList twice;
    for (QStringView word : words) {
        if (seen.contains(word))
            twice << word.toString();
        seen.insert(word);
    }
    return twice;
}

const WordTable& table(const std::vector<WordTable>& tables, const char* name)
{
    for (const WordTable& t : tables) {
        if (qstrcmp(t.name, name) == 0)
            return t;
    }
    // A missing table name throws, so the test fails outright rather than comparing against an
    // empty list.
    throw std::logic_error(name);
}

TEST(Vocabulary, NoTableHoldsAWordTwice)
{
    const std::vector<WordTable> tables = wordTables();
    ASSERT_GE(tables.size(), 20u);
    for (const WordTable& t : tables) {
        EXPECT_FALSE(t.words.empty()) << t.name;
        EXPECT_EQ(doubles(t.words).join(u", ").toStdString(), "") << t.name;
    }
}

// A line that is noise by one of its words needs no navigation entry of the
// same text.
TEST(Vocabulary, NoWordIsBothNoiseAndNavigation)
{
    const std::vector<WordTable> tables = wordTables();
    // Copied rather than referenced because the navigation words are appended; a word present in
    // both tables then shows up as a repeat.
    std::vector<QStringView> both = table(tables, "noise words").words;
    const std::vector<QStringView>& navigation = table(tables, "navigation").words;
    both.insert(both.end(), navigation.begin(), navigation.end());
    EXPECT_EQ(doubles(both).join(u", ").toStdString(), "");
}

}  // namespace
}  // namespace kolvara::extended
