#include "recognition/extended/CaptureLines.h"

#include "recognition/TextOps.h"
#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/WrappedText.h"

#include <QStringList>

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kolvara::extended {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Emoji, their joiners and pictographs ("☰", "☎", "✓", a map's "⌖") become blanks, and so
// do no-break and thin spaces, so labels and greetings read as typed. Rating
// stars stay: they mark a rating.
bool isPictographOrOddBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0xA0)
        return false;
    return u == 0xA0 || u == 0x202F || (u >= 0x2007 && u <= 0x200A) || c.isSurrogate() || u == 0xFE0F
        || u == 0x200D || (u >= 0x2600 && u <= 0x27BF && u != 0x2605 && u != 0x2606) || (u >= 0x2300 && u <= 0x23FF);
}

// Where the first character beyond ASCII and its controls stands (the size
// when none does), eight at a time: most lines hold none or few.
qsizetype firstBeyondControls(QStringView t)
{
    const char16_t* const p = t.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i last = _mm_set1_epi16(short(0x9F));
    for (; i + 8 <= t.size(); i += 8) {
        const __m128i above = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), last);
        if (const int mask = ~_mm_movemask_epi8(_mm_cmpeq_epi16(above, _mm_setzero_si128())) & 0xFFFF)
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    while (i < t.size() && p[i] < 0xA0)
        ++i;
    return i;
}

bool holdsPictographOrOddBlank(QStringView t)
{
    const QStringView rest = t.sliced(firstBeyondControls(t));
    return std::any_of(rest.begin(), rest.end(), isPictographOrOddBlank);
}

QString withoutPictographs(const QString& line)
{
    QString out;
    out.reserve(line.size() + 4);
    for (qsizetype i = 0; i < line.size(); ++i) {
        // "📠 030 123457": the fax machine names the number.
        if (line[i].unicode() == 0xD83D && i + 1 < line.size() && line[i + 1].unicode() == 0xDCE0) {
            out += QStringLiteral(" Fax ");
            ++i;
            continue;
        }
        out += isPictographOrOddBlank(line[i]) ? QChar(u' ') : line[i];
    }
    return out;
}

// "© 2023 Musterbau GmbH", "Copyright 2024 Musterbau GmbH": the firm without its copyright sign and year.
QStringView withoutCopyright(QStringView t)
{
    if (t.isEmpty() || (t.front() != QChar(0x00A9) && t.front() != u'C' && t.front() != u'('))
        return t;
    static const QStringView signs[] = {u"Copyright ©", u"Copyright", u"©", u"(c)", u"(C)"};
    for (QStringView sign : signs) {
        if (!startsWithExact(t, sign))
            continue;
        t = trimBlanks(t.sliced(sign.size()));
        qsizetype i = 0;
        while (i < t.size() && (t[i].isDigit() || t[i] == u'-' || t[i] == QChar(0x2013) || isBlank(t[i])))
            ++i;
        return t.sliced(i);
    }
    return t;
}

// "Kathi, 17:17: " in front of a chat message.
QStringView withoutSenderAndTime(QStringView t)
{
    const qsizetype comma = indexOfChar(t, u',');
    if (comma <= 0 || comma > 30 || hasDigit(t.first(comma)) || comma + 7 > t.size() || !isBlank(t[comma + 1]))
        return t;
    qsizetype i = comma + 2;
    const qsizetype start = i;
    while (i < t.size() && (isAsciiDigit(t[i]) || t[i] == u':'))
        ++i;
    if (i - start < 4 || i - start > 8 || t[i - 1] != u':' || indexOfChar(t.sliced(start, i - start - 1), u':') < 0)
        return t;
    return trimBlanks(t.sliced(i));
}

