#include "recognition/extended/TextShapes.h"

#include "platform/TextTrim.h"

#include <algorithm>
#include <array>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kolvara::extended {

QString collapseBlanks(QStringView text)
{
    text = trimBlanks(text);
    // Most texts hold single plain blanks only: they are copied as they are.
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight at a time: a control or tab, two blanks in a row or a wide unit
    // (which may be a blank) send the text to the test one by one below.
    const char16_t* const p = text.utf16();
    const __m128i zero = _mm_setzero_si128();
    for (; i + 9 <= text.size(); i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, _mm_set1_epi16(32)), zero);
        const __m128i lowNext = _mm_cmpeq_epi16(_mm_subs_epu16(next, _mm_set1_epi16(32)), zero);
        const __m128i narrow = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, _mm_set1_epi16(short(0x9F))), zero);
        const __m128i control = _mm_andnot_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(32)), low);
        const __m128i odd = _mm_or_si128(_mm_or_si128(control, _mm_and_si128(low, lowNext)), _mm_andnot_si128(narrow, _mm_set1_epi16(-1)));
        if (_mm_movemask_epi8(odd))
            break;
    }
#endif
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u > 32 && u < 0xA0)
            continue;
        if (u == u' ' ? isBlank(text[i + 1]) : isBlank(text[i]))
            break;
    }
    if (i == text.size())
        return text.toString();
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    QChar* const begin = o;
    bool blank = false;
    for (QChar c : text) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank)
            *o++ = u' ';
        blank = false;
        *o++ = c;
    }
    out.truncate(o - begin);
    return out;
}

namespace {

// The first blank from position i on, or the end. Eight characters are
// looked at a time; only those at or below 32 or from 0xA0 on may be blanks.
qsizetype nextBlank(QStringView text, qsizetype i)
{
    const char16_t* const p = text.utf16();
    const qsizetype size = text.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i space = _mm_set1_epi16(32);
    const __m128i controls = _mm_set1_epi16(short(0x9F));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, space), zero);
        const __m128i wide = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, controls), zero);
        for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_andnot_si128(wide, _mm_set1_epi16(-1))) | _mm_movemask_epi8(low));
             mask; mask &= mask - 1) {
            const qsizetype k = i + __builtin_ctz(mask) / 2;
            if (isBlank(QChar(p[k])))
                return k;
            mask &= mask - 1;  // each character takes two bits
        }
    }
    // The last eight, overlapping those already looked at, for the rest.
    if (i < size && size >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + size - 8));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, space), zero);
        const __m128i wide = _mm_cmpeq_epi16(_mm_subs_epu16(chunk, controls), zero);
        const unsigned seen = (1u << (2 * (i - (size - 8)))) - 1;  // the units before i
        for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_andnot_si128(wide, _mm_set1_epi16(-1))) | _mm_movemask_epi8(low)) & ~seen;
             mask; mask &= mask - 1) {
            const qsizetype k = size - 8 + __builtin_ctz(mask) / 2;
            if (isBlank(QChar(p[k])))
                return k;
            mask &= mask - 1;  // each character takes two bits
        }
        return size;
    }
#endif
    while (i < size && !isBlank(QChar(p[i])))
        ++i;
    return i;
}

}  // namespace

int splitWords(QStringView text, QStringView* words, int max)
{
    int n = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && n < max) {
        while (i < size && isBlank(text[i]))
            ++i;
        if (i == size)
            break;
        const qsizetype end = nextBlank(text, i);
        words[n++] = text.sliced(i, end - i);
        i = end;
    }
    return n;
}

bool startsUpper(QStringView word)
{
    return !word.isEmpty() && word.front().isUpper();
}

bool isBracketedShortForm(QStringView word)
{
    if (word.endsWith(u','))
        word.chop(1);
    if (word.size() < 4 || word.size() > 8 || word.front() != u'(' || word.back() != u')' || !word[1].isUpper())
        return false;
    const QStringView inner = word.sliced(1, word.size() - 2);
    return std::all_of(inner.begin(), inner.end(), [](QChar c) { return c.isLetter(); });
}

bool hasDigit(QStringView text)
{
    const char16_t* const p = text.utf16();
    const qsizetype n = text.size();
#if defined(__SSE2__)
    // Eight at a time, the last eight overlapping those before: a unit is a
    // digit when it lies at most 9 above "0".
    if (n >= 8) {
        const __m128i zero = _mm_setzero_si128();
        const auto digitIn = [&](qsizetype i) {
            const __m128i above = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), _mm_set1_epi16(u'0'));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(above, _mm_set1_epi16(9)), zero)) != 0;
        };
        for (qsizetype i = 0; i + 8 <= n; i += 8)
            if (digitIn(i))
                return true;
        return n % 8 != 0 && digitIn(n - 8);
    }
