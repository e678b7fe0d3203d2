/*
 * Implements the shared text helpers on raw UTF-16 units: ASCII-only folding, 1-based positions
 * and slices, trimming, counting, word splitting and removals. The hot path is keywordPosition:
 * indexOfAsciiFolded screens eight start places at once with SSE2 for the needle's first two
 * characters, or scans for the first character through findEither, and confirms each candidate
 * with a scalar compare. No helper keeps state between calls.
 */
#include "recognition/TextOps.h"

#include "platform/TextTrim.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kolvara::text {

namespace {

char16_t asciiUpperUnit(char16_t u)
{
    return (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
}

// Next index from `from` whose character is a or b, or `end` when none is.
// Keyword tests run over every line many times per capture, so the scan for
// the first character goes eight characters at a time where it can.
qsizetype findEither(const char16_t* h, qsizetype from, qsizetype end, char16_t a, char16_t b)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    // The movemask holds two bits per 16-bit unit, so half the lowest set bit's index is the unit:
    // a match at unit 3 sets bits 6 and 7, and 6 / 2 = 3. The scalar loop below finishes the fewer
    // than eight units left.
    for (; i + 8 <= end; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, va), _mm_cmpeq_epi16(chunk, vb)));
        if (mask)
            return i + (__builtin_ctz(unsigned(mask)) / 2);
    }
#endif
    for (; i < end; ++i) {
        if (h[i] == a || h[i] == b)
            return i;
    }
    return end;
}

char16_t asciiLowerOf(char16_t upper)
{
    return (upper >= u'A' && upper <= u'Z') ? char16_t(upper + 32) : upper;
}

#if defined(__SSE2__)
// The places among the eight from i where the first two characters of a
// needle may start, two bits each: short keywords ("GF") begin with letters
// that stand in most lines, so their second letter is tested at once too.
unsigned pairStarts(const char16_t* h, qsizetype i, const __m128i (&pair)[4])
{
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + 1));
    const __m128i a = _mm_or_si128(_mm_cmpeq_epi16(first, pair[0]), _mm_cmpeq_epi16(first, pair[1]));
    // A place counts only when its unit is the first character in either case and the next unit is
    // the second, so fewer candidates reach matchesAt.
    const __m128i b = _mm_or_si128(_mm_cmpeq_epi16(second, pair[2]), _mm_cmpeq_epi16(second, pair[3]));
    return unsigned(_mm_movemask_epi8(_mm_and_si128(a, b)));
}
#endif

// Index of the first occurrence of needle in haystack with a..z folded, or -1.
qsizetype indexOfAsciiFolded(QStringView haystack, QStringView needle)
{
    const qsizetype n = needle.size();
    // An empty needle is found at index 0, so keywordPosition reports position 1 for it.
    if (n == 0)
        return 0;
    const qsizetype last = haystack.size() - n;
    if (last < 0)
        return -1;
    const char16_t* h = reinterpret_cast<const char16_t*>(haystack.utf16());
    const char16_t* k = reinterpret_cast<const char16_t*>(needle.utf16());
    // Both cases of the first character, which candidates are scanned for; a non-letter gives the
    // same unit twice.
    const char16_t firstUpper = asciiUpperUnit(k[0]);
    const char16_t firstLower = asciiLowerOf(firstUpper);
    const auto matchesAt = [&](qsizetype i) {
        // Starts at 1 because every candidate already equals the first character; later characters
        // compare after folding a..z on both sides.
        qsizetype j = 1;
        while (j < n && asciiUpperUnit(h[i + j]) == asciiUpperUnit(k[j]))
            ++j;
        return j == n;
    };
    qsizetype from = 0;
#if defined(__SSE2__)
    if (n >= 2) {
        const char16_t secondUpper = asciiUpperUnit(k[1]);
        const __m128i pair[4] = {_mm_set1_epi16(short(firstUpper)), _mm_set1_epi16(short(firstLower)),
                                 _mm_set1_epi16(short(secondUpper)), _mm_set1_epi16(short(asciiLowerOf(secondUpper)))};
        // The second character of the last place looked at is still inside the haystack.
        const auto firstMatch = [&](qsizetype at, unsigned mask) -> qsizetype {
            for (; mask; mask &= mask - 1) {
                const qsizetype i = at + __builtin_ctz(mask) / 2;
                // The loop header and this line together clear both bits of the place just tried.
                mask &= mask - 1;  // each character takes two bits
                if (matchesAt(i))
                    return i;
            }
            return -1;
        };
        // Places run from 0 to last, so a whole block fits while from + 8 <= last + 1.
        for (; from + 8 <= last + 1; from += 8)
            if (const qsizetype i = firstMatch(from, pairStarts(h, from, pair)); i >= 0)
                return i;
        // The last eight places, overlapping those already looked at.
        if (from <= last && last + 1 >= 8) {
            // The tail block ends at place last, and seen masks its places below from. E.g. last
            // 12: the loop tries 0 to 7, from is 8, at is 5, seen is 0x3F, the bits of places 5, 6
            // and 7.
            const qsizetype at = last + 1 - 8;
            const unsigned seen = (1u << (2 * (from - at))) - 1;
            return firstMatch(at, pairStarts(h, at, pair) & ~seen);
        }
    }
#endif
    // Covers one-character needles, haystacks with fewer than eight places and builds without
    // SSE2; after exact blocks, from is last + 1 and this loop ends at once.
    for (qsizetype i = findEither(h, from, last + 1, firstUpper, firstLower); i <= last;
         i = findEither(h, i + 1, last + 1, firstUpper, firstLower))
        if (matchesAt(i))
            return i;
    return -1;
}

