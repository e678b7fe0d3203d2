#pragma once

// The small text operations every recogniser shares. Their exact semantics
// decide what is recognised: positions count from 1 (0 = not found), some
// comparisons fold only the ASCII letters, and a "character" is one UTF-16
// code unit.

#include <QString>
#include <QStringList>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kolvara::text {

inline bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
inline bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
inline bool isAsciiLetterOrDigit(QChar c) { return isDigit(c) || isAsciiLetter(c); }
// Codes 0 to 32 are stripped by trimming.
inline bool isTrimSpace(QChar c) { return c.unicode() <= 32; }

// Changes only a..z; umlauts and ß stay as they are.
QString asciiUpper(QStringView text);

// Index of the first occurrence of one UTF-16 unit, -1 when there is none;
// eight units at a time, for the short lines of a capture without a call
// into Qt's general search.
inline qsizetype indexOfUnit(QStringView text, char16_t unit)
{
    const char16_t* const p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i needle = _mm_set1_epi16(short(unit));
        for (; i + 8 <= n; i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, needle)))
                return i + __builtin_ctz(unsigned(mask)) / 2;
        }
        if (i == n)
            return -1;
        // The last eight units, overlapping some already looked at, instead
        // of one at a time: those held no match, so the first found is new.
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 8));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, needle));
        return mask ? n - 8 + __builtin_ctz(unsigned(mask)) / 2 : -1;
    }
#endif
    for (; i < n; ++i)
        if (p[i] == unit)
            return i;
    return -1;
}

// 1-based position of the keyword in the line, ignoring the case of a..z
// only; 0 when it does not occur.
qsizetype keywordPosition(QStringView line, QStringView keyword);
// True when the line contains the keyword, ignoring the case of a..z only.
inline bool keywordTest(QStringView line, QStringView keyword) { return keywordPosition(line, keyword) > 0; }

// 1-based position of the first exact occurrence of needle in text; 0 if absent.
qsizetype positionOf(QStringView needle, QStringView text);

// At most n characters from 1-based position p; p below 1 counts as 1.
QString slice(QStringView text, qsizetype p, qsizetype n);
// The characters from 1-based position p to the end.
QString sliceFrom(QStringView text, qsizetype p);

// Removes codes 0..32 from both ends.
QString trimmed(QStringView text);
// The same, sharing the text's data when there is nothing to remove.
QString trimmed(const QString& text);
QStringView trimmedView(QStringView text);

struct DigitCount {
    int count = 0;
    qsizetype lastPosition = 0;  // 1-based; 0 when there is no digit
};
DigitCount digitCount(QStringView text);
int asciiLetterCount(QStringView text);
int asciiLetterOrDigitCount(QStringView text);

// Letters and digits in the Unicode sense; an empty text is no word.
bool isLetterWord(QStringView text);
bool isLetterOrDigitWord(QStringView text);

// Words separated by runs of codes 1..32; a word starting with a double quote
// runs to the next undoubled quote, with "" inside standing for one quote.
QStringList wordSplit(QStringView line);

QString removeChar(QStringView text, QChar c);

// Removes the first occurrence of needle, comparing both sides mapped to
// simple upper case character by character (so "ß" matches only "ß").
QString removeFirstOccurrence(const QString& text, QStringView needle);

// Removes the first exact occurrence of needle, then trims.
QString replaceAndTrim(const QString& text, QStringView needle);

// Removes every "<...>" tag (all copies of a tag at once, ignoring case) and
// trims. Stops when the first "<" has no ">" after it.
QString removeTags(const QString& line);

}  // namespace kolvara::text