// "14:17 Mia: ", "9:03 Lukas K.: ", as a chat window writes the time and the sender.
QStringView withoutTimedSender(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && i < 2 && isAsciiDigit(t[i]))
        ++i;
    if (i == 0 || i + 4 >= t.size() || t[i] != u':' || !isAsciiDigit(t[i + 1]) || !isAsciiDigit(t[i + 2]) || !isBlank(t[i + 3]))
        return t;
    const QStringView rest = t.sliced(i + 4);
    // "14:18 Mia: 👍" ends at the colon once its pictograph is gone; "14:17 Jan:, Tel. …" goes on after a comma.
    qsizetype colon = indexOfChar(rest.first(std::min<qsizetype>(rest.size(), 31)), u':');
    const bool ends = colon > 0 && (colon + 1 == rest.size() || isBlank(rest[colon + 1]) || rest[colon + 1] == u',');
    // "10:00 Uhr: Empfang" is a time of day, no sender.
    if (!ends || hasDigit(rest.first(colon)) || startsWithExact(rest, u"Uhr"))
        return t;
    QStringView message = rest.sliced(colon + 1);
    if (message.startsWith(u','))
        message = message.sliced(1);
    return trimBlanks(message);
}

// "03.05.24, 19:16 - Anja: ", as a phone's chat export writes date, time and sender; else a chat
// window's time and sender alone.
QStringView withoutDatedSender(QStringView t)
{
    const qsizetype dash = indexOfExact(t, u" - ");
    if (dash < 8 || dash > 20 || indexOfChar(t.first(dash), u':') < 0)
        return withoutTimedSender(t);
    for (QChar c : t.first(dash))
        if (!isAsciiDigit(c) && c != u'.' && c != u',' && c != u':' && c != u'/' && !isBlank(c))
            return withoutTimedSender(t);
    const QStringView rest = t.sliced(dash + 3);
    const qsizetype colon = indexOfExact(rest, u": ");
    return colon > 0 && colon <= 30 && !hasDigit(rest.first(colon)) ? trimBlanks(rest.sliced(colon + 1))
                                                                   : withoutTimedSender(t);
}

// "[11:40] Jan: " and "[03.04.25, 11:40] Jan Berg: " in front of a chat message.
QStringView withoutChatPrefix(QStringView t)
{
    if (!t.isEmpty() && isAsciiDigit(t.front()))
        return withoutDatedSender(t);
    if (!t.startsWith(u'['))
        return withoutSenderAndTime(t);
    const qsizetype close = indexOfChar(t, u']');
    if (close < 0 || close > 30 || !hasDigit(t.first(close)))
        return t;
    t = trimBlanks(t.sliced(close + 1));
    const qsizetype colon = indexOfChar(t, u':');
    if (colon > 0 && colon <= 30 && !hasDigit(t.first(colon)) && colon + 1 < t.size() && isBlank(t[colon + 1]))
        t = trimBlanks(t.sliced(colon + 1));
    return t;
}

// "★★★★☆ Bewertung von Karin S.: Bin zur …", "4,2 (57 Rezensionen) Rezension von Uwe: …": the rating and
// the reviewer a review's text starts with.
QStringView withoutReviewer(QStringView t)
{
    // The rating's digit or star, or the word itself, comes first.
    const char16_t first = t.front().unicode();
    if (!((first >= u'0' && first <= u'9') || first == 0x2605 || first == 0x2606 || first == u'B' || first == u'R'))
        return t;
    const QStringView head = t.first(std::min<qsizetype>(t.size(), 48));
    qsizetype by = indexOfExact(head, u"Bewertung von ");
    if (by < 0)
        by = indexOfExact(head, u"Rezension von ");
    if (by < 0)
        return t;
    const qsizetype colon = indexOfExact(t.sliced(by), u": ");
    return colon > 0 && colon <= 40 ? trimBlanks(t.sliced(by + colon + 2)) : t;
}

