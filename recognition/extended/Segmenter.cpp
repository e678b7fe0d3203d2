#include "recognition/extended/Segmenter.h"

#include "recognition/extended/CaptureLines.h"
#include "recognition/extended/FormJoins.h"
#include "recognition/extended/VCard.h"
#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/RunOnText.h"
#include "recognition/extended/SenderLine.h"
#include "recognition/extended/TableRows.h"
#include "recognition/extended/TextShapes.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kolvara::extended {

namespace {

struct Segment {
    QStringView text;
    QChar separator;  // the comma, dash or " | " that cut it from the one before; null after other separators
};

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool isAsciiLetterOrDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || ((u | 0x20) >= u'a' && (u | 0x20) <= u'z');
}

bool isHardSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\t' || u == u'|' || u == 0x00B7 || u == 0x2022 || u == 0x2027 || u == 0x22C5 || u == 0x25CF;
}

// "0711 - 123456": the dash is inside a number when only digits follow it.
bool onlyDigitsFollow(QStringView rest)
{
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        // "… 7050. Öffnungszeiten", "… 7050 ... Öffnungszeiten": a sentence's end or a snippet's cut.
        const bool fullStop = (c == u'.' && (i + 1 == rest.size() || isBlank(rest[i + 1]) || rest[i + 1] == u'.'))
            || c == QChar(0x2026);
        // "0463 - 577880 – Telefax …": a dash between blanks behind the digits is the line's next separator;
        // "Fax: 05322 - 54692; Mail: …": a semicolon ends the number as a comma does.
        const bool dashAhead = isBlank(c) && i + 2 < rest.size() && (rest[i + 1] == u'-' || rest[i + 1] == QChar(0x2013))
            && isBlank(rest[i + 2]);
        if (isHardSeparator(c) || c == u',' || c == u';' || c == u'(' || c == u')' || fullStop || dashAhead
            || (isBlank(c) && i + 1 < rest.size() && isBlank(rest[i + 1])))
            break;
        // "5 – 7/2/19": an Austrian number with stair and door; "0316 - 6074443-25", "0228 - 84-911441": a number's
        // extension after a hyphen.
        const bool extension = c == u'-' && i > 0 && isAsciiDigit(rest[i - 1]) && i + 1 < rest.size() && isAsciiDigit(rest[i + 1]);
        if (!isAsciiDigit(c) && !isBlank(c) && c != u'/' && !extension)
            return false;
    }
    return true;
}

bool isLowerAsciiLetter(QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; }

// "14 a – c": a range of house number letters. `blank` is where the blank before the dash is,
// `after` the first character after the dash and its blank.
bool letterRangeAround(QStringView t, qsizetype blank, qsizetype after)
{
    if (blank < 2 || after >= t.size() || !isLowerAsciiLetter(t[blank - 1]) || !isLowerAsciiLetter(t[after]))
        return false;
    const qsizetype beforeLetter = isBlank(t[blank - 2]) && blank >= 3 ? blank - 3 : blank - 2;
    const bool endAfter = after + 1 == t.size() || !t[after + 1].isLetterOrNumber();
    return isAsciiDigit(t[beforeLetter]) && endAfter;
}

// "D - 12345": a country's letters before the dash belong to the postcode.
bool countryPrefixBefore(QStringView t, qsizetype blank)
{
    qsizetype b = blank;
    while (b > 0 && blank - b < 3 && t[b - 1].unicode() >= u'A' && t[b - 1].unicode() <= u'Z')
        --b;
    const bool alone = b == 0 || isBlank(t[b - 1]) || t[b - 1] == u',';
    // "Im Mediapark 6 B - 50670 Köln": a house number's letter, for five digits follow, which
    // only Germany's "D" has ("Straße 7 A - 1140 Wien", "Str. 16 D - 30938 Burgwedel").
    qsizetype d = blank;
    while (d < t.size() && (isBlank(t[d]) || t[d] == u'-' || t[d] == QChar(0x2013)))
        ++d;
    qsizetype digits = 0;
    while (d + digits < t.size() && isAsciiDigit(t[d + digits]))
        ++digits;
    const QStringView letters = t.sliced(b, blank - b);
    const bool afterNumber = b >= 2 && isBlank(t[b - 1]) && isAsciiDigit(t[b - 2]) && digits == 5
        && letters != u"D" && letters != u"DE";
    return b < blank && alone && !afterNumber && (b == blank - 1 || blank - b <= 3);
}

// The dot at position `dot` ends a sentence ("… 10117 Berlin. Tel. …"),
// not an abbreviation ("Hauptstr.", "Dr.", "Tel."): the word before it is
// long and holds no other dot.
// "12345", "CH-6300", "A-1100": a postcode, with or without its country's letters.
bool isPostcodeWord(QStringView w)
{
    const qsizetype dash = w.indexOf(u'-');
    if (dash > 0 && dash <= 3)
        w = w.sliced(dash + 1);
    return w.size() >= 4 && w.size() <= 5 && std::all_of(w.begin(), w.end(), isAsciiDigit);
}

QStringView firstWordOf(QStringView t)
{
    const qsizetype blank = t.indexOf(u' ');
    return blank < 0 ? t : t.first(blank);
}

// "… Baarerstrasse 75. CH-6300 Zug", "… Allee 10 – 20. 51067 Köln", "3000 Bern 9. Bitte …": the number
// before the dot ends a house number or a place, not an ordinal ("2. Stock", "20. Bezirk").
bool numberEndsSentence(QStringView t, qsizetype wordStart, qsizetype dot)
{
    if (isPostcodeWord(firstWordOf(t.sliced(dot + 2))))
        return true;
    QStringView before[2];
    int k = 0;
    QStringView head = trimBlanks(t.first(wordStart));
    for (; k < 2 && !head.isEmpty(); ++k) {
        const qsizetype blank = lastIndexOfChar(head, u' ');
        before[k] = head.sliced(blank + 1);
        head = blank < 0 ? QStringView() : trimBlanks(head.first(blank));
    }
    if (k > 0 && endsLikeStreet(before[0]))
        return true;
    // "3000 Bern 9": a Swiss place with its post office number.
    return k > 1 && startsUpper(before[0]) && isPostcodeWord(before[1]);
}

