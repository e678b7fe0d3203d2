/*
 * Converts captured text into the line list and back.
 */
#include "recognition/LineList.h"

#include <algorithm>

namespace kolvara {

QStringList LineList::splitLines(const QString& text)
{
    QStringList lines;
    // One allocation for the list instead of one for each time it grows.
    lines.reserve(std::count(text.begin(), text.end(), u'\n') + 1);
    qsizetype start = 0;
    while (true) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0)
            break;
        qsizetype end = lf;
        // Only a CR directly before the LF is dropped: "a\r\nb\n" gives "a" and "b", while "a\rb"
        // stays one line.
        if (end > start && text[end - 1] == u'\r')
            --end;
        lines.append(text.sliced(start, end - start));
        start = lf + 1;
    }
    // The piece after the last LF is added only when it is non-empty, so "a\n" yields one line and
    // an empty text yields none.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

void LineList::setText(const QString& text)
{
    m_lines = splitLines(text);
}

QString LineList::text() const
{
    return m_lines.join(QStringLiteral("\r\n"));
}

QString LineList::get(int i) const
{
    return isLine(i) ? m_lines[i] : QString();
}

}  // namespace kolvara