// "11. Musterkasse AG", "3) Bäckerei Korn": the running number of a list
// of results. "1. FC Musterstadt" keeps its number, which is part of the name.
QStringView withoutListNumber(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && i < 3 && isAsciiDigit(t[i]))
        ++i;
    if (i == 0 || i + 2 >= t.size())
        return t;
    // "13 CSL-Computer GmbH", "7 Kreispolizeibehörde Lippe": a directory's number without its dot, before a
    // firm with a legal form or a name whose first word is long ("5 Sterne", "12 Monate" are counts).
    if (isBlank(t[i])) {
        const QStringView rest = trimBlanks(t.sliced(i + 1));
        QStringView first[1];
        splitWords(rest, first, 1);
        // (A tab makes the number a table's cell.)
        const bool name = hasLegalForm(rest) ? !hasDigit(rest)
                                             : t[i] == u' ' && startsUpper(first[0]) && letterCount(first[0]) >= 9;
        return name ? rest : t;
    }
    if ((t[i] != u'.' && t[i] != u')') || !isBlank(t[i + 1]))
        return t;
    const QStringView rest = trimBlanks(t.sliced(i + 1));
    QStringView first[2];
    const int words = splitWords(rest, first, 2);
    const QStringView w = first[0];
    // "1. FC Musterstadt", "2. TSV Musterdorf": a sports club's number belongs to its name.
    static const QStringView clubs[] = {u"FC", u"FSV", u"SC", u"SV", u"TSV", u"VfB", u"VfL", u"VfR", u"SSV", u"BSC",
                                        u"TuS", u"SpVgg", u"FFC", u"TSG", u"SG", u"ESV", u"PSV", u"MSV", u"BV", u"TV",
                                        u"TC", u"HC", u"EHC", u"SSC", u"KSC", u"HSV", u"RSC", u"ASV", u"BSV"};
    // "8. Mai Straße 47", "17. Juni Platz 3": a street named after a date.
    static const QStringView months[] = {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli",
                                         u"August", u"September", u"Oktober", u"November", u"Dezember"};
    // "6. mhplus Betriebskrankenkasse": a firm that writes its name in small letters.
    if ((!startsUpper(rest) && words < 2) || equalsAny(w, clubs) || equalsAny(w, months) || letterCount(rest) < 3)
        return t;
    return rest;
}

// "Klar: Musterbau GmbH, …", "Moment… Musterbau GmbH": the small word a chat message starts with
// before the address it passes on.
QStringView withoutFillerWord(QStringView t)
{
    // "(red) Musterbau GmbH …", "(dpa) …": the mark of who wrote a news item.
    if (t.startsWith(u'(') && t.size() > 4 && t[1].isLower()) {
        const qsizetype close = indexOfExact(t, u") ");
        if (close > 1 && close <= 6)
            return trimBlanks(t.sliced(close + 1));
    }
    qsizetype i = 0;
    while (i < t.size() && i < 8 && t[i].isLetter())
        ++i;
    if (i < 2 || i + 2 >= t.size())
        return t;
    const QStringView rest = t.sliced(i);
    const qsizetype mark = startsWithExact(rest, u"...") ? 3 : indexOfChar(u":,!\u2026", rest.front().unicode()) >= 0 ? 1 : 0;
    if (mark == 0 || mark >= rest.size() || !isBlank(rest[mark]))
        return t;
    const QStringView word = t.first(i);
    const bool filler = std::any_of(fillerWords().begin(), fillerWords().end(),
                                    [&](QStringView f) { return equalsNoCase(word, f); });
    const QStringView after = trimBlanks(rest.sliced(mark));
    // "Moment… heinekingmedia GmbH, …": a firm that writes its name in small letters.
    const auto smallFirm = [after] {
        const qsizetype comma = indexOfChar(after, u',');
        return comma > 0 && hasLegalForm(after.first(comma));
    };
    return filler && (startsUpper(after) || smallFirm()) ? after : t;
}

// How far into a line the reference to a law is looked for.
constexpr qsizetype legalReferenceReach = 160;