#endif
    return std::any_of(p, p + n, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

int letterCount(QStringView text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

bool equalsAny(QStringView text, std::span<const QStringView> entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](QStringView e) { return equalsNoCase(text, e); });
}

bool startsWithAny(QStringView text, std::span<const QStringView> entries)
{
    return std::any_of(entries.begin(), entries.end(), [&](QStringView e) { return startsWithExact(text, e); });
}

bool endsWithAny(QStringView word, std::span<const QStringView> endings)
{
    // The word's end in small letters once, then plain comparisons.
    constexpr qsizetype keep = 16;
    std::array<QChar, keep> tail;
    const qsizetype n = std::min(word.size(), keep);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = word[word.size() - n + i];
        tail[std::size_t(i)] = c.unicode() < 128 ? QChar(c.unicode() >= u'A' && c.unicode() <= u'Z' ? c.unicode() + 32 : c.unicode())
                                                 : c.toLower();
    }
    for (QStringView e : endings)
        if (e.size() <= n && std::equal(e.begin(), e.end(), tail.data() + n - e.size()))
            return true;
    return false;
}

namespace {

// The labels by the capital of their first letter and their second letter
// case-folded, so a piece is compared with the few that can match.
// A label with its second letter case-folded (0 for a label of one letter):
// a piece whose second letter folds otherwise is passed over at once.
struct BucketEntry {
    const Label* label;
    char16_t second;
};

// Each pair of first and second letter names a span of one list: the labels
// of its first letter, in their order, whose second letter is that one (one
// beyond ASCII stands as 128 and keeps the test against the piece's), and
// those of one letter.
class LabelBuckets {
public:
    LabelBuckets()
    {
        std::array<std::vector<BucketEntry>, 128> byFirst;
        for (const Label& label : labels()) {
            const char16_t c = label.text.front().toUpper().unicode();
            byFirst[c < 128 ? c : 0].push_back({&label, label.text.size() >= 2 ? foldCase(label.text[1].unicode()) : char16_t(0)});
        }
        for (std::size_t first = 0; first < 128; ++first)
            for (std::size_t second = 0; second <= 128; ++second) {
                Span& span = m_spans[first * 129 + second];
                span.begin = std::uint32_t(m_entries.size());
                for (const BucketEntry& e : byFirst[first])
                    if (e.second == 0 || e.second == second || (second == 128 && e.second >= 128))
                        m_entries.push_back(e);
                span.end = std::uint32_t(m_entries.size());
            }
    }
    std::span<const BucketEntry> startingLike(char16_t first, char16_t second) const
    {
        const Span& span = m_spans[std::size_t(first) * 129 + std::min<char16_t>(second, 128)];
        return {m_entries.data() + span.begin, m_entries.data() + span.end};
    }

private:
    struct Span {
        std::uint32_t begin = 0, end = 0;
    };
    std::vector<BucketEntry> m_entries;
    std::array<Span, 128 * 129> m_spans;
};

// The labels a piece may start with, by its first letter and its second letter case-folded.
std::span<const BucketEntry> labelsStartingLike(QChar first, char16_t second)
{
    static const LabelBuckets buckets;
    // ASCII by arithmetic; other letters through Qt, for some ("ı", "ſ") are ASCII in capitals.
    const char16_t u = first.unicode();
    const char16_t c = u < 128 ? (u >= u'a' && u <= u'z' ? char16_t(u - 32) : u) : first.toUpper().unicode();
    return buckets.startingLike(c < 128 ? c : 0, second);
}

// "Ansprechpartner:in", "Sachbearbeiter*innen", "AnsprechpartnerIn": the gender ending written behind a
// label. Returns its length at the start of `rest`, 0 for none; "Kontakt:info@…" holds none.
qsizetype genderEndingLength(QStringView rest)
{
    const qsizetype mark = !rest.isEmpty() && (rest[0] == u':' || rest[0] == u'*' || rest[0] == u'_' || rest[0] == u'/') ? 1 : 0;
    const QStringView ending = rest.sliced(mark);
    // Without a mark only the capital tells the ending from the label's own letters.
    if (ending.isEmpty() || ending[0] != (mark ? u'i' : u'I'))
        return 0;
    for (QStringView in : {QStringView(u"nnen"), QStringView(u"n")})
        if (startsWithExact(ending.sliced(1), in) && (ending.size() == in.size() + 1 || !ending[in.size() + 1].isLetterOrNumber()))
            return mark + 1 + in.size();
    return 0;
}

}  // namespace

