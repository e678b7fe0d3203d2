#include "recognition/extended/PostalShapes.h"

#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kolvara::extended {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

constexpr QStringView placeSmallWords[] = {
    u"am", u"an", u"der", u"die", u"den", u"dem", u"des", u"im", u"in", u"ob", u"bei", u"vor", u"auf", u"unter",
    u"zu", u"zum", u"zur", u"a.", u"b.", u"d.", u"i.", u"v.", u"a.d.", u"v.d.", u"ü.", u"u.", u"und", u"en",
    u"sur", u"sous", u"la", u"le", u"de", u"di", u"vom", u"ob der", u"a.M.", u"a.Rh.", u"i.Br.", u"/",
};

// Reads an optional country prefix ("D-", "CH ", "A–") and the digits after it.
struct PostcodeStart {
    QStringView prefix;
    QStringView digits;
    QStringView rest;
};

bool readPostcodeStart(QStringView t, PostcodeStart& out)
{
    qsizetype i = 0;
    while (i < t.size() && i < 3 && t[i].unicode() >= u'A' && t[i].unicode() <= u'Z')
        ++i;
    out.prefix = t.first(i);
    if (i > 0) {
        // "D-12345", "D 12345", "D - 12345"
        while (i < t.size() && isBlank(t[i]))
            ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == QChar(0x2013)))
            ++i;
        while (i < t.size() && isBlank(t[i]))
            ++i;
    }
    const qsizetype digitsStart = i;
    while (i < t.size() && isAsciiDigit(t[i]))
        ++i;
    out.digits = t.sliced(digitsStart, i - digitsStart);
    if (out.digits.size() < 4 || out.digits.size() > 5)
        return false;
    if (i < t.size() && !isBlank(t[i]))
        return false;
    out.rest = trimBlanks(t.sliced(i));
    return true;
}

bool countryOfPrefix(QStringView prefix, QString& country)
{
    if (prefix.isEmpty())
        return true;
    for (const CountryName& p : postcodePrefixes()) {
        if (prefix == p.name) {
            country = p.code.isEmpty() ? QStringLiteral("?") : p.code.toString();
            return true;
        }
    }
    return false;
}

}  // namespace

bool isPlaceName(QStringView text)
{
    text = trimBlanks(text);
    if (text.isEmpty() || text.size() > 45 || hasDigit(text) || !startsUpper(text))
        return false;
    QStringView words[8];
    const int n = splitWords(text, words, 8);
    if (n > 6)
        return false;
    // "1234 AB Amsterdam": two capitals before the place belong to a Dutch postcode.
    if (n > 1 && words[0].size() == 2 && words[0][0].isUpper() && words[0][1].isUpper())
        return false;
    for (int i = 0; i < n; ++i) {
        const QStringView w = words[i];
        if (!startsUpper(w) && equalsAny(w, placeSmallWords))
            continue;
        // "Magdeburg an Frau Eva Muster": whom the address is for, after the place.
        if (i > 0 && isSalutationWord(w))
            return false;
        const QStringView core = w.startsWith(u'(') ? w.sliced(1) : w;
        if (!startsUpper(core))
            return false;
        for (QChar c : w)
            if (!(c.isLetter() || c == u'-' || c == u'.' || c == u'\'' || c == u'(' || c == u')' || c == u'/'))
                return false;
    }
    return letterCount(text) >= 2;
}

bool isNumberedPlace(QStringView text)
{
    const qsizetype blank = lastIndexOfChar(text, u' ');
    if (blank <= 0 || text.size() - blank - 1 > 2)
        return false;
    for (QChar c : text.sliced(blank + 1))
        if (!isAsciiDigit(c))
            return false;
    return isPlaceName(text.first(blank));
}