// "Geschäftsführer: …", "Tel. …": a label with its colon or a number's label, which no ordinal precedes.
bool labelFollows(QStringView rest)
{
    const LabelMatch next = matchLabel(rest);
    return next.hint != Hint::None && !next.weak && (next.colon || next.hint == Hint::Phone || next.hint == Hint::Fax);
}

bool endsSentence(QStringView t, qsizetype dot)
{
    qsizetype b = dot;
    while (b > 0 && !isBlank(t[b - 1]))
        --b;
    const QStringView word = t.sliced(b, dot - b);
    // "… Mo–Fr 8. Geschäftsführer: Eva Muster": a label after a small number starts the next part.
    if (!word.isEmpty() && word.size() <= 3 && std::all_of(word.begin(), word.end(), isAsciiDigit))
        return dot + 2 < t.size() && (numberEndsSentence(t, b, dot) || labelFollows(t.sliced(dot + 2)));
    // "… an post@musterbau.de. Geschäftsführer: …": the dots inside an e-mail address are no abbreviation's.
    if (indexOfChar(word, u'@') > 0)
        return dot + 2 < t.size() && t[dot + 2].isUpper();
    // "… Frau Eva Muster (Tel. 030 123456). Rückfragen …"
    if (word.endsWith(u')'))
        return dot + 2 < t.size() && t[dot + 2].isUpper();
    // "Dachauer Str. 15c. 80335 München": a house number with its letter.
    if (word.size() >= 2 && word.size() <= 4 && isAsciiDigit(word.front()) && word.back().isLetter())
        return dot + 2 < t.size() && isPostcodeWord(firstWordOf(t.sliced(dot + 2)));
    // "… Partner AG. Baarerstrasse 75."; "… Gesellschaft m.b.H.. Stadtplatz 13": a full stop behind a legal
    // form's own dot.
    if (hasLegalForm(word) && (!word.contains(u'.') || word.endsWith(u'.')))
        return true;
    // Before a digit only a postcode begins a new part.
    if (dot + 2 < t.size() && isAsciiDigit(t[dot + 2]) && !isPostcodeWord(firstWordOf(t.sliced(dot + 2))))
        return false;
    // "… unter 0711 12345. Rückfragen …": a number's last group before the next sentence; "…, 030/123456."
    // at the end of the text.
    if (word.size() >= 4 && std::all_of(word.begin(), word.end(), isAsciiDigit))
        return dot + 2 < t.size() ? t[dot + 2].isUpper() : word.size() >= 5;
    if (dot + 1 == t.size() && word.size() >= 6 && isAsciiDigit(word.front())
        && std::all_of(word.begin(), word.end(), [](QChar c) { return isAsciiDigit(c) || c == u'/' || c == u'-'; }))
        return true;
    const QStringView last = word.sliced(lastIndexOfChar(word, u'-') + 1);
    const int letters = letterCount(last);
    // "… 12345 Musterstadt aus. Ansprechpartner …": a verb's particle after the place ends the sentence too.
    const bool particle = letters >= 2 && letters < 4 && last.front().isLower();
    if ((letters < 4 && !particle) || word.contains(u'.') || word.endsWith(u"str", Qt::CaseInsensitive)
        || equalsAny(t.sliced(b, dot - b + 1), titles()))
        return false;
    if (letters >= 6)
        return true;
    // "… 9300 St. Veit an der Glan. Tel. …": a number's label follows.
    if (dot + 2 < t.size()) {
        const LabelMatch next = matchLabel(t.sliced(dot + 2));
        if (!next.weak && (next.hint == Hint::Phone || next.hint == Hint::Fax || next.hint == Hint::Email))
            return true;
    }
    // A short word ends a sentence as the end of the place after its postcode ("12345 Wien.",
    // "10117 Bad Glan."), not as "Evgl." or "Gebr.".
    qsizetype e = b;
    for (int back = 0; back < 4 && e > 0; ++back) {
        while (e > 0 && isBlank(t[e - 1]))
            --e;
        qsizetype d = e;
        while (d > 0 && !isBlank(t[d - 1]))
            --d;
        const QStringView w = t.sliced(d, e - d);
        if (isPostcodeWord(w))
            return true;
        // "Ansprechpartner: Herr Max Frank. Rückfragen …": the name after a salutation ends the sentence.
        if (back > 0 && isSalutationWord(w) && dot + 2 < t.size() && t[dot + 2].isUpper())
            return true;
        // "Frankfurt am Main", "St. Veit an der Glan": small words of a place's name.
        // "Lutter a. Bbge.": a place written with abbreviations keeps its dots.
        if ((!startsUpper(w) && w.size() > 3) || w.endsWith(u',') || w.endsWith(u'.') || hasDigit(w))
            return false;
        e = d;
    }
    return false;
}

// "Musterbau GmbH (Hauptstraße 5, 10117 Berlin)", "… in der Hauptstraße 5 (10117 Berlin)": brackets
// around a postcode with its place set the address apart; "(BfN)", "Halle (Saale)" and "(0511)" stay.
bool bracketAroundAddress(QStringView t, qsizetype at)
{
    const qsizetype open = t[at] == u'(' ? at : t.lastIndexOf(u'(', at);
    if (open < 0)
        return false;
    qsizetype close = t[at] == u')' ? at : t.indexOf(u')', at);
    if (close < 0)
        close = t.size();
    const QStringView inside = t.sliced(open + 1, close - open - 1);
    bool letter = false;
    qsizetype digits = 0, postcodes = 0;
    for (qsizetype i = 0; i <= inside.size(); ++i) {
        if (i < inside.size() && isAsciiDigit(inside[i])) {
            ++digits;
            continue;
        }
        postcodes += digits == 4 || digits == 5 ? 1 : 0;
        digits = 0;
        letter = letter || (i < inside.size() && inside[i].isLetter());
    }
    return letter && postcodes > 0;
}