// A word of a law's reference after its paragraph: "Abs.", "2", "27a", "a", "Satz".
bool isParagraphPart(QStringView w)
{
    static const QStringView parts[] = {u"Abs.", u"Abs", u"Absatz", u"Satz", u"S.", u"Nr.", u"Ziff.", u"lit.", u"Z"};
    if (!w.isEmpty() && isAsciiDigit(w.front()))
        return w.size() <= 4 && std::all_of(w.begin(), w.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return (w.size() == 1 && w.front().isLower()) || equalsAny(w, parts);
}

// "Angaben gemäß § 5 TMG: Musterbau GmbH …", "12.03.2024 — Offenlegung gemäß § 25 MedienG Musterbau
// GmbH …": the reference to the law that asks for an imprint, with the words before it, says
// nothing of the firm. A line of nothing else is left out; one that goes on keeps what follows.
// Returns false when the whole line is to be left out.
bool cutLegalReference(QStringView& t)
{
    const qsizetype sign = t.first(std::min<qsizetype>(t.size(), legalReferenceReach)).lastIndexOf(u'\u00A7');
    if (sign < 0 || noiseWords().occursIn(t.first(sign)))
        return true;
    QStringView words[12];
    const int n = splitWords(t.sliced(sign + 1), words, 12);
    int k = 0;
    while (k < n && (words[k] == u"\u00A7" || isParagraphPart(words[k])))
        ++k;
    // The law's name: "TMG", "MedienG", "E-Commerce-Gesetz", "DDG:".
    if (k == 0 || k == n || !startsUpper(words[k]) || hasDigit(words[k]))
        return true;
    const QStringView after = trimBlanks(t.sliced(words[k].data() + words[k].size() - t.data()));
    const QStringView rest = after.startsWith(u':') ? trimBlanks(after.sliced(1)) : after;
    if (rest.isEmpty())
        return false;
    QStringView first[1];
    splitWords(rest, first, 1);
    if (!startsUpper(rest) || hasDigit(first[0]))
        return true;
    t = rest;
    return true;
}

// Whether the text holds two words of a sentence ("… feiert ihr Jubiläum").
bool goesOnAsSentence(QStringView t)
{
    QStringView words[12];
    const int n = splitWords(t, words, 12);
    return std::count_if(words, words + n, [](QStringView w) { return isSentenceWord(w); }) >= 2;
}

// "Braunschweig, 15. Dez. 2026 – Die …", "MÜNCHEN – Die …", "WIEN. Wer Fragen hat …": the place and
// date a news item or press release starts with; the text from where its sentence starts.
QStringView withoutDateline(QStringView t)
{
    if (t.size() < 20 || !t.front().isLetterOrNumber())
        return t;
    // "28. Feb. 2020. Die Musterbau GmbH …" ("Aug. 2019. …" once a list's number is cut): the date of a
    // press release before its first sentence, its year before the full stop.
    // The first full stop among the first 24 characters, where both readings below begin.
    const qsizetype firstStop = indexOfExact(t.first(std::min<qsizetype>(t.size(), 24)), u". ");
    const QStringView start = t.first(20);
    for (qsizetype year = firstStop + 2 <= start.size() ? firstStop : -1; year > 0; year = indexOfExact(start, u". ", year + 2))
        if (year >= 4 && isAsciiDigit(t[year - 1]) && isAsciiDigit(t[year - 4]) && year + 2 < t.size()
            && t[year + 2].isUpper() && goesOnAsSentence(t.sliced(year + 2)))
            return t.sliced(year + 2);
    if (!t.front().isUpper())
        return t;
    const QStringView head = t.first(std::min<qsizetype>(t.size(), 44));
    qsizetype dash = indexOfExact(head, u" \u2013 ");
    if (dash < 0)
        dash = indexOfExact(head, u" - ");
    if (dash > 0) {
        const QStringView place = head.first(dash);
        const bool dated = place.size() > 4 && isAsciiDigit(place.back()) && isAsciiDigit(place[place.size() - 4])
            && indexOfExact(place, u", ") > 0;
        const bool capitals = std::none_of(place.begin(), place.end(), [](QChar c) { return c.isLower(); })
            && letterCount(place) >= 3 && !dated;
        if ((dated || capitals) && goesOnAsSentence(t.sliced(dash + 3)))
            return trimBlanks(t.sliced(dash + 3));
    }
    // "Wien. Wer Fragen hat, …": a word alone before the full stop.
    const qsizetype stop = firstStop;
    if (stop >= 4 && indexOfChar(t.first(stop), u' ') < 0
        && std::all_of(t.begin(), t.begin() + stop, [](QChar c) { return c.isLetter(); }) && t[stop + 2].isUpper()
        && goesOnAsSentence(t.sliced(stop + 2)))
        return t.sliced(stop + 2);
    return t;
}

// "12.03.2024 — Musterbau GmbH …", "vor 3 Tagen — …": the date a search hit puts before its
// text; "Impressum Musterbau GmbH …", the heading a page's text starts with.
QStringView withoutHitDateOrHeading(QStringView t)
{
    // The first " — " among the first 36 characters, found by its dash, which few lines hold.
    const QStringView head = t.first(std::min<qsizetype>(t.size(), 36));
    qsizetype dash = -1;
    for (qsizetype k = indexOfChar(head, 0x2014); k >= 0 && dash < 0;) {
        if (k > 0 && k + 1 < head.size() && head[k - 1] == u' ' && head[k + 1] == u' ')
            dash = k - 1;
        const qsizetype next = indexOfChar(head.sliced(k + 1), 0x2014);
        k = next < 0 ? -1 : k + 1 + next;
    }
    if (dash > 0 && dash <= 32 && (hasDigit(t.first(dash)) || startsWithExact(t, u"vor ")))
        return trimBlanks(t.sliced(dash + 3));
    static const QStringView headings[] = {u"Impressum ", u"IMPRESSUM "};
    for (QStringView heading : headings)
        if (startsWithExact(t, heading) && t.size() > heading.size() + 1 && t[heading.size()].isUpper())
            return t.sliced(heading.size());
    return t;
}

// "Ungefähr 1.230 Ergebnisse (0,41 Sekunden)", "Etwa 12 Treffer": how many hits a search found, above its first
// hit: a number, at most one word before it, a heading's word behind it and at most a bracket after that.
bool isResultCount(QStringView t)
{
    if (t.size() > 60 || !hasDigit(t))
        return false;
    QStringView words[4];
    const int n = splitWords(t, words, 4);
    const int number = n > 1 && isAsciiDigit(words[0].front()) ? 0 : 1;
    if (number + 1 >= n || !std::all_of(words[number].begin(), words[number].end(),
                                        [](QChar c) { return isAsciiDigit(c) || c == u'.' || c == u','; }))
        return false;
    const QStringView count = words[number + 1];
    if (!count.front().isUpper() || !isHeadingWord(count))
        return false;
    const QStringView rest = trimBlanks(t.sliced(count.data() + count.size() - t.data()));
    // "1639 Bewertungen" alone is a rating's count, which stays a line of noise.
    const bool timed = !rest.isEmpty() && rest.front() == u'(' && rest.back() == u')';
    return (rest.isEmpty() && number == 1) || timed;
}

// "Pflichtfeld", "* Pflichtfelder", "(required)": a form's hint between a label and its value.
// "… 1100 Wien.[3]": an encyclopaedia's footnote marks at the end of a sentence.
QStringView withoutFootnoteMarks(QStringView t)
{
    while (t.size() > 3 && t.back() == u']') {
        qsizetype open = t.size() - 2;
        while (open > 0 && isAsciiDigit(t[open]))
            --open;
        if (t[open] != u'[' || open == t.size() - 2)
            break;
        t = trimBlanks(t.first(open));
    }
    return t;
}

bool isRequiredFieldHint(QStringView t)
{
    if (t.size() > 24 || t.isEmpty() || !(t.front() == u'*' || t.front() == u'(' || t.front() == u'P' || t.front() == u'r'))
        return false;
    while (!t.isEmpty() && (t.front() == u'*' || t.front() == u'(' || isBlank(t.front())))
        t = t.sliced(1);
    while (!t.isEmpty() && (t.back() == u'*' || t.back() == u')' || isBlank(t.back())))
        t.chop(1);
    static const QStringView hints[] = {u"Pflichtfeld", u"Pflichtfelder", u"Pflichtangabe", u"required", u"Required"};
    return equalsAny(t, hints);
}

// "Miriam K., 07:46", "Du  07:48": who wrote a chat message, and when.
bool isChatSender(QStringView t)
{
    if (t.size() < 5 || t.size() > 40)
        return false;
    // "Jan Becker  7:56": an hour of one digit after a blank.
    const qsizetype width = isBlank(t[t.size() - 5]) ? 4 : 5;
    const QStringView time = t.last(width);
    const bool clock = isAsciiDigit(time[0]) && (width == 4 || isAsciiDigit(time[1])) && time[width - 3] == u':'
        && isAsciiDigit(time[width - 2]) && isAsciiDigit(time[width - 1]);
    if (!clock || (t.size() > 5 && isAsciiDigit(t[t.size() - 6])))
        return false;
    QStringView words[6];
    return splitWords(t.chopped(width), words, 6) <= 4;
}

// "Jörg Leitner (Er/Ihm)": the pronouns a profile shows after the name.
QStringView withoutPronouns(QStringView t)
{
    if (!t.endsWith(u')'))
        return t;
    const qsizetype open = t.lastIndexOf(u'(');
    if (open <= 0 || t.size() - open > 14 || !t.sliced(open).contains(u'/') || hasDigit(t.sliced(open)))
        return t;
    return trimBlanks(t.first(open));
}

// A search hit's title: "Musterbau GmbH: Adresse, Öffnungszeiten", "Kontakt | Musterbau GmbH",
// "Musterbau GmbH – Adresse & Telefon" name the firm without the words around it.
QStringView withoutTitleWords(QStringView t)
{
    // The first and the last " – ", " - ", " | " or ": ", found in one pass.
    qsizetype first = -1, last = -1, firstWidth = 0, lastWidth = 0;
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
#if defined(__SSE2__)
        // The marks are few: the characters between them are passed over eight at a time.
        for (const char16_t* const p = t.utf16(); i + 8 <= t.size(); i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i marks = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u':')), _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'-'))),
                _mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(0x2013)), _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'|'))));
            if (const int mask = _mm_movemask_epi8(marks)) {
                i += __builtin_ctz(unsigned(mask)) / 2;
                break;
            }
        }
        if (i + 1 >= t.size())
            break;
