#pragma once

// Small shape tests on words and pieces, shared by the classifiers.

#include "platform/TextTrim.h"
#include "recognition/TextOps.h"
#include "recognition/extended/Vocabulary.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <span>

namespace kolvara::extended {

// Blanks, tabs, no-break and other spaces.
inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 32)
        return true;
    if (u < 0xA0)
        return false;
    return u == 0x00A0 || u == 0x200B || u == 0xFEFF || (u >= 0x2000 && u <= 0x200A) || u == 0x202F || u == 0x3000;
}
// Without the blanks at either end; most texts have none, which is seen at once.
inline QStringView trimBlanks(QStringView text)
{
    if (text.isEmpty() || (!isBlank(text.front()) && !isBlank(text.back())))
        return text;
    return trimmedBy(text, isBlank);
}
// Trimmed, with every run of blanks made one blank.
QString collapseBlanks(QStringView text);

// The blank-separated words of a text, at most `max`; returns how many.
int splitWords(QStringView text, QStringView* words, int max);

// Room for up to N words or parts of a line that is not cleared first: only
// what a split wrote is read, and clearing the whole room cost more than
// splitting the short texts of a capture.
template <typename T, std::size_t N>
union Uncleared {
    Uncleared() {}
    T items[N];
};

bool startsUpper(QStringView word);
// "(BAS)", "(BfM),": a short form in brackets, two to six letters that start with a capital.
bool isBracketedShortForm(QStringView word);
bool hasDigit(QStringView text);
int letterCount(QStringView text);

// Letter case folded cheaply: ASCII by arithmetic, the rest through Qt.
inline char16_t foldCase(char16_t u)
{
    if (u < 128)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return QChar(u).toCaseFolded().unicode();
}
// Prefix and equality tests without a call into Qt for every entry of a
// word table; these run for every piece of every capture.
inline bool startsWithExact(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && (prefix.isEmpty() || text.front() == prefix.front())
        && std::equal(prefix.begin(), prefix.end(), text.begin());
}
inline bool endsWithExact(QStringView text, QStringView suffix)
{
    return text.size() >= suffix.size() && std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size());
}
inline bool startsWithNoCase(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const char16_t a = text[i].unicode(), b = prefix[i].unicode();
        if (a != b && foldCase(a) != foldCase(b))
            return false;
    }
    return true;
}
inline bool endsWithNoCase(QStringView text, QStringView suffix)
{
    return text.size() >= suffix.size() && startsWithNoCase(text.last(suffix.size()), suffix);
}
inline bool equalsNoCase(QStringView text, QStringView other)
{
    return text.size() == other.size() && startsWithNoCase(text, other);
}
// The first position of a character, -1 for none.
inline qsizetype indexOfChar(QStringView text, char16_t c)
{
    return text::indexOfUnit(text, c);
}
// The last position of a character, -1 for none.
inline qsizetype lastIndexOfChar(QStringView text, char16_t c)
{
    for (qsizetype i = text.size(); i-- > 0;)
        if (text[i].unicode() == c)
            return i;
    return -1;
}
// The first position of the part (exact case) at or after `from`, -1 for
// none; for the short texts of a capture a scan for the part's first
// character beats a call into Qt's general search.
inline qsizetype indexOfExact(QStringView text, QStringView part, qsizetype from = 0)
{
    if (part.isEmpty())
        return from <= text.size() ? from : -1;
    const qsizetype last = text.size() - part.size();
    while (from <= last) {
        const qsizetype i = indexOfChar(text.sliced(from, last - from + 1), part.front().unicode());
        if (i < 0)
            return -1;
        if (std::equal(part.begin() + 1, part.end(), text.begin() + from + i + 1))
            return from + i;
        from += i + 1;
    }
    return -1;
}
// The last position of the part (exact case), -1 for none.
inline qsizetype lastIndexOfExact(QStringView text, QStringView part)
{
    if (part.isEmpty())
        return text.size();
    for (qsizetype i = text.size() - part.size(); i >= 0; --i)
        if (text[i] == part.front() && std::equal(part.begin() + 1, part.end(), text.begin() + i + 1))
            return i;
    return -1;
}
// Whether the text holds the part (exact case).
inline bool containsExact(QStringView text, QStringView part)
{
    return indexOfExact(text, part) >= 0;
}

// Whether the text equals one of the entries, ignoring letter case.
bool equalsAny(QStringView text, std::span<const QStringView> entries);
// Whether the text starts with one of the entries (exact case).
bool startsWithAny(QStringView text, std::span<const QStringView> entries);
// Whether the word ends with one of the endings, which are written in small
// letters; the word's letter case does not count.
bool endsWithAny(QStringView word, std::span<const QStringView> endings);

struct LabelMatch {
    Hint hint = Hint::None;
    QStringView value;  // what follows the label and its colon
    bool weak = false;  // a short label that counts only before a value of its kind
    // A mail program's qualifier ("Geschäftlich", "Arbeit") that may also stand before an address.
    bool qualifier = false;
    bool colon = false;
};
// The field label the piece starts with, if any.
LabelMatch matchLabel(QStringView piece);
// The label a piece consists of, with or without its colon ("Straße",
// "PLZ:"), as a form or a table header writes it above or before its value.
Hint wholeLabel(QStringView piece);

}  // namespace kolvara::extended