namespace {

// "Bonn (Zentrum)", "Berlin (Mitte)": a directory's part of town after the place, not its name as "Halle (Saale)".
QStringView withoutDistrict(QStringView place)
{
    static const QStringView districts[] = {u"(Zentrum)", u"(Innenstadt)", u"(Stadtmitte)", u"(Altstadt)",
                                            u"(Stadtzentrum)", u"(Ortsmitte)", u"(Ortszentrum)", u"(Mitte)",
                                            u"(Nord)", u"(Süd)", u"(Ost)", u"(West)"};
    for (QStringView district : districts)
        if (endsWithExact(place, district) && place.size() > district.size())
            return trimBlanks(place.chopped(district.size()));
    // "Heidelberg (Germany)", "Wien (Österreich)": the country in brackets behind the place.
    const qsizetype open = place.endsWith(u')') ? place.lastIndexOf(u" (") : -1;
    QString code;
    if (open > 0 && parseCountry(place.sliced(open + 2).chopped(1), code))
        return trimBlanks(place.first(open));
    return place;
}

// "1639 Bewertungen" is a count of reviews, whose noun reads like a place; "10117 Berlin Öffnungszeiten",
// a snippet's next heading run on behind the place. False when the place starts with such a word;
// else the place ends before it.
bool cutBeforeNoiseWord(QStringView& place)
{
    if (!noiseWords().occursIn(place))
        return true;
    QStringView words[8];
    const int n = splitWords(place, words, 8);
    for (int i = 0; i < n; ++i)
        if (noiseWords().occursIn(words[i])) {
            place = i == 0 ? QStringView() : trimBlanks(place.first(words[i].data() - place.data()));
            return i > 0;
        }
    return true;
}

}  // namespace

bool parsePostcodeCity(QStringView text, PostcodeCity& out)
{
    PostcodeStart start;
    if (!readPostcodeStart(trimBlanks(text), start) || start.rest.isEmpty())
        return false;
    if (!isPlaceName(start.rest) && !(start.digits.size() == 4 && isNumberedPlace(start.rest)))
        return false;
    if (!cutBeforeNoiseWord(start.rest))
        return false;
    QString country;
    if (!countryOfPrefix(start.prefix, country))
        return false;
    out = {start.digits.toString(), collapseBlanks(withoutDistrict(start.rest)), country};
    return true;
}

qsizetype parsePostcodeCityBeforeText(QStringView text, PostcodeCity& out)
{
    PostcodeStart start;
    if (!readPostcodeStart(text, start) || start.rest.isEmpty() || !startsUpper(start.rest))
        return 0;
    // The place's words run up to the first word of a sentence or the dot after the place.
    qsizetype end = start.rest.data() - text.data();
    qsizetype placeEnd = end;
    bool dot = false;
    for (qsizetype i = end; i <= text.size() && !dot; ++i) {
        if (i < text.size() && !isBlank(text[i]))
            continue;
        QStringView word = text.sliced(end, i - end);
        // "St. Pölten", "Frantschach-St. Gertraud": a short word's dot marks its abbreviation.
        const QStringView lastPart = word.sliced(lastIndexOfChar(word, u'-') + 1);
        dot = lastPart.size() > 3 && word.back() == u'.' && !equalsAny(word, placeSmallWords);
        if (dot)
            word.chop(1);
        // "Halle (Saale)"
        const bool upper = startsUpper(word.startsWith(u'(') ? word.sliced(1) : word);
        // "3000 Bern 9": the number of a Swiss post office.
        const bool office = start.digits.size() == 4 && placeEnd > start.rest.data() - text.data()
            && word.size() <= 2 && !word.isEmpty() && std::all_of(word.begin(), word.end(), isAsciiDigit);
        // "4050 Traun Registereintrag …": an imprint's next heading, run on behind the place.
        if ((!word.isEmpty() && !upper && !office && !equalsAny(word, placeSmallWords)) || (upper && isSalutationWord(word))
            || (upper && noiseWords().occursIn(word)))
            break;
        if (!word.isEmpty() && (upper || office))
            placeEnd = end + word.size();
        end = i + 1;
    }
    if (placeEnd >= text.size() || !parsePostcodeCity(text.first(placeEnd), out))
        return 0;
    return placeEnd;
}

bool parsePostcode(QStringView text, PostcodeCity& out)
{
    PostcodeStart start;
    QString country;
    if (!readPostcodeStart(trimBlanks(text), start) || !start.rest.isEmpty()
        || !countryOfPrefix(start.prefix, country))
        return false;
    out = {start.digits.toString(), QString(), country};
    return true;
}

bool parseCountry(QStringView text, QString& code)
{
    text = trimBlanks(text);
    if (text.size() < 2 || text.size() > 26 || hasDigit(text))
        return false;
    // The names by their length, in the table's order, so a text is compared with the few of its own.
    static const auto bySize = [] {
        std::array<std::vector<CountryName>, 27> b;
        for (const CountryName& c : countryNames())
            if (c.name.size() < qsizetype(b.size()))
                b[std::size_t(c.name.size())].push_back(c);
        return b;
    }();
    for (const CountryName& c : bySize[std::size_t(text.size())]) {
        if (equalsNoCase(text, c.name)) {
            code = c.code.isEmpty() ? QStringLiteral("?") : c.code.toString();
            return true;
        }
    }
    return false;
}