#endif
        const char16_t c = t[i].unicode();
        qsizetype width = 0;
        if (c == u':' && isBlank(t[i + 1]))
            width = 2;
        else if ((c == u'-' || c == 0x2013 || c == u'|') && isBlank(t[i - 1]) && isBlank(t[i + 1]))
            width = 3;
        if (width == 0)
            continue;
        const qsizetype at = width == 3 ? i - 1 : i;
        if (first < 0 && width == 3) {
            first = at;
            firstWidth = width;
        }
        last = at;
        lastWidth = width;
    }
    // Title words are few and hold no number.
    auto titleWords = [](QStringView words) { return words.size() <= 40 && !hasDigit(words) && isHeadingText(words); };
    if (last > 0 && titleWords(t.sliced(last + lastWidth)))
        return trimBlanks(t.first(last));
    // "Telefon 030 - 12345" is a labelled number, no title.
    if (first > 0 && titleWords(t.first(first)) && matchLabel(t).hint == Hint::None)
        return trimBlanks(t.sliced(first + firstWidth));
    return t;
}

// "So finden Sie Musterbau GmbH", "Kontakt und Anfahrt Musterbau GmbH": a search hit's title that puts
// three words of a heading or more, one of them small, before the firm's name ("An der Kirche 1" is a street).
QStringView withoutTitleLeadIn(QStringView t)
{
    // Most titles fail on their first word, which is tried alone first.
    const qsizetype blank = indexOfChar(t, u' ');
    if (blank <= 0 || !isHeadingWord(t.first(blank)))
        return t;
    QStringView words[6];
    const int n = splitWords(t, words, 6);
    int lead = 0;
    bool small = false;
    while (lead < n - 1 && isHeadingWord(words[lead])) {
        small = small || words[lead].front().isLower();
        ++lead;
    }
    if (lead < 3 || !small)
        return t;
    const QStringView rest = trimBlanks(t.sliced(words[lead].data() - t.data()));
    if (indexOfChar(rest, u':') >= 0 || hasStreetShape(t))
        return t;
    const bool name = (startsUpper(rest) && indexOfChar(rest, u' ') > 0) || hasLegalForm(rest);
    return name && !isHeadingText(rest) && !hasDigit(rest.first(std::min<qsizetype>(rest.size(), 3))) ? rest : t;
}

