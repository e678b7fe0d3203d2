#include "recognition/LineList.h"

namespace kolvara {

QStringList LineList::splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0)
            break;
        qsizetype end = lf;
        if (end > start && text[end - 1] == u'\r')
            --end;
        lines.append(text.sliced(start, end - start));
        start = lf + 1;
    }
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

void LineList::put(int i, const QString& s)
{
    if (!isLine(i))
        return;
    if (!s.contains(u'\n')) {
        m_lines[i] = s;
        return;
    }
    const QStringList pieces = splitLines(s);
    m_lines.removeAt(i);
    for (qsizetype k = 0; k < pieces.size(); ++k)
        m_lines.insert(i + k, pieces[k]);
}

void LineList::remove(int i)
{
    if (isLine(i))
        m_lines.removeAt(i);
}

void LineList::insert(int i, const QString& s)
{
    if (i < 0 || i > count())
        return;
    m_lines.insert(i, s);
}

}  // namespace kolvara