namespace {

bool isNumberWord(QStringView w)
{
    // "12", "12a", "12-14", "5/2/3", "3a-3c"
    if (w.isEmpty() || !isAsciiDigit(w.front()))
        return false;
    int run = 0;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        if (isAsciiDigit(c)) {
            if (++run > 4)
                return false;
        } else if (c.isLetter() && c.unicode() < 128) {
            // "12a", "14a-c"
            const bool afterDigit = i > 0 && isAsciiDigit(w[i - 1]);
            const bool rangeEnd = i > 1 && w[i - 1] == u'-' && w[i - 2].isLetter();
            if (!(afterDigit || rangeEnd) || (i + 1 < w.size() && w[i + 1].isLetter()))
                return false;
            run = 0;
        } else if (c == u'-' || c == u'/' || c == QChar(0x2013)) {
            if (i + 1 == w.size())
                return false;
            run = 0;
        } else {
            return false;
        }
    }
    return true;
}

bool isConnector(QStringView w)
{
    return w == u"-" || w == u"/" || w == u"–";
}

bool isSuffixLetter(QStringView w)
{
    return w.size() == 1 && w.front().isLetter() && w.front().unicode() < 128;
}

bool isDoorWord(QStringView w)
{
    // "7-9 / Stiege A / 2. Stock": slashes between stair, floor and door.
    static const QStringView doorWords[] = {u"Top", u"Stiege", u"Stg.", u"Tür", u"Whg.", u"Haus", u"Block", u"Stock",
                                            u"OG", u"EG", u"DG", u"/"};
    if (equalsAny(w, doorWords))
        return true;
    for (QChar c : w)
        if (!((c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'-' || c == u'/'))
            return false;
    return hasDigit(w) || (w.size() == 1 && w.front().isLetter());
}

// Austrian numbers with stair, floor and door: "8/V", "3/Top 3.06.B", "12/3 Top 4".
bool isDoorNumber(const QStringView* words, int n)
{
    if (n == 0 || n > 4)
        return false;
    const QStringView first = words[0];
    const qsizetype slash = indexOfChar(first, u'/');
    const QStringView number = slash < 0 ? first : first.first(slash);
    if (!isNumberWord(number))
        return false;
    bool door = slash > 0;
    for (int i = 0; i < n; ++i) {
        const QStringView w = i == 0 ? (slash < 0 ? QStringView() : first.sliced(slash + 1)) : words[i];
        if (i > 0 && !isDoorWord(w))
            return false;
        // After the slash also stair or floor letters: "5/VIc", "8/V".
        if (i == 0 && !w.isEmpty() && !isDoorWord(w) && !(w.size() <= 4 && isDoorWord(w.first(1))))
            return false;
        door = door || (i > 0 && !hasDigit(w) && w.size() > 1);
    }
    return door;
}

// Counts the words at the end that make the house number; 0 when there is none.
int houseNumberWords(const QStringView* words, int n)
{
    for (int i = std::max(1, n - 4); i < n; ++i)
        if (isAsciiDigit(words[i].front()) && isDoorNumber(words + i, n - i))
            return n - i;
    int k = n;
    // "14 a – c"
    if (k >= 4 && isSuffixLetter(words[k - 1]) && isConnector(words[k - 2]) && isSuffixLetter(words[k - 3])
        && isNumberWord(words[k - 4]))
        k -= 4;
    else if (k > 1 && isSuffixLetter(words[k - 1]) && isNumberWord(words[k - 2]))
        k -= 2;
    else if (k > 0 && isNumberWord(words[k - 1]))
        k -= 1;
    else
        return 0;
    // "12 - 14"
    if (k >= 2 && isConnector(words[k - 1]) && isNumberWord(words[k - 2]))
        k -= 2;
    return n - k;
}

bool isStreetName(const QStringView* words, int n, bool& strong)
{
    if (n == 0 || n > 6)
        return false;
    int letters = 0;
    bool digits = false;
    for (int i = 0; i < n; ++i) {
        letters += letterCount(words[i]);
        digits = digits || hasDigit(words[i]);
        if (indexOfChar(words[i], u'@') >= 0 || indexOfChar(words[i], u':') >= 0)
            return false;
        if (endsLikeStreet(words[i]))
            strong = true;
    }
    strong = strong || startsWithAny(words[0], streetStarts());
    if (letters < 3 || !(startsUpper(words[0]) || strong))
        return false;
    // Digits inside the name only for names like "Straße des 17. Juni".
    return !digits || strong;
}

}  // namespace