// "Musterbau GmbH Erfahrungen", "Musterbau GmbH Erfahrungen & Bewertungen": a review page's title, the firm's
// name before the words about its reviews.
QStringView withoutReviewTitle(QStringView t)
{
    QStringView words[16];
    int n = splitWords(t, words, 16);
    const int all = n;
    while (n > 1 && (isReviewTitleWord(words[n - 1]) || (n < all && (words[n - 1] == u"&" || words[n - 1] == u"und"))))
        --n;
    // ("4,8 ★ · 1908 Rezensionen" counts the reviews, no name before them.)
    if (n == all || !isReviewTitleWord(words[n]) || !t.front().isLetter())
        return t;
    return trimBlanks(t.first(words[n].data() - t.data()));
}

QChar cellSeparator(const QString& line)
{
    if (indexOfChar(line, u'\t') >= 0)
        return u'\t';
    if (indexOfChar(line, u';') >= 0 && std::count(line.begin(), line.end(), u';') >= 2)
        return u';';
    // "Musterbau GmbH","Hauptstraße 5","10117 Berlin": commas between quoted cells.
    if (line.startsWith(u'"') && line.count(QStringLiteral("\",\"")) >= 2)
        return u',';
    // "Musterbau GmbH,Hauptstraße 5,10117,Berlin": commas without a blank behind them, as
    // running text never writes three of them.
    int tight = 0;
    for (qsizetype i = indexOfChar(line, u','); i >= 0 && i + 1 < line.size() && tight < 3; i = line.indexOf(u',', i + 1))
        tight += isBlank(line[i + 1]) ? 0 : 1;
    return tight >= 3 ? QChar(u',') : QChar();
}