// "Hauptstraße 5, 10117 Berlin (Musterbau GmbH)": a name of several words in brackets that end the
// text or its sentence right behind a postcode and its place is the firm's; "Halle (Saale)" is one word and stays.
bool bracketAfterPlace(QStringView t, qsizetype at)
{
    const qsizetype open = t[at] == u'(' ? at : t.lastIndexOf(u'(', at);
    const qsizetype close = open > 1 ? t.indexOf(u')', open) : -1;
    // ("… (Musterbau GmbH). Mail an …": the sentence may go on behind it.)
    const QStringView after = close < 0 ? QStringView() : trimBlanks(t.sliced(close + 1));
    if (close < 0 || !isBlank(t[open - 1]) || !(after.isEmpty() || after[0] == u'.' || after[0] == u',' || after[0] == u';'))
        return false;
    const QStringView inside = t.sliced(open + 1, close - open - 1);
    if (inside.isEmpty() || !inside[0].isLetter() || inside.indexOf(u' ') < 0)
        return false;
    qsizetype end = open - 1;
    for (int words = 0; words < 4 && end > 0; ++words) {
        const qsizetype blank = t.lastIndexOf(u' ', end - 1);
        if (isPostcodeWord(t.sliced(blank + 1, end - blank - 1))) {
            const QStringView place = t.sliced(end + 1, open - end - 2);
            return isPlaceName(place) || isNumberedPlace(place);
        }
        end = blank;
    }
    return false;
}

// "96132 Schlüsselfeld …": a postcode and the capitalised word of a place.
bool startsPostcodeCity(QStringView t)
{
    // "D - 24145 Kiel": the country's letters and a dash between blanks before the postcode.
    if (t.size() > 6 && t[0].isUpper() && (startsWithExact(t.sliced(1), u" - ") || startsWithExact(t.sliced(1), u" \u2013 ")))
        t = t.sliced(4);
    const QStringView first = firstWordOf(t);
    return isPostcodeWord(first) && first.size() + 2 < t.size() && t[first.size() + 1].isUpper();
}

// "Maarweg 149 – 161", "Am Karlsbad 4 – 5 10785 Berlin": numbers of up to four digits on both sides of
// the dash (`blank` before it, `after` behind it and its blank), whatever follows them.
bool houseNumberRange(QStringView t, qsizetype blank, qsizetype after)
{
    qsizetype b = blank;
    while (b > 0 && isAsciiDigit(t[b - 1]))
        --b;
    qsizetype e = after;
    while (e < t.size() && isAsciiDigit(t[e]))
        ++e;
    const bool wordBefore = b > 1 && isBlank(t[b - 1]) && t[b - 2].isLetter();
    // ("Stadtplatz 13 – 4400 Steyr": a postcode with its place follows the dash.)
    return wordBefore && blank - b <= 4 && e - after <= 4 && (e == t.size() || !isAsciiDigit(t[e]))
        && !startsPostcodeCity(t.sliced(after));
}

// "27283 Verden": a postcode and one word before position `end`.
bool placeBefore(QStringView t, qsizetype end)
{
    const QStringView head = trimBlanks(t.first(end));
    const qsizetype blank = lastIndexOfChar(head, u' ');
    if (blank <= 0)
        return false;
    const QStringView before = trimBlanks(head.first(blank));
    return isPostcodeWord(before.sliced(lastIndexOfChar(before, u' ') + 1));
}

// "1140 Wien / Österreich / …": a country's name after the place's slash, no second name of the place.
bool countryFollows(QStringView rest)
{
    qsizetype end = 0;
    while (end < rest.size() && rest[end].isLetter())
        ++end;
    QString code;
    return end > 0 && (end == rest.size() || !rest[end].isLetterOrNumber()) && parseCountry(rest.first(end), code);
}

// A number's or an address's label, or an e-mail address, at the start of `rest`.
bool startsNextItem(QStringView rest)
{
    rest = trimBlanks(rest);
    if (rest.isEmpty() || isAsciiDigit(rest.front()))
        return false;
    const QStringView word = firstWordOf(rest);
    if (indexOfChar(word, u'@') > 0)
        return true;
    const Hint h = matchLabel(rest).hint;
    return h == Hint::Phone || h == Hint::Fax || h == Hint::Mobile || h == Hint::Email || h == Hint::Web;
}

// "(www.musterbau.de)", "(musterbau.de)", "(https://www.musterbau.de/kontakt)": a web address alone in
// the brackets that open at `open`, told by its host's top-level part.
bool siteInBrackets(QStringView t, qsizetype open)
{
    const qsizetype close = t.indexOf(u')', open);
    QStringView inside = close > open ? t.sliced(open + 1, close - open - 1) : QStringView();
    if (indexOfChar(inside, u' ') >= 0)
        return false;
    if (const qsizetype scheme = indexOfExact(inside, u"://"); scheme > 0 && scheme <= 5)
        inside = inside.sliced(scheme + 3);
    if (const qsizetype path = indexOfChar(inside, u'/'); path > 0)
        inside = inside.first(path);
    const qsizetype dot = lastIndexOfChar(inside, u'.');
    if (dot <= 0)
        return false;
    const QStringView top = inside.sliced(dot + 1);
    return top.size() >= 2 && top.size() <= 6 && std::all_of(top.begin(), top.end(), [](QChar c) { return c.isLower(); });
}

// Where the bracket that closes at position `close` opens, -1 without one.
qsizetype matchingOpen(QStringView t, qsizetype close)
{
    for (qsizetype k = close - 1, depth = 0; k >= 0; --k) {
        depth += t[k] == u')' ? 1 : 0;
        if (t[k] == u'(' && depth-- == 0)
            return k;
    }
    return -1;
}

