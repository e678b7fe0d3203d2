#pragma once

#include <QStringView>

#include <array>
#include <bitset>
#include <span>
#include <vector>

namespace kolvara::extended {

// A word table that finds any of its phrases in a text in one pass over
// the text, instead of one search per phrase. Letter case counts.
class PhraseTable {
public:
    // `wholeWords` are found only as whole words, whichever test asks.
    explicit PhraseTable(std::span<const QStringView> phrases, std::span<const QStringView> wholeWords = {});

    // Whether a phrase occurs anywhere in the text.
    bool occursIn(QStringView text) const { return find(text, false); }
    // Whether a phrase occurs as a whole word: not glued to letters or digits
    // at an end where the phrase itself begins or ends with one.
    bool occursAsWordIn(QStringView text) const { return find(text, true); }

private:
    struct Entry {
        QStringView text;
        bool wholeWord;
    };
    void add(QStringView phrase, bool wholeWord);
    bool find(QStringView text, bool wholeWord) const;
    const std::vector<Entry>& candidates(QChar first) const;

    // Per ASCII character, read once for every character of a text: whether
    // some phrase starts with it, and whether one of those is a single
    // character or goes on with a character beyond ASCII.
    enum StartFlags : unsigned char { Starts = 1, AnySecond = 2 };
    std::array<unsigned char, 128> m_asciiStarts{};
    // After an ASCII start: the ASCII second characters of its phrases.
    std::array<std::bitset<128>, 128> m_asciiSeconds;
    std::array<std::vector<Entry>, 128> m_ascii;
    std::vector<Entry> m_other;
};

}  // namespace kolvara::extended