qsizetype floorStart(QStringView text)
{
    static const QStringView floorWords[] = {u"OG", u"Stock", u"Etage", u"Obergeschoss", u"UG", u"DG"};
    const qsizetype lastBlank = lastIndexOfChar(text, u' ');
    if (lastBlank <= 0 || !equalsAny(text.sliced(lastBlank + 1), floorWords))
        return -1;
    const QStringView before = trimBlanks(text.first(lastBlank));
    const qsizetype blank = lastIndexOfChar(before, u' ');
    QStringView ordinal = before.sliced(blank + 1);
    const qsizetype slash = lastIndexOfChar(ordinal, u'/');
    if (slash >= 0)
        ordinal = ordinal.sliced(slash + 1);
    if (ordinal.size() < 2 || ordinal.back() != u'.' || !std::all_of(ordinal.begin(), ordinal.end() - 1, isAsciiDigit))
        return -1;
    return before.size() - ordinal.size();
}

namespace {

// "Lindengasse 1 / 3. OG", "Ring 12-14/2. Stock": the floor behind the house
// number, whose "OG" is no legal form. Returns the street without it.
QStringView withoutFloor(QStringView text)
{
    const qsizetype floor = floorStart(text);
    if (floor < 0)
        return text;
    QStringView before = text.first(floor);
    while (!before.isEmpty() && (isBlank(before.back()) || before.back() == u'/' || before.back() == u','))
        before.chop(1);
    return hasDigit(before) ? before : text;
}

}  // namespace

bool parseStreet(QStringView whole, StreetShape& out)
{
    whole = trimBlanks(whole);
    const QStringView text = withoutFloor(whole);
    // A street has its house number, on its own or glued to the name: a text without a digit is none.
    if (whole.size() > 70 || !hasDigit(text) || hasLegalForm(text))
        return false;
    QStringView words[12];
    int n = splitWords(text, words, 12);
    if (n == 12 || n == 0)
        return false;
    int numberWords = houseNumberWords(words, n);
    QString glued;
    if (numberWords == 0) {
        // "Kieselstr.3", "Hauptstraße12": the number glued to the name.
        const QStringView last = words[n - 1];
        qsizetype d = 0;
        while (d < last.size() && !isAsciiDigit(last[d]))
            ++d;
        if (d == 0 || d == last.size() || !isNumberWord(last.sliced(d)))
            return false;
        const QStringView name = last.first(d);
        if (!(name.endsWith(u'.') || endsLikeStreet(name)))
            return false;
        words[n - 1] = name;
        bool strong = false;
        if (!isStreetName(words, n, strong))
            return false;
        out = {collapseBlanks(whole), strong};
        return true;
    }
    bool strong = false;
    if (!isStreetName(words, n - numberWords, strong))
        return false;
    out = {collapseBlanks(whole), strong};
    return true;
}

bool isHouseNumber(QStringView text)
{
    // Every house number, with its door or not, starts with a digit.
    text = trimBlanks(text);
    if (text.isEmpty() || !isAsciiDigit(text.front()))
        return false;
    QStringView words[6];
    const int n = splitWords(text, words, 6);
    if (n == 0 || n == 6)
        return false;
    if (isDoorNumber(words, n))
        return true;
    return houseNumberWords(words, n) == n;
}

bool isPostBox(QStringView text)
{
    text = trimBlanks(text);
    static const QStringView starts[] = {u"Postfach", u"Pf.", u"PF", u"Postbox", u"Case postale"};
    for (QStringView s : starts) {
        if (startsWithNoCase(text, s)) {
            const QStringView rest = text.sliced(s.size());
            return hasDigit(rest) && letterCount(rest) == 0;
        }
    }
    return false;
}

bool hasStreetShape(QStringView text)
{
    StreetShape street;
    return parseStreet(text, street);
}

bool hasStreetWord(QStringView text)
{
    StreetShape street;
    return parseStreet(text, street) && street.strong;
}

}  // namespace kolvara::extended