// "Frau Eva Muster (030/123456)", "Telefonisch (+49 (0)30 123456) gut erreichbar": a number alone in
// the brackets that open at `open` behind a word; "(0511) 123456" keeps its area code.
bool numberInBrackets(QStringView t, qsizetype open)
{
    if (open < 2 || !isBlank(t[open - 1]) || !t[open - 2].isLetter())
        return false;
    qsizetype digits = 0;
    for (qsizetype k = open + 1, depth = 0; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c == u')' && depth-- == 0)
            return digits >= 6 && (isAsciiDigit(t[open + 1]) || t[open + 1] == u'+' || t[open + 1] == u'(');
        depth += c == u'(' ? 1 : 0;
        digits += isAsciiDigit(c) ? 1 : 0;
        if (!isAsciiDigit(c) && !isBlank(c) && c != u'+' && c != u'-' && c != u'/' && c != u'(' && c != u')')
            return false;
    }
    return false;
}

// "10117 Berlin (Tel. …": a bracket at `open` right behind the place that begins with a number's label.
bool numbersAfterPlace(QStringView t, qsizetype open)
{
    return open > 0 && isBlank(t[open - 1]) && startsNextItem(t.sliced(open + 1)) && placeBefore(t, open);
}

// The width of a separator at position i of the line, 0 when there is none.
// `soft` is the comma or dash that may cut a name apart, null for others.
qsizetype separatorAt(QStringView t, qsizetype i, QChar& soft)
{
    const QChar c = t[i];
    soft = QChar();
    // Letters and digits, most of every line, separate nothing.
    if (isAsciiLetterOrDigit(c.unicode()))
        return 0;
    if (isHardSeparator(c)) {
        // " | " is told apart, as a firm may write its two names so.
        if (c == u'|' && i > 0 && i + 1 < t.size() && isBlank(t[i - 1]) && isBlank(t[i + 1]))
            soft = c;
        return 1;
    }
    if (isBlank(c)) {
        qsizetype j = i;
        while (j < t.size() && isBlank(t[j]))
            ++j;
        if (j - i >= 2)
            return j - i;
        // " - ", " – " and " / " between words, but not inside a number "0711 - 123456".
        if (j + 1 < t.size() && (t[j] == u'-' || t[j] == QChar(0x2013) || t[j] == QChar(0x2014) || t[j] == u'/')
            && isBlank(t[j + 1])) {
            const bool digitsAround = i > 0 && isAsciiDigit(t[i - 1]) && j + 2 < t.size() && isAsciiDigit(t[j + 2]);
            const bool postcodePrefix = countryPrefixBefore(t, i) && j + 2 < t.size() && isAsciiDigit(t[j + 2]);
            // "Renngasse 5 / Top 4", "0511 / 123 45": after a number a slash goes on with its
            // door or digits, unless a postcode with its place follows ("Tannenberg 4 / 96132 Schlüsselfeld").
            // "27283 Verden / Aller": a place's second name, no label ("… Schlüsselfeld / F +49 …").
            // "T: 052/2353141 / F: 052/2344141 / direktion@…", "… 33 44 / F +41 …": a label or an e-mail address
            // after the slash begins the next item.
            const bool slashGoesOn = t[j] == u'/' && i > 0
                && (isAsciiDigit(t[i - 1]) ? !startsPostcodeCity(t.sliced(j + 2)) && !startsNextItem(t.sliced(j + 2))
                                           : placeBefore(t, i) && matchLabel(t.sliced(j + 2)).hint == Hint::None
                                               && !countryFollows(t.sliced(j + 2)));
            const bool inNumber = (digitsAround && t[j] != u'/'
                                   && (onlyDigitsFollow(t.sliced(j + 2)) || houseNumberRange(t, i, j + 2)))
                || slashGoesOn || letterRangeAround(t, i, j + 2);
            if (!postcodePrefix && !inNumber) {
                soft = t[j];
                return j + 2 - i;
            }
        }
        return 0;
    }
    if (c == u',' || c == u';') {
        const bool digitsAround = i > 0 && isAsciiDigit(t[i - 1]) && i + 1 < t.size() && isAsciiDigit(t[i + 1]);
        soft = digitsAround ? QChar() : c;
        return digitsAround ? 0 : 1;
    }
    // "Kontakt: Herr Georg Krüger... Mehr anzeigen", "… 1070 Wien … Jetzt geöffnet": a snippet's cut ends its part.
    // ("Ab jetzt… Demokratie durch Volksabstimmung": the sign of an ellipsis right behind a word is a name's.)
    const qsizetype cut = c == QChar(0x2026) && i > 0 && isBlank(t[i - 1])    ? 1
        : c == u'.' && startsWithExact(t.sliced(i), u"...") ? 3
                                                              : 0;
    if (cut > 0 && i + cut + 1 < t.size() && isBlank(t[i + cut]))
        return cut;
    if (c == u'.' && i + 2 < t.size() && isBlank(t[i + 1]) && (t[i + 2].isUpper() || isAsciiDigit(t[i + 2]))
        && endsSentence(t, i))
        return 2;
    // "… unter 030 1234. (www.musterbau.de)": a link in brackets after the sentence.
    if (c == u'.' && i + 2 < t.size() && isBlank(t[i + 1])
        && (startsWithExact(t.sliced(i + 2), u"(http") || startsWithExact(t.sliced(i + 2), u"(www")))
        return 2;
    if ((c == u'(' || c == u')') && (bracketAroundAddress(t, i) || bracketAfterPlace(t, i)))
        return 1;
    // "Musterbau GmbH (www.musterbau.de)": the firm's site in brackets behind its name.
    if (c == u'(' && i > 0 && isBlank(t[i - 1]) && siteInBrackets(t, i))
        return 1;
    if ((c == u'(' || c == u')') && numberInBrackets(t, c == u'(' ? i : matchingOpen(t, i)))
        return 1;
    // "… 10117 Berlin (Tel. 030 1234, Fax +49 (0)30 1235)": the numbers in brackets behind the place.
    if ((c == u'(' || c == u')') && numbersAfterPlace(t, c == u'(' ? i : matchingOpen(t, i)))
        return 1;
    // "10117 Berlin (Musterbau GmbH)", "1020 Wien (Tel. 01 234, Fax …)": what follows the place in brackets;
    // one word in them is the place's own ("Frankfurt (Oder)").
    const qsizetype open = c == u'(' ? i : c == u')' ? t.lastIndexOf(u'(', i) : -1;
    if (open > 6 && isBlank(t[open - 1]) && open + 1 < t.size() && t[open + 1].isUpper() && placeBefore(t, open)) {
        qsizetype end = open + 1;
        while (end < t.size() && t[end].isLetter())
            ++end;
        if (end < t.size() && t[end] != u')')
            return 1;
    }
    // "… anlegen? gas.de GmbH, …"
    if ((c == u'?' || c == u'!') && i + 1 < t.size() && isBlank(t[i + 1]))
        return 2;
    return 0;
}

