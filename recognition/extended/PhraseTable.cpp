#include "recognition/extended/PhraseTable.h"

#include <algorithm>

namespace kolvara::extended {

PhraseTable::PhraseTable(std::span<const QStringView> phrases)
{
    for (QStringView p : phrases) {
        if (p.isEmpty())
            continue;
        if (p.front().unicode() < 128) {
            m_ascii[p.front().unicode()].push_back(p);
            m_asciiStarts.set(p.front().unicode());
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
        if (c.unicode() < 128 && !m_asciiStarts.test(c.unicode()))
            continue;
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
