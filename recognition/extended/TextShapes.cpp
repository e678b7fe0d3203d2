#include "recognition/extended/TextShapes.h"

#include <algorithm>

namespace kolvara::extended {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 32 || u == 0x00A0 || u == 0x200B || u == 0xFEFF || (u >= 0x2000 && u <= 0x200A) || u == 0x202F
        || u == 0x3000;
}

QStringView trimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.sliced(b, e - b);
}

QString collapseBlanks(QStringView text)
{
    text = trimBlanks(text);
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar c : text) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

int splitWords(QStringView text, QStringView* words, int max)
{
    int n = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && n < max) {
        while (i < size && isBlank(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < size && !isBlank(text[i]))
            ++i;
        if (i > start)
            words[n++] = text.sliced(start, i - start);
    }
    return n;
}

bool startsUpper(QStringView word)
{
    return !word.isEmpty() && word.front().isUpper();
}

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

int letterCount(QStringView text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

bool equalsAny(QStringView text, std::span<const QStringView> entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](QStringView e) { return text.compare(e, Qt::CaseInsensitive) == 0; });
}

bool startsWithAny(QStringView text, std::span<const QStringView> entries)
{
    return std::any_of(entries.begin(), entries.end(), [&](QStringView e) { return text.startsWith(e); });
}

bool endsWithAny(QStringView word, std::span<const QStringView> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [&](QStringView e) { return word.endsWith(e, Qt::CaseInsensitive); });
}

LabelMatch matchLabel(QStringView piece)
{
    for (const Label& label : labels()) {
        const qsizetype n = label.text.size();
        if (piece.size() < n)
            continue;
        // One-letter labels only in capitals, so "e" or "m" of a sentence is never one.
        const Qt::CaseSensitivity cs = n <= 2 ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (!piece.startsWith(label.text, cs))
            continue;
        QStringView rest = piece.sliced(n);
        const bool endsWord = !label.text.back().isLetter();
        if (!rest.isEmpty() && !endsWord && rest.front().isLetterOrNumber())
            continue;
        if (!rest.isEmpty() && !endsWord && rest.front() != u':' && !isBlank(rest.front()) && rest.front() != u'.')
            continue;
        rest = trimBlanks(rest);
        const bool colon = rest.startsWith(u':');
        if (label.needsColon && !colon)
            continue;
        while (!rest.isEmpty() && (rest.front() == u':' || rest.front() == u'.' || isBlank(rest.front())))
            rest = rest.sliced(1);
        return {label.hint, rest, !colon && n <= 2, colon};
    }
    return {};
}

}  // namespace kolvara::extended