// Whether the segment before segment s on its line was cut off at the end of a sentence.
bool endsSentenceBefore(const Segment* segments, int s)
{
    if (s == 0 || !segments[s].separator.isNull())
        return false;
    const QStringView before = segments[s - 1].text;
    const QChar* const gapEnd = segments[s].text.data();
    const QChar* const gapStart = before.data() + before.size();
    return gapEnd - gapStart == 2 && gapStart[0] == u'.';
}

// Segments that run street, postcode and numbers together are cut further.
int withRunOnTextCut(Segment* segments, int n, int max)
{
    for (int s = n - 1; s >= 0; --s) {
        Uncleared<QStringView, 8> room;
        QStringView* const parts = room.items;
        const int cut = splitRunOnText(segments[s].text, parts, std::min(8, max - n + 1), endsSentenceBefore(segments, s));
        if (cut <= 1) {
            segments[s].text = parts[0];
            continue;
        }
        std::move_backward(segments + s + 1, segments + n, segments + n + cut - 1);
        for (int k = 0; k < cut; ++k)
            segments[s + k] = {parts[k], k == 0 ? segments[s].separator : QChar()};
        n += cut - 1;
    }
    return n;
}

// The first position from i on that may hold a separator, or the end.
// ASCII letters and digits, and a single blank before one of them, separate
// nothing and make up most of a line, so they are passed over eight at a time.
qsizetype skipWords(QStringView t, qsizetype i)
{
    const char16_t* const p = t.utf16();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto letterOrDigit = [zero](__m128i units) {
        const __m128i digit = _mm_subs_epu16(_mm_sub_epi16(units, _mm_set1_epi16(u'0')), _mm_set1_epi16(9));
        const __m128i letter = _mm_subs_epu16(_mm_sub_epi16(_mm_or_si128(units, _mm_set1_epi16(0x20)), _mm_set1_epi16(u'a')),
                                              _mm_set1_epi16(25));
        // All ones where a unit lies in its range.
        return _mm_or_si128(_mm_cmpeq_epi16(digit, zero), _mm_cmpeq_epi16(letter, zero));
    };
    for (; i + 9 <= t.size(); i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const __m128i blankBeforeWord = _mm_and_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u' ')), letterOrDigit(next));
        const __m128i passed = _mm_or_si128(letterOrDigit(chunk), blankBeforeWord);
        if (const int mask = _mm_movemask_epi8(_mm_andnot_si128(passed, _mm_set1_epi16(-1))))
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    while (i < t.size()
           && (isAsciiLetterOrDigit(p[i]) || (p[i] == u' ' && i + 1 < t.size() && isAsciiLetterOrDigit(p[i + 1]))))
        ++i;
    return i;
}

// „Die Urbane. Eine HipHop Partei“: a name in German quotes opening at `open` is whole, whatever
// stops and commas it holds; where the quotes hold a number or do not close, only the mark is passed.
qsizetype quotedNameEnd(QStringView t, qsizetype open)
{
    const qsizetype close = t.indexOf(QChar(0x201C), open + 1);
    return close > open && close - open <= 60 && !hasDigit(t.sliced(open, close - open)) ? close + 1 : open + 1;
}

int splitSegments(QStringView t, Segment* out, int max)
{
    int n = 0;
    qsizetype start = 0;
    QChar nextSoft;
    // The full stop after a last sentence that ends in a place or number ("… 10117 Berlin."); a
    // sentence of words keeps it, which tells it from a name.
    if (t.size() > 1 && t.back() == u'.' && endsSentence(t, t.size() - 1) && hasDigit(t))
        t.chop(1);
    // "… 4040 Linz!": an exclamation mark always ends the sentence.
    else if (t.size() > 1 && t.back() == u'!' && hasDigit(t))
        t.chop(1);
    // "… Kontakt: Herr Max Muster …": the cut a search hit's snippet ends in, set apart by a blank.
    else if (t.size() > 4 && (endsWithExact(t, u" \u2026") || endsWithExact(t, u" ...")) && hasDigit(t))
        t = trimBlanks(t.chopped(t.back() == u'.' ? 3 : 1));
    // A label at the start of the line stays whole ("PLZ, Ort:"). It is looked for once a separator
    // is found, as most lines hold none; one inside the label starts the search again behind it.
    bool labelRead = false;
    for (qsizetype i = 0; i < t.size() && n < max - 1;) {
        i = skipWords(t, i);
        if (i == t.size())
            break;
        if (t[i] == QChar(0x201E)) {
            i = quotedNameEnd(t, i);
            continue;
        }
        QChar soft;
        const qsizetype width = separatorAt(t, i, soft);
        if (width == 0) {
            ++i;
            continue;
        }
        if (!std::exchange(labelRead, true)) {
            const LabelMatch label = matchLabel(t);
            if (const qsizetype labelEnd = label.hint == Hint::None ? 0 : t.size() - label.value.size(); i < labelEnd) {
                i = labelEnd;
                continue;
            }
        }
        const QStringView piece = trimBlanks(t.sliced(start, i - start));
        if (!piece.isEmpty())
            out[n++] = {piece, nextSoft};
        nextSoft = soft;
        i += width;
        start = i;
    }
    const QStringView last = trimBlanks(t.sliced(start));
    if (!last.isEmpty())
        out[n++] = {last, nextSoft};
    return withRunOnTextCut(out, n, max);
}

bool holdsPostcode(const Pieces& pieces)
{
    return std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == PieceClass::PostcodeCity; });
}

bool startsQuotedReply(QStringView t)
{
    if (t.endsWith(u':'))
        return t.contains(u" schrieb") || t.contains(u" wrote");
    return startsWithExact(t, u"-----") || startsWithExact(t, u"Von: ") || startsWithExact(t, u"From: ");
}