LabelMatch matchLabel(QStringView piece)
{
    if (piece.isEmpty())
        return {};
    const char16_t second = piece.size() >= 2 ? foldCase(piece[1].unicode()) : 0;
    for (const BucketEntry& entry : labelsStartingLike(piece.front(), second)) {
        if (entry.second != 0 && entry.second != second)
            continue;
        const Label& label = *entry.label;
        const qsizetype n = label.text.size();
        if (piece.size() < n)
            continue;
        // One-letter labels only in capitals, so "e" or "m" of a sentence is never one.
        if (n <= 2 ? !startsWithExact(piece, label.text) : !startsWithNoCase(piece, label.text))
            continue;
        QStringView rest = piece.sliced(n);
        const bool endsWord = !label.text.back().isLetter();
        if (!endsWord && !rest.isEmpty() && (rest.front() == u':' || rest.front() == u'*' || rest.front() == u'_'
                                            || rest.front() == u'/' || rest.front() == u'I'))
            rest = rest.sliced(genderEndingLength(rest));
        if (!rest.isEmpty() && !endsWord && rest.front().isLetterOrNumber())
            continue;
        // "Vorname*:", the star of a required field right behind its label.
        if (!rest.isEmpty() && !endsWord && rest.front() != u':' && !isBlank(rest.front()) && rest.front() != u'.'
            && rest.front() != u'*')
            continue;
        // "www.firma.de", "www.4sigma.de" are addresses, not the label "www" before one.
        if (!endsWord && rest.size() > 1 && rest.front() == u'.' && rest[1].isLetterOrNumber())
            continue;
        rest = trimBlanks(rest);
        // "Adresse (dienstlich):", a mail program's qualifier between label and colon.
        if (rest.startsWith(u'(')) {
            const qsizetype close = rest.indexOf(u')');
            // "Fax (Arbeit)" alone above its number.
            const QStringView behind = trimBlanks(rest.sliced(close + 1));
            if (close > 0 && close < 24 && (behind.startsWith(u':') || behind.isEmpty()))
                rest = behind;
        }
        // "Firma *:", the star of a required field.
        while (rest.startsWith(u'*'))
            rest = trimBlanks(rest.sliced(1));
        // "Firma / Organisation:": two labels for one field.
        if (rest.startsWith(u'/') && rest.size() > 2) {
            const LabelMatch second = matchLabel(trimBlanks(rest.sliced(1)));
            if (second.hint != Hint::None && second.colon)
                return {label.hint, second.value, false, false, true};
        }
        // "Ihr Ansprechpartner vor Ort: Frau Muster": small words between the label and its colon.
        if (!label.needsColon && !rest.isEmpty() && rest.front().isLower()) {
            const qsizetype colonAt = indexOfExact(rest, u": ");
            if (colonAt > 0 && colonAt <= 24 && !rest.first(colonAt).contains(u'.'))
                rest = rest.sliced(colonAt);
        }
        // "Ansprechpartnerin ist Frau Muster": the verb stands where a colon would.
        const bool copula = startsWithExact(rest, u"ist ") && n > 3;
        if (copula)
            rest = trimBlanks(rest.sliced(4));
        const bool colon = copula || rest.startsWith(u':');
        if (label.needsColon && !colon)
            continue;
        while (!rest.isEmpty() && (rest.front() == u':' || rest.front() == u'.' || isBlank(rest.front())))
            rest = rest.sliced(1);
        return {label.hint, rest, label.loose || (!colon && n <= 2), label.loose, colon};
    }
    return {};
}

Hint wholeLabel(QStringView piece)
{
    piece = trimBlanks(piece);
    while (piece.endsWith(u':') || piece.endsWith(u'*'))
        piece = trimBlanks(piece.chopped(1));
    if (piece.size() < 2)
        return Hint::None;
    const char16_t second = foldCase(piece[1].unicode());
    for (const BucketEntry& entry : labelsStartingLike(piece.front(), second))
        if ((entry.second == 0 || entry.second == second) && !entry.label->loose && equalsNoCase(piece, entry.label->text))
            return entry.label->hint;
    return Hint::None;
}

}  // namespace kolvara::extended
