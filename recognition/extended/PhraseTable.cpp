/*
 * Sorts phrases into buckets by first character so that `find` can test every position of a text
 * in one pass. For an ASCII start it also keeps flags and a bitset of second characters, so most
 * positions are skipped without comparing any phrase. Phrases that start beyond ASCII share one
 * list, which is searched at every non-ASCII character.
 */
#include "recognition/extended/PhraseTable.h"

#include <algorithm>

namespace kolvara::extended {

PhraseTable::PhraseTable(std::span<const QStringView> phrases, std::span<const QStringView> wholeWords)
{
    for (QStringView p : phrases)
        add(p, false);
    for (QStringView p : wholeWords)
        add(p, true);
}

void PhraseTable::add(QStringView p, bool wholeWord)
{
    // An empty phrase has no front character to file it under, so it is dropped.
    if (p.isEmpty())
        return;
    if (p.front().unicode() >= 128) {
        m_other.push_back({p, wholeWord});
        return;
    }
    const char16_t first = p.front().unicode();
    m_ascii[first].push_back({p, wholeWord});
    m_asciiStarts[first] |= Starts;
    // A phrase of one character, or one whose second character is beyond ASCII, sets AnySecond.
    // The second-character test in `find` then cannot wrongly skip it.
    if (p.size() >= 2 && p[1].unicode() < 128)
        m_asciiSeconds[first].set(p[1].unicode());
    else
        m_asciiStarts[first] |= AnySecond;
}

const std::vector<PhraseTable::Entry>& PhraseTable::candidates(QChar first) const
{
    return first.unicode() < 128 ? m_ascii[first.unicode()] : m_other;
}

bool PhraseTable::find(QStringView text, bool wholeWord) const
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            const unsigned char start = m_asciiStarts[c.unicode()];
            if (!start)
                continue;
            const char16_t next = i + 1 < size ? text[i + 1].unicode() : 0;
            // If "GmbH" is the only phrase starting with 'G', the 'G' of "Gasse" is skipped,
            // because 'a' is not in its second-character set.
            if (!(start & AnySecond) && (next >= 128 || !m_asciiSeconds[c.unicode()][next]))
                continue;
            // Inside a word no whole word begins ("e" and "e. V." in "Straße 5").
            if (wholeWord && i > 0 && c.isLetterOrNumber() && text[i - 1].isLetterOrNumber())
                continue;
        }
        for (const Entry& entry : candidates(c)) {
            const QStringView p = entry.text;
            const qsizetype end = i + p.size();
            if (p.front() != c || end > size || !std::equal(p.begin(), p.end(), text.begin() + i))
                continue;
            // In a plain search, a phrase not marked whole-word matches anywhere. Otherwise the
            // boundary checks below decide.
            if (!wholeWord && !entry.wholeWord)
                return true;
            // Each boundary is tested only where the phrase itself has a letter or digit. "e. V."
            // ends in '.', so its end always passes.
            const bool startOk = i == 0 || !text[i - 1].isLetterOrNumber() || !p.front().isLetterOrNumber();
            const bool endOk = end == size || !text[end].isLetterOrNumber() || !p.back().isLetterOrNumber();
            if (startOk && endOk)
                return true;
        }
    }
    return false;
}

}  // namespace kolvara::extended