bool isForwardMarker(QStringView t)
{
    return startsWithExact(t, u"---") && (t.contains(u"Weitergeleitete") || t.contains(u"Forwarded")
                                    || t.contains(u"Ursprüngliche") || t.contains(u"Original"));
}

bool isMailHeader(QStringView t)
{
    static const QStringView headers[] = {u"Von:", u"An:", u"Cc:", u"CC:", u"Betreff:", u"Gesendet:", u"Datum:",
                                          u"From:", u"To:", u"Sent:", u"Subject:", u"Date:"};
    // Where each holds its colon, a line without one as far as the longest reaches starts with none.
    static const bool colons = std::all_of(std::begin(headers), std::end(headers), [](QStringView h) {
        return indexOfChar(h, u':') >= 0;
    });
    static const qsizetype longest = std::max_element(std::begin(headers), std::end(headers), [](QStringView a, QStringView b) {
                                         return a.size() < b.size();
                                     })->size();
    return (!colons || indexOfChar(t.first(std::min(t.size(), longest)), u':') >= 0) && startsWithAny(t, headers);
}

bool isPlain(const Piece& p)
{
    return p.hint == Hint::None && (p.kind == PieceClass::Text || p.kind == PieceClass::Company);
}

// "Magistratsabteilung 54" looks like a street until its dash and the rest of the name follow.
bool isNumberedName(const Piece& p)
{
    return p.hint == Hint::None && p.kind == PieceClass::Street && !p.strongStreet;
}

bool takesPlainTail(const Piece& p)
{
    return isPlain(p) || isNumberedName(p) || (p.hint == Hint::Company && p.kind == PieceClass::Company);
}

// "Hartz, Esser und Lindenberg" was cut at its comma: plain neighbours on
// one line become one piece again.
void joinPlainNeighbours(Pieces& pieces, std::size_t lineStart)
{
    for (std::size_t k = pieces.size(); k-- > lineStart + 1;) {
        Piece& right = pieces[k];
        Piece& left = pieces[k - 1];
        // "Anzeigename: Moser, Andreas"
        const bool contactTail = left.hint == Hint::Contact && left.kind == PieceClass::Person
            && right.softSeparator == u',';
        // "Ansprechpartner: Wagner, Jürgen Ing.": the given name with a title behind the family name.
        const bool tailFits = isPlain(right) || (contactTail && right.kind == PieceClass::Person);
        // "Fabian Wolf – Data Services": a firm named after its owner, the dash inside its name.
        const bool dashJoint = right.softSeparator == u'-' || right.softSeparator == QChar(0x2013);
        const bool ownerFirm = dashJoint && left.hint == Hint::None && left.kind == PieceClass::Person
            && right.kind == PieceClass::Company;
        // "… an die NEOS – Das Neue Österreich": a firm's short name in capitals ends the sentence before the dash.
        const QStringView leftEnd = QStringView(left.text).sliced(lastIndexOfChar(left.text, u' ') + 1);
        if (dashJoint && left.kind == PieceClass::Noise && isPlain(right) && leftEnd.size() >= 2 && leftEnd.size() <= 6
            && leftEnd.size() < left.text.size()
            && std::all_of(leftEnd.begin(), leftEnd.end(), [](QChar c) { return c.isUpper(); })) {
            right.text = leftEnd.toString() + u' ' + right.softSeparator + u' ' + right.text;
            continue;
        }
        // "Wer Fragen hat, wendet sich an …": a clause that ends in its verb is no part of a name.
        if (left.text.contains(u' ') && isSentenceWord(leftEnd))
            continue;
        // "Agentur Eick & Weber | Burkhard Eick & Gregor Weber GbR": a firm's two names, alone on their line.
        if (right.afterBar && k == lineStart + 1 && k + 1 == pieces.size() && left.kind == PieceClass::Company
            && right.kind == PieceClass::Company && left.hint == Hint::None && right.hint == Hint::None) {
            left.text += QStringLiteral(" | ") + right.text;
            pieces.erase(pieces.begin() + std::ptrdiff_t(k));
            continue;
        }
        // "Lager / Tor 3", "Poststelle / Raum 12": a department with the gate or room it is reached by.
        if (left.continuation && left.hint == Hint::None && right.softSeparator == u'/' && right.hint == Hint::None) {
            left.text += QStringLiteral(" / ") + right.text;
            pieces.erase(pieces.begin() + std::ptrdiff_t(k));
            continue;
        }
        if (right.softSeparator.isNull() || !(takesPlainTail(left) || contactTail || ownerFirm) || !tailFits)
            continue;
        // "Referat Öffentlichkeitsarbeit, Klinikum Ingolstadt GmbH": a mail card's department before the firm.
        if (left.continuation && right.softSeparator == u',' && hasLegalForm(right.text))
            continue;
        // "HRB 12345: Musterbau GmbH, Berlin (Neueintragung)": the seat behind a name that ends in its legal form.
        const qsizetype bracket = right.text.endsWith(u')') ? right.text.indexOf(u" (") : -1;
        if (right.softSeparator == u',' && hasLegalForm(leftEnd)
            && isPlaceName(bracket > 0 ? QStringView(right.text).first(bracket) : QStringView(right.text)))
            continue;
        // "z. Hd. Frau Eva Muster, zu richten": the rest of the sentence after the name; after a dash
        // a name in small letters goes on ("bürgerforumtirol – listefritz").
        const QStringView rightEnd = QStringView(right.text).sliced(lastIndexOfChar(right.text, u' ') + 1);
        if (!dashJoint && !right.text.isEmpty() && right.text.front().isLower() && isSentenceWord(rightEnd))
            continue;
        // The name as written: "Müller, Schmidt & Partner", "Stadtwerke Musterstadt - Netze".
        const QString joint = right.softSeparator == u',' || right.softSeparator == u';'
            ? QString(right.softSeparator) + u' '
            : u' ' + QString(right.softSeparator) + u' ';
        if (left.hint == Hint::Company || contactTail) {
            // "Firma: Seidel, Dingelstedt und Matula"
            left.text += joint + right.text;
            pieces.erase(pieces.begin() + std::ptrdiff_t(k));
            continue;
        }
        Piece joined;
        joined.line = left.line;
        joined.column = left.column;
        joined.softSeparator = left.softSeparator;
        classifyPiece(joined, left.text + joint + right.text);
        // "Muster, Max": a name written family name first.
        const bool invertedName = joined.kind == PieceClass::Person && right.softSeparator == u',';
        // Two single words about a dash make no sentence, whatever their letters.
        const bool dashedWords = dashJoint && isPlain(left) && indexOfChar(left.text, u' ') < 0
            && indexOfChar(right.text, u' ') < 0;
        if (!isPlain(joined) && !invertedName && !dashedWords)
            continue;
        if (dashedWords && !isPlain(joined))
            joined.kind = PieceClass::Text;
        left = std::move(joined);
        pieces.erase(pieces.begin() + std::ptrdiff_t(k));
    }
}