// The cells of a row; a separator inside quotes belongs to its cell.
QStringList cellsOf(const QString& line, QChar separator)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            cells << trimBlanks(std::exchange(cell, QString())).toString();
        else
            cell += c;
    }
    cells << trimBlanks(cell).toString();
    return cells;
}

// A header row names the field of each cell: most of its cells are labels.
bool isHeaderRow(const QStringList& cells)
{
    // "Position:<Tab>Geschäftsführer": a labelled value, whatever the value's words.
    if (cells.size() == 2 && cells.front().endsWith(u':'))
        return false;
    int labels = 0;
    for (const QString& cell : cells)
        labels += wholeLabel(cell) != Hint::None ? 1 : 0;
    return labels >= 2 && labels * 2 >= int(cells.size());
}

// The header as its cells are to be read: a leading running number ("ID",
// "Nr.") names no field, and "Name" is the firm's where no column is
// labelled as the firm.
QStringList headerLabels(const QStringList& cells)
{
    QStringList header = cells;
    static const QStringView counters[] = {u"ID", u"Nr.", u"Nr", u"#", u"Lfd. Nr.", u"lfd. Nr."};
    if (!header.isEmpty() && equalsAny(trimBlanks(header.front()), counters))
        header.front() = QStringLiteral("#");
    const bool firmColumn = std::any_of(header.begin(), header.end(), [](const QString& h) {
        return wholeLabel(h) == Hint::Company;
    });
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (!equalsNoCase(trimBlanks(header[i]), u"Name"))
            continue;
        // "Vorname<Tab>Name": the name beside the given name is the family name.
        if (i > 0 && wholeLabel(header[i - 1]) == Hint::FirstName)
            header[i] = QStringLiteral("Nachname");
        else if (!firmColumn)
            header[i] = QStringLiteral("Firma");
    }
    return header;
}

void addRow(std::vector<SourceLine>& out, const QStringList& cells, const QStringList& header, int line)
{
    for (qsizetype j = 0; j < cells.size(); ++j) {
        if (cells[j].isEmpty() || header.value(j) == u"#")
            continue;
        const QString& label = header.value(j);
        const bool labelled = wholeLabel(label) != Hint::None;
        out.push_back({labelled ? label + QStringLiteral(": ") + cells[j] : cells[j], line});
    }
}

