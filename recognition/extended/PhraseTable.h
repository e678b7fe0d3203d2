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

    std::bitset<128> m_asciiStarts;  // the ASCII characters some phrase starts with
    // After an ASCII start: the ASCII second characters of its phrases, and
    // whether one is a single character or goes on with a character beyond ASCII.
    std::array<std::bitset<128>, 128> m_asciiSeconds;
    std::bitset<128> m_anySecond;
    std::array<std::vector<Entry>, 128> m_ascii;
    std::vector<Entry> m_other;
};

}  // namespace kolvara::extended