// Where the piece's text starts the line's first sentence, -1 elsewhere: at the line's start or behind
// a press release's date ("28. Feb. 2020. Die Musterbau GmbH, …").
qsizetype firstSentenceAt(QStringView line, const QString& text)
{
    if (line.startsWith(text))
        return 0;
    const qsizetype at = indexOfExact(line, text);
    const QStringView before = at > 2 ? line.first(at) : QStringView();
    return before.size() <= 20 && endsWithExact(before, u". ") && hasDigit(before) ? at : -1;
}

// "Die Musterbau GmbH (Hauptstraße 5, …) stellt ihr neues Angebot vor": the article that the sentence
// puts before the firm at the start of its line is no part of the name.
void dropSentenceArticle(Piece& p, QStringView line)
{
    if (p.text.size() < 8 || p.text[0] != u'D' || p.text[3] != u' ' || !p.text[4].isUpper() || !isPlain(p))
        return;
    static const QStringView articles[] = {u"Die", u"Der", u"Das"};
    const qsizetype at = equalsAny(QStringView(p.text).first(3), articles) ? firstSentenceAt(line, p.text) : -1;
    if (at < 0)
        return;
    // The sentence goes on behind the address: "…, 10117 Berlin. oder per Mail …" starts another.
    QStringView rest = line.sliced(at + p.text.size());
    for (qsizetype stop = indexOfExact(rest, u". "); stop > 0; stop = indexOfExact(rest, u". ", stop + 2))
        if (stop + 2 < rest.size() && rest[stop + 2].isLetter()) {
            rest = rest.first(stop);
            break;
        }
    QStringView words[16];
    const int n = splitWords(rest, words, 16);
    if (std::count_if(words, words + n, [](QStringView w) { return isSentenceWord(w); }) >= 2)
        p.text = p.text.sliced(4);
}

void addLine(Pieces& pieces, QStringView t, int lineIndex)
{
    Uncleared<Segment, 24> room;
    Segment* const segments = room.items;
    const int n = splitSegments(t, segments, 24);
    const std::size_t lineStart = pieces.size();
    int column = 0;
    for (int s = 0; s < n; ++s) {
        QStringView text = segments[s].text;
        QString rest;
        QChar soft = segments[s].separator;
        const bool afterBar = soft == u'|';
        if (afterBar)
            soft = QChar();
        // A piece may hold more than one number or address: go on with what is left.
        for (int round = 0; round < 4 && !text.isEmpty(); ++round) {
            Piece& piece = pieces.emplace_back();
            piece.line = lineIndex;
            piece.column = column++;
            piece.softSeparator = soft;
            piece.afterBar = afterBar && round == 0;
            QString leftover = classifyPiece(piece, text);
            rest = std::move(leftover);
            text = rest;
            soft = QChar();
        }
    }
    joinPlainNeighbours(pieces, lineStart);
    for (std::size_t k = lineStart; k < pieces.size() && k < lineStart + 2; ++k)
        dropSentenceArticle(pieces[k], t);
    // "Kerstin M. · 1. Aug. 2020": who wrote a review or a post, and when; no contact of the firm.
    if (pieces.size() >= lineStart + 2 && isWrittenDate(pieces.back().text))
        for (std::size_t k = lineStart; k < pieces.size(); ++k) {
            pieces[k].kind = PieceClass::Noise;
            pieces[k].hint = Hint::None;
        }
    // "Frau<Tab>Herr<Tab>Divers": the choices of a form's field, no one's salutation.
    const auto salutation = [](const Piece& p) { return p.text.size() <= 5 && isSalutationWord(p.text); };
    if (pieces.size() >= lineStart + 2
        && std::count_if(pieces.begin() + std::ptrdiff_t(lineStart), pieces.end(), salutation) >= 2)
        for (std::size_t k = lineStart; k < pieces.size(); ++k) {
            pieces[k].kind = PieceClass::Noise;
            pieces[k].hint = Hint::None;
        }
    // A row of a table without its header: tabs between four or more cells.
    if (indexOfChar(t, u'\t') >= 0 && std::count(t.begin(), t.end(), u'\t') >= 3)
        readTableRow(pieces, lineStart);
}

bool isNumberHint(Hint h)
{
    return h == Hint::Phone || h == Hint::Fax || h == Hint::Mobile;
}

bool isStreetPiece(const Piece& p)
{
    return (p.kind == PieceClass::Street && p.strongStreet) || p.kind == PieceClass::PostcodeCity;
}