// Unlike isTrimSpace, code 0 is no separator and stays inside a word.
bool isWordSpace(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

}  // namespace

QString asciiUpper(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = asciiUpperUnit(text[i].unicode());
    return result;
}

qsizetype keywordPosition(QStringView line, QStringView keyword)
{
    // -1 from the search becomes 0, index i becomes position i + 1.
    return indexOfAsciiFolded(line, keyword) + 1;
}

qsizetype positionOf(QStringView needle, QStringView text)
{
    // An empty needle gives 0 here, unlike keywordPosition.
    if (needle.isEmpty())
        return 0;
    if (needle.size() == 1)
        return text.indexOf(needle[0]) + 1;
    return text.indexOf(needle, 0, Qt::CaseSensitive) + 1;
}

QString slice(QStringView text, qsizetype p, qsizetype n)
{
    // E.g. slice("Berlin", 3, 2) gives "rl"; p 0 acts as p 1, and a count past the end is cut
    // there.
    if (p < 1)
        p = 1;
    if (n <= 0 || p > text.size())
        return {};
    return text.mid(p - 1, n).toString();
}

QString sliceFrom(QStringView text, qsizetype p)
{
    return slice(text, p, text.size());
}

QStringView trimmedView(QStringView text)
{
    return trimmedBy(text, isTrimSpace);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

QString trimmed(const QString& text)
{
    const QStringView view = trimmedView(text);
    return view.size() == text.size() ? text : view.toString();
}

DigitCount digitCount(QStringView text)
{
    // E.g. "A1b23" gives count 3 and lastPosition 5.
    DigitCount result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++result.count;
            result.lastPosition = i + 1;
        }
    }
    return result;
}

int asciiLetterCount(QStringView text)
{
    int count = 0;
    for (QChar c : text)
        count += isAsciiLetter(c) ? 1 : 0;
    return count;
}

int asciiLetterOrDigitCount(QStringView text)
{
    int count = 0;
    for (QChar c : text)
        count += isAsciiLetterOrDigit(c) ? 1 : 0;
    return count;
}

bool isLetterWord(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

bool isLetterOrDigitWord(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Only decimal digits count; other Unicode number categories end the word.
        if (!c.isLetter() && c.category() != QChar::Number_DecimalDigit)
            return false;
    }
    return true;
}

QStringList wordSplit(QStringView line)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && isWordSpace(line[i]))
            ++i;
        if (i >= n)
            break;
        // A quote opens a quoted word only at a word's start; e.g. a "b ""c""" d splits into a, b
        // "c" and d.
        if (line[i] == u'"') {
            QString word;
            ++i;
            while (i < n) {
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        word += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;  // closing quote
                    // Text right after the closing quote starts a new word, so "ab"cd gives ab and
                    // cd; without a closing quote the word runs to the line's end.
                    break;
                }
                word += line[i++];
            }
            words.append(word);
        } else {
            const qsizetype start = i;
            while (i < n && !isWordSpace(line[i]))
                ++i;
            words.append(line.sliced(start, i - start).toString());
        }
    }
    return words;
}

QString removeChar(QStringView text, QChar c)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        if (ch != c)
            result += ch;
    }
    return result;
}

QString removeFirstOccurrence(const QString& text, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0 || n > text.size())
        return text;
    // ASCII folds directly; other units use QChar's upper case of that single unit.
    auto upper = [](char16_t u) { return u < 0x80 ? asciiUpperUnit(u) : char16_t(QChar::toUpper(u)); };
    QVarLengthArray<char16_t, 32> upperNeedle(n);
    for (qsizetype i = 0; i < n; ++i)
        upperNeedle[i] = upper(needle[i].unicode());
    const char16_t* t = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype last = text.size() - n;
    // Tries every start from 0 to last and removes only the first full match; without one the text
    // comes back unchanged.
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        while (j < n && upper(t[i + j]) == upperNeedle[j])
            ++j;
        if (j == n) {
            QString result = text;
            result.remove(i, n);
            return result;
        }
    }
    return text;
}

QString replaceAndTrim(const QString& text, QStringView needle)
{
    const qsizetype at = needle.isEmpty() ? -1 : text.indexOf(needle, 0, Qt::CaseSensitive);
    if (at < 0)
        return trimmed(text);
    QString result = text;
    result.remove(at, needle.size());
    return trimmed(result);
}

QString removeTags(const QString& line)
{
    QString text = line;
    qsizetype from = 0;  // nothing before this position holds a "<"
    while (true) {
        const qsizetype open = text.indexOf(u'<', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;  // no complete tag left: keep the rest as it stands
        // E.g. "<b>Tel</B> <b>x" first loses both "<b>" copies, giving "Tel</B> x", then "</B>",
        // giving "Tel x".
        const QString tag = text.sliced(open, close - open + 1);
        // Text before the first "<" cannot hold a copy of the tag.
        QString rest = text.sliced(open);
        rest.remove(tag, Qt::CaseInsensitive);
        text.truncate(open);
        text += rest;
        // The text after the removed tag now begins at open, so the next search resumes there.
        from = open;
    }
    return trimmed(text);
}

}  // namespace kolvara::text