// "… 20457 Hamburg Tel:⏎(040) 123456", "… 4400 Steyr Fax⏎0732 …": a text wrapped right behind a number's
// label; the label goes down to the number it names.
void moveTrailingNumberLabels(std::vector<SourceLine>& out)
{
    for (std::size_t k = 0; k + 1 < out.size(); ++k) {
        const QString& next = out[k + 1].text;
        if (next.isEmpty() || !(isAsciiDigit(next.front()) || next.front() == u'(' || next.front() == u'+'))
            continue;
        QString& text = out[k].text;
        const qsizetype blank = text.lastIndexOf(u' ');
        if (blank <= 0)
            continue;
        const QStringView label = QStringView(text).sliced(blank + 1);
        const Hint hint = wholeLabel(label);
        if (hint != Hint::Phone && hint != Hint::Fax && hint != Hint::Mobile)
            continue;
        out[k + 1].text = label.toString() + u' ' + next;
        text.truncate(blank);
    }
}

}  // namespace

std::vector<SourceLine> prepareLines(const LineList& lines)
{
    std::vector<SourceLine> out;
    out.reserve(std::size_t(lines.count()));
    QStringList header;
    QChar headerSeparator;
    bool chat = false;
    for (int i = 0; i < lines.count(); ++i) {
        const QString& raw = lines.lines()[i];
        QString line = indexOfChar(raw, u'<') >= 0 ? text::removeTags(raw) : raw;
        if (holdsPictographOrOddBlank(line))
            line = withoutPictographs(line);
        QStringView t = withoutChatPrefix(withoutCopyright(trimBlanks(line)));
        // Under a header whose first column counts the rows, the row's number is that column's cell.
        const bool countedRow = !header.isEmpty() && header.front() == u"#" && indexOfChar(t, headerSeparator.unicode()) > 0;
        t = withoutPronouns(countedRow ? t : withoutListNumber(t));
        if (!t.isEmpty() && !t.front().isLower())
            t = withoutReviewer(t);
        if (!t.isEmpty() && (t.front().isLetter() || t.front() == u'('))
            t = withoutFillerWord(t);
        t = withoutDateline(withoutHitDateOrHeading(withoutFootnoteMarks(t)));
        if (indexOfChar(t.first(std::min<qsizetype>(t.size(), legalReferenceReach)), u'\u00A7') >= 0 && !cutLegalReference(t))
            continue;
        // "☎: 030 123456" once its pictograph is gone; "- Musterbau GmbH", a list's dash; "» Musterbau GmbH",
        // "▶ Musterbau GmbH", the mark a signature sets before the firm's name.
        // "* +43 662 85830 *": a directory's marks on both sides of the number.
        const bool listDash = t.size() > 2 && isListBullet(t[0]) && t[1] == u' '
            && (t[2].isLetterOrNumber() || (t[0] == u'*' && (t[2] == u'+' || t[2] == u'(')));
        if (listDash || t.startsWith(u':'))
            t = trimBlanks(t.sliced(1));
        if (t.size() > 2 && t.back() == u'*' && isBlank(t[t.size() - 2]))
            t = trimBlanks(t.chopped(1));
        // A search hit's title stands at the top.
        if (out.size() < 3)
            t = withoutReviewTitle(withoutTitleLeadIn(withoutTitleWords(t)));
        if (!t.isEmpty() && isChatSender(t)) {
            chat = chat || !hasDigit(t.first(t.size() - 5));
            continue;
        }
        if (t.isEmpty() || isRequiredFieldHint(t) || (out.empty() && isResultCount(t)))
            continue;
        // The line itself where nothing was cut from it: shared, not copied.
        const QString text = t.data() == line.constData() && t.size() == line.size() ? line : t.toString();
        const QChar separator = cellSeparator(text);
        if (separator.isNull()) {
            out.push_back({text, i});
            continue;
        }
        const QStringList cells = cellsOf(text, separator);
        if (isHeaderRow(cells)) {
            header = headerLabels(cells);
            headerSeparator = separator;
            continue;
        }
        if (!header.isEmpty() && separator == headerSeparator && cells.size() >= 2) {
            addRow(out, cells, header, i);
            continue;
        }
        // A row of a table without its header: its cells as a tab-separated line.
        out.push_back({separator != u'\t' && cells.size() >= 3 ? cells.join(u'\t') : text, i});
    }
    moveTrailingNumberLabels(out);
    // A chat's messages stand as they were typed, each line a message of its own; none was wrapped.
    if (!chat)
        joinWrappedLines(out, lines);
    return out;
}

}  // namespace kolvara::extended