bool takesHeading(const Piece& heading, const Piece& p)
{
    // "Behörde, Öffentliche Verwaltung": a word of a list, no label.
    if (p.line == heading.line && p.softSeparator == u',')
        return false;
    // "Anrede:" above "Frau", which alone would head the name below it.
    if (heading.hint == Hint::Salutation && p.kind == PieceClass::Heading && isSalutationWord(p.text))
        return true;
    if (p.hint != Hint::None)
        return false;
    // "KONTAKT" above the firm's name heads a section, no contact person.
    if (heading.hint == Hint::Contact && equalsNoCase(heading.text, u"Kontakt"))
        return false;
    // "Behörde" as a directory's category above the street: no firm's label.
    if ((heading.hint == Hint::Company || heading.hint == Hint::Contact) && isStreetPiece(p))
        return false;
    // "Fax" on one line and the number on the next: the number is a fax.
    if (isNumberHint(heading.hint) && (p.kind == PieceClass::Phone || p.kind == PieceClass::Fax
                                       || p.kind == PieceClass::Mobile))
        return true;
    if (heading.hint == Hint::HouseNumber || heading.hint == Hint::Postcode)
        return p.kind != PieceClass::Email && p.kind != PieceClass::Web;
    return p.kind == PieceClass::Text || p.kind == PieceClass::Person || p.kind == PieceClass::Company
        || p.kind == PieceClass::Street || p.kind == PieceClass::Role || p.kind == PieceClass::Country;
}

// The piece a heading names: the next one, but "z. Hd." or "Frau" at the left of an address
// window names the line below, not the customer number printed beside it.
std::size_t headedPiece(const Pieces& pieces, std::size_t k)
{
    const Piece& heading = pieces[k];
    std::size_t next = k + 1;
    if ((heading.hint != Hint::Contact && heading.hint != Hint::Salutation) || pieces[next].line != heading.line
        || !hasDigit(pieces[next].text))
        return next;
    while (next < pieces.size() && pieces[next].line == heading.line)
        ++next;
    return next;
}

// A label on its own ("Anschrift:", "Vertreten durch:") gives its meaning to the piece after it.
void applyHeadings(Pieces& pieces)
{
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        const std::size_t headed = pieces[k].kind == PieceClass::Heading ? headedPiece(pieces, k) : k + 1;
        if (pieces[k].kind != PieceClass::Heading || headed == pieces.size() || !takesHeading(pieces[k], pieces[headed]))
            continue;
        Piece& next = pieces[headed];
        if (pieces[k].hint == Hint::Executive) {
            if (next.kind == PieceClass::Person || next.nameLike) {
                next.kind = PieceClass::Noise;
                next.executive = true;
            }
            continue;
        }
        // A salutation on a line of its own belongs to the name below it.
        if (isSalutationWord(pieces[k].text))
            next.text = pieces[k].text + u' ' + next.text;
        if (next.kind == PieceClass::Heading) {
            next.kind = PieceClass::Text;
            next.hint = Hint::None;
        }
        classifyUnderLabel(next, pieces[k].hint);
    }
}

// "Vertreten durch: Max Muster, Eva Muster": every name of the list represents the firm.
void listedRepresentatives(Pieces& pieces)
{
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        const Piece& before = pieces[k - 1];
        if (before.executive && p.line == before.line && p.softSeparator == u','
            && (p.kind == PieceClass::Person || p.nameLike)) {
            p.kind = PieceClass::Noise;
            p.executive = true;
        }
    }
}

// "Berufsschule Linz 1" above "Carl-Blum-Straße 8": a name that ends in a number
// looks like a street without a street word; the street below it says it is none.
void namesAboveStreets(Pieces& pieces)
{
    // "Landesberufsschule Graz 2" above a place card's rating and category: a street below, with its
    // street word, before a postcode, says too.
    const auto strongStreetBelow = [&](std::size_t k) {
        for (std::size_t j = k + 1; j + 1 < pieces.size(); ++j)
            if (pieces[j].kind == PieceClass::Street && pieces[j].strongStreet)
                return pieces[j + 1].kind == PieceClass::PostcodeCity;
        return false;
    };
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        Piece& p = pieces[k];
        const bool streetNext = pieces[k + 1].kind == PieceClass::Street && pieces[k + 1].strongStreet;
        // "Geschäftsführung, Landesberufsschule Salzburg 4": a mail card's role, then the firm.
        const bool afterRole = k > 0 && pieces[k - 1].kind == PieceClass::Role && pieces[k - 1].line == p.line;
        // "Anschrift: Landesberufsschule Graz 2 · Hauptstraße 5 · …": the label heads the whole address, the name first.
        const bool headsAddress = p.hint == Hint::Street && p.kind == PieceClass::Street && streetNext
            && pieces[k + 1].line == p.line && !hasStreetWord(p.text);
        if (!(isNumberedName(p) || headsAddress) || !(streetNext || afterRole || (k == 0 && strongStreetBelow(k))))
            continue;
        p.hint = Hint::None;
        p.kind = looksLikeCompany(p.text) ? PieceClass::Company : PieceClass::Text;
        p.value.clear();
    }
}

}  // namespace

Pieces splitIntoPieces(const LineList& lines)
{
    Pieces pieces;
    splitIntoPieces(lines, pieces);
    return pieces;
}

void splitIntoPieces(const LineList& lines, Pieces& pieces)
{
    pieces.clear();
    pieces.reserve(std::size_t(lines.count()) + 8);
    if (readVCard(lines, pieces))
        return;
    for (const SourceLine& line : prepareLines(lines)) {
        const QStringView t = line.text;
        const int i = line.line;
        if (isMailHeader(t))
            continue;
        // A reply or a forwarding note without an address of its own ("Danke, die Unterlagen kommen per
        // Post. Gruß, Sarah") is about the mail below it, whose signature or text holds the address:
        // that mail is read instead.
        if (isForwardMarker(t)) {
            if (!holdsPostcode(pieces))
                pieces.clear();
            continue;
        }
        // A reply quoted below a text with an address; at the very top it is a forwarded mail.
        if (startsQuotedReply(t) && !pieces.empty()) {
            if (holdsPostcode(pieces))
                break;
            pieces.clear();
            continue;
        }
        // Quoted lines above any reply: the address someone passes on.
        QStringView unquoted = t;
        while (unquoted.startsWith(u'>'))
            unquoted = trimBlanks(unquoted.sliced(1));
        if (!unquoted.isEmpty())
            addLine(pieces, unquoted, i);
    }
    applyHeadings(pieces);
    joinSplitFields(pieces);
    namesAboveStreets(pieces);
    listedRepresentatives(pieces);
    setSenderLineApart(pieces);
}

}  // namespace kolvara::extended
