#include "recognition/extended/PhraseTable.h"

#include <algorithm>

namespace kolvara::extended {

PhraseTable::PhraseTable(std::span<const QStringView> phrases)
{
    for (QStringView p : phrases) {
        if (p.isEmpty())
            continue;
        if (p.front().unicode() < 128) {
            const char16_t first = p.front().unicode();
            m_ascii[first].push_back(p);
            m_asciiStarts.set(first);
            if (p.size() >= 2 && p[1].unicode() < 128)
                m_asciiSeconds[first].set(p[1].unicode());
            else
                m_anySecond.set(first);
        }
        else
            m_other.push_back(p);
    }
}

const std::vector<QStringView>& PhraseTable::candidates(QChar first) const
{
    return first.unicode() < 128 ? m_ascii[first.unicode()] : m_other;
}

bool PhraseTable::find(QStringView text, bool wholeWord) const
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            if (!m_asciiStarts.test(c.unicode()))
                continue;
            const char16_t next = i + 1 < size ? text[i + 1].unicode() : 0;
            if (!m_anySecond.test(c.unicode()) && (next >= 128 || !m_asciiSeconds[c.unicode()].test(next)))
                continue;
        }
        for (QStringView p : candidates(c)) {
            const qsizetype end = i + p.size();
            if (p.front() != c || end > size || !std::equal(p.begin(), p.end(), text.begin() + i))
                continue;
            if (!wholeWord)
                return true;
            const bool startOk = i == 0 || !text[i - 1].isLetterOrNumber() || !p.front().isLetterOrNumber();
            const bool endOk = end == size || !text[end].isLetterOrNumber() || !p.back().isLetterOrNumber();
            if (startOk && endOk)
                return true;
        }
    }
    return false;
}

}  // namespace kolvara::extended
