#include "recognition/extended/RunOnText.h"

#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"

#include <bitset>

namespace kolvara::extended {

namespace {

constexpr int maxWords = 40;

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool allDigits(QStringView w)
{
    return !w.isEmpty() && std::all_of(w.begin(), w.end(), isAsciiDigit);
}

bool isCountryLetters(QStringView w)
{
    return !w.isEmpty() && w.size() <= 3 && std::all_of(w.begin(), w.end(), [](QChar c) {
               return c.unicode() >= u'A' && c.unicode() <= u'Z';
           });
}

// Whether a postcode with its place starts at word j; `words` after it tells
// how many words the postcode itself takes ("D - 12345" takes three).
int postcodeAt(const QStringView* w, int n, int j)
{
    int used = 0;
    if (allDigits(w[j]))
        used = 1;
    else if (const qsizetype dash = indexOfChar(w[j], u'-'); dash > 0 && isCountryLetters(w[j].first(dash))
             && allDigits(w[j].sliced(dash + 1)))
        used = 1;  // "D-12345"
    else if (j + 2 < n && isCountryLetters(w[j]) && w[j + 1] == u"-" && allDigits(w[j + 2]))
        used = 3;  // "A - 9020"
    else if (j + 1 < n && (w[j] == u"D" || w[j] == u"DE") && allDigits(w[j + 1]) && w[j + 1].size() == 5)
        used = 2;  // "D 10707"
    if (used == 0)
        return 0;
    const QStringView digits = w[j + used - 1].sliced(w[j + used - 1].lastIndexOf(u'-') + 1);
    if (digits.size() < 4 || digits.size() > 5 || j + used >= n || !startsUpper(w[j + used]))
        return 0;
    // "T: +49 7631 3600 F: …", "Tel.: 0043 732 24680 Email: …": the end of a number before a label.
    const auto numberGroup = [](QStringView g) {
        return allDigits(g) || (g.size() > 1 && (g.startsWith(u'+') || g.endsWith(u')')) && hasDigit(g));
    };
    const bool inNumber = j > 1 && numberGroup(w[j - 1]) && numberGroup(w[j - 2]);
    if (used == 1 && (inNumber || matchLabel(w[j + 1]).hint != Hint::None))
        return 0;
    return used;
}

// The words from `from` up to `n` are a place's name alone: "Berlin", "Frankfurt am Main", "Bad Gastein".
bool placeEndsText(const QStringView* w, int from, int n)
{
    return from < n && n - from <= 4 && startsUpper(w[from])
        && std::none_of(w + from, w + n, [](QStringView x) { return hasDigit(x) || x.contains(u'@'); });
}

bool endsAsStreet(QStringView w)
{
    while (w.endsWith(u'.') && !endsWithExact(w, u"str."))
        w.chop(1);
    return endsLikeStreet(w);
}

// The first word of the street whose house number is word h; `named` tells
// whether a street word was found, not only a capitalised word before the number.
int streetStart(const QStringView* w, int h, bool* named = nullptr)
{
    if (named)
        *named = true;
    for (int k = h - 1; k >= 0 && k >= h - 4; --k) {
        if (!endsAsStreet(w[k]))
            continue;
        int s = k;
        // "Hütteldorfer Straße 7": the street word alone takes the word before it.
        QStringView bare = w[s];
        while (bare.endsWith(u'.'))
            bare.chop(1);
        if (s > 0 && (equalsAny(bare, streetEndings()) || bare.compare(u"Str", Qt::CaseInsensitive) == 0)
            && startsUpper(w[s - 1]))
            --s;
        // "Hietzinger Hauptstraße 17", "Steiner Landstraße 124": a common street name with its place.
        // ("Notariatskammer Landesgerichtsstraße 20" is a firm before a street of its own.)
        static const QStringView commonNames[] = {u"Haupt", u"Land", u"Bundes", u"Reichs", u"Post", u"Bahnhof"};
        const bool common = std::any_of(std::begin(commonNames), std::end(commonNames), [&](QStringView name) {
            return w[s].startsWith(name) && equalsAny(w[s].sliced(name.size()), streetEndings());
        });
        if (s == k && s > 0 && common && startsUpper(w[s - 1]) && endsWithExact(w[s - 1], u"er"))
            --s;
        // "8. Mai Straße 47": the date a street is named after.
        if (s > 0 && w[s - 1].size() <= 3 && w[s - 1].endsWith(u'.') && isAsciiDigit(w[s - 1].front()))
            --s;
        // "St. Anna Straße 1": the saint a street is named after.
        if (s > 0 && s < k && (w[s - 1] == u"St." || w[s - 1] == u"Sankt"))
            --s;
        // "Am Alten Hof 3", "An der Alster 3", "Weg zur Marienhöhe 3", "Miller v. Aichholz-Straße 30a"
        static const QStringView joiners[] = {u"der", u"dem", u"den", u"zur", u"zum", u"am", u"an", u"im", u"auf",
                                              u"vom", u"von", u"v."};
        for (int p = s - 1; p >= 0 && p >= s - 2; --p) {
            const bool joined = p < s - 1;
            if (startsUpper(w[p]) && (equalsAny(w[p], streetStarts()) || equalsAny(w[p], streetEndings())
                                      || (joined && (w[p + 1] == u"v." || w[p + 1] == u"von")))) {
                s = p;
                break;
            }
            if (!std::any_of(std::begin(joiners), std::end(joiners), [&](QStringView j) { return w[p] == j; }))
                break;
        }
        return s;
    }
    // "Am Schwarzen Berge 73", "Vor dem Kaiserdom 1": a street that starts with its preposition.
    for (int k = h - 2; k >= 0 && k >= h - 3; --k)
        if (startsUpper(w[k]) && equalsAny(w[k], streetStarts()) && startsUpper(w[h - 1]))
            return k;
    if (named)
        *named = false;
    return h > 0 && startsUpper(w[h - 1]) ? h - 1 : -1;
}

bool isChannel(Hint hint)
{
    return hint == Hint::Phone || hint == Hint::Fax || hint == Hint::Mobile || hint == Hint::Email || hint == Hint::Web;
}

bool isContact(Hint hint) { return hint == Hint::Contact; }

// The capital of a first letter, ASCII by arithmetic; beyond ASCII 0.
char16_t upperInitial(QChar first)
{
    const char16_t u = first.unicode();
    const char16_t c = u < 128 ? (u >= u'a' && u <= u'z' ? char16_t(u - 32) : u) : first.toUpper().unicode();
    return c < 128 ? c : 0;
}

// Labels are found by the capital of their first letter: a word that starts
// like no label of the kind is none, which most words of a text show at once.
std::bitset<128> initialsOf(bool (*kind)(Hint))
{
    std::bitset<128> b;
    for (const Label& l : labels())
        if (kind(l.hint))
            b.set(upperInitial(l.text.front()));
    return b;
}

// "… 38448 Wolfsburg zu Händen Frau Eva Muster", "… Ansprechpartner: Herr Max Muster": the contact
// named after the address.
bool startsContactLabel(QStringView rest)
{
    static const std::bitset<128> initials = initialsOf(isContact);
    if (rest.isEmpty() || !initials[upperInitial(rest.front())])
        return false;
    const LabelMatch label = matchLabel(rest);
    return label.hint == Hint::Contact && !label.weak && (label.colon || rest.front().isLower())
        && startsUpper(label.value);
}

// `afterPlace`: right behind a postcode's place a short label counts too ("10117 Berlin T 030 1234").
bool startsChannelLabel(QStringView rest, bool afterPlace)
{
    static const std::bitset<128> initials = initialsOf(isChannel);
    if (rest.isEmpty() || !initials[upperInitial(rest.front())])
        return false;
    const LabelMatch label = matchLabel(rest);
    const bool channel = isChannel(label.hint);
    // Inside running text a label is written with its capital ("XL mobile GmbH" holds none).
    if (!channel || (label.weak && !afterPlace) || label.value.isEmpty() || !(rest.front().isUpper() || label.colon))
        return false;
    // A value of the label's kind follows ("Website verwendet Cookies" names none).
    if (label.hint == Hint::Email)
        return label.value.contains(u'@') || label.value.contains(u"(at)") || label.value.contains(u"[at]");
    if (label.hint == Hint::Web)
        return label.value.contains(u'.');
    return hasDigit(label.value.first(std::min<qsizetype>(label.value.size(), 6)));
}

// Whether the words before word s hold a sentence's small words ("hat ihren Sitz in"),
// not only the article of a street name ("Ober dem Hof").
bool sentenceBefore(const QStringView* w, int s)
{
    static const QStringView articles[] = {u"der", u"dem", u"den", u"des", u"die", u"das"};
    for (int k = 0; k < s; ++k)
        if (!w[k].isEmpty() && w[k].front().isLower() && !equalsAny(w[k], articles))
            return true;
    return false;
}

bool hasUpper(QStringView w)
{
    return std::any_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); });
}

bool isArticle(QStringView w)
{
    static const QStringView articles[] = {u"Die", u"Der", u"Das", u"die", u"der", u"das"};
    return equalsAny(w, articles);
}

// "(red)", "(dpa)": the mark of who wrote a news item.
bool isEditorsMark(QStringView w)
{
    return w.size() > 2 && w.front() == u'(' && w.back() == u')' && w[1].isLower();
}

// "Das Unternehmen", "Die Einrichtung", "die Geschäftsstelle von": what a sentence calls the firm before its name.
bool isIntroducingNoun(QStringView w)
{
    static const QStringView nouns[] = {u"Unternehmen", u"Firma", u"Einrichtung", u"Organisation", u"Geschäftsstelle",
                                        u"von", u"des"};
    return equalsAny(w, nouns);
}

// The first word of a name that follows the sentence's verb at word `verb` and ends before word
// `end`: after the last word in small letters, articles and words that introduce a name left out.
// 0 when no capitalised word follows.
int nameAfterSentence(const QStringView* w, const bool* dropped, int verb, int end)
{
    // "hat ihren Sitz": a noun after a possessive is the sentence's own.
    static const QStringView possessives[] = {u"ihr", u"ihre", u"ihren", u"sein", u"seine", u"seinen", u"unser",
                                              u"unsere", u"unseren"};
    // "Verantwortliche Stelle im Sinne der DSGVO ist young leaders GmbH mit Sitz in": behind "ist" after a
    // subject without a verb, a name ending in its legal form may start small.
    int nameEnd = end;
    while (nameEnd > verb + 1 && dropped[nameEnd - 1])
        --nameEnd;
    if (w[verb] == u"ist" && nameEnd - verb - 1 >= 2 && nameEnd - verb - 1 <= 4 && hasLegalForm(w[nameEnd - 1])
        && std::none_of(w, w + verb, isSentenceWord) && std::none_of(w + verb + 1, w + nameEnd, [](QStringView x) { return hasDigit(x); }))
        return verb + 1;
    int last = verb;
    for (int k = verb + 1; k < end; ++k)
        if (isSentenceWord(w[k]) || equalsAny(w[k - 1], possessives))
            last = k;
    int first = last + 1;
    while (first + 1 < end && (isArticle(w[first]) || isIntroducingNoun(w[first])))
        ++first;
    // "… die Geschäftsstelle von laOlaWeb GmbH": a name may start small, with a capital inside.
    const bool named = first < end && (startsUpper(w[first]) || (hasUpper(w[first]) && !isSentenceWord(w[first])));
    return named && !dropped[first] && !isIntroducingNoun(w[first]) ? first : 0;
}

// "Besuchen Sie uns: Hauptstraße 5", "Unser Büro liegt zentral: …": a sentence that speaks to the reader
// before the street names nothing (after a dash it follows the firm's name, "Musterbau GmbH – Besuchen Sie uns: …").
void dropSentenceToReader(const QStringView* w, bool* dropped, int first, int end)
{
    static const QStringView pronouns[] = {u"Sie", u"Wir", u"Unser", u"Unsere"};
    // "Schreiben Sie uns an info@musterbau.de": an address named in the sentence stays.
    const bool named = std::any_of(w + first, w + end, [](QStringView x) { return hasDigit(x) || x.contains(u'@'); });
    // The heading's word left out before the name may be the sentence's first ("Unser Büro").
    const int from = std::max(0, first - 1);
    if (!named && end - from <= 4 && std::any_of(w + from, w + std::min(end, first + 2), [](QStringView x) { return equalsAny(x, pronouns); }))
        std::fill(dropped + first, dropped + end, true);
}

}  // namespace

int splitRunOnText(QStringView text, QStringView* parts, int max, bool afterSentence)
{
    Uncleared<QStringView, maxWords> words;
    QStringView* const w = words.items;
    const int n = splitWords(text, w, maxWords);
    parts[0] = text;
    if (n < 3 || n == maxWords || max < 2)
        return 1;
    // The word where each part begins, and words left out.
    int starts[maxWords];
    bool dropped[maxWords] = {};
    int count = 0;
    int placeAt = -1;
    for (int j = 1; j < n; ++j) {
        const int used = postcodeAt(w, n, j);
        if (used > 0) {
            int h = j - 1;
            if (w[h] == u"in" && h > 0) {
                dropped[h] = true;
                --h;
            }
            // "Brandstwiete 1 a in 20457 Hamburg": the number's letter after a blank.
            if (h > 1 && w[h].size() == 1 && w[h].front().isLetter() && isHouseNumber(w[h - 1]))
                --h;
            // "… bei der Musterbau GmbH in 10117 Berlin, Hauptstraße 5": the place behind the name, its
            // street following as a part of its own.
            // (Not a sentence about a street: "Die Anlaufstelle bleibt in der Guglgasse 7-9 / 2. Stock".)
            const bool sentenceWithNumber = std::any_of(w, w + h + 1, isSentenceWord)
                && std::any_of(w, w + h + 1, [](QStringView x) { return hasDigit(x); });
            if (dropped[j - 1] && count == 0 && h > 0 && (startsUpper(w[h]) || hasLegalForm(w[h]))
                && !sentenceWithNumber && placeEndsText(w, j + used, n)) {
                starts[count++] = j;
                break;
            }
            if (!isHouseNumber(w[h]))
                continue;
            const int s = streetStart(w, h);
            if (s > 0 && (count == 0 || starts[count - 1] < s))
                starts[count++] = s;
            starts[count++] = dropped[j - 1] ? j - 1 : j;
            placeAt = starts[count - 1];
            j += used;
            continue;
        }
        const QStringView rest = text.sliced(w[j].data() - text.data());
        // "… 39106 Magdeburg an Frau Eva Muster": the contact named after the place.
        if (count > 0 && w[j - 1] == u"an" && isSalutationWord(w[j]) && j + 1 < n && startsUpper(w[j + 1])
            && starts[count - 1] < j - 1) {
            dropped[j - 1] = true;
            starts[count++] = j;
            continue;
        }
        // "First Name: Eva": the end of a longer label is none of its own.
        const bool contact = startsContactLabel(rest)
            && matchLabel(text.sliced(w[j - 1].data() - text.data())).hint == Hint::None;
        const bool afterPlace = count > 0 && starts[count - 1] == placeAt && j - placeAt <= 5;
        if ((startsChannelLabel(rest, afterPlace) || contact) && (count == 0 || starts[count - 1] < j)) {
            // "… 1010 Wien Kontakt Telefon: …": the heading of the numbers is no part of the place.
            if (w[j - 1] == u"Kontakt" && j > 1)
                dropped[j - 1] = true;
            starts[count++] = j;
        }
    }
    // "… hat ihren Sitz in der Kreuzstraße 2": a street at the end, its place after a comma.
    // "… in der Axel-Springer-Str. 54 B": the number's letter after a blank.
    const int last = n >= 5 && w[n - 1].size() == 1 && w[n - 1].front().isLetter() && isHouseNumber(w[n - 2]) ? n - 2 : n - 1;
    if (n >= 4 && isHouseNumber(w[last])) {
        bool named = false;
        const int s = streetStart(w, last, &named);
        // "Impressum. Musterbau Holding GmbH Hauptstraße 5, 10117 Berlin": after a sentence of its line a
        // name of two words or more may run into the street; one word before it may be the street's own
        // ("Anschrift: Adi Dassler Gasse 6" after a label). "Herausgeber: Musterbau GmbH Hauptstraße 5":
        // so may the name after the firm's label.
        const auto label = [](QStringView x) { return x.endsWith(u':'); };
        const bool nameBefore = sentenceBefore(w, s) || (afterSentence && s >= 2 && std::none_of(w, w + s, label))
            || (s >= 3 && label(w[0]) && std::none_of(w + 1, w + s, label) && matchLabel(text).hint == Hint::Company);
        if (s > 0 && named && nameBefore && (count == 0 || starts[count - 1] < s))
            starts[count++] = s;
    }
    if (count == 0)
        return 1;
    // "Die Musterbau GmbH hat ihren Sitz in der": the small words of the sentence
    // before the street are left out, and with them the article before the name.
    // "… unter der Adresse Hauptstraße 5": a heading's word among them goes too.
    // "… GmbH mit Sitz in der Hauptstraße 5": the seat is the sentence's, no part of the name.
    // "Bundesamt für Naturschutz (BfN) in der …": the name's short form in brackets stays.
    // "Rückfragen gerne an info@musterbau.de. Fax: …": an e-mail address stays with its sentence.
    for (int k = starts[0] - 1; k >= 0 && ((!startsUpper(w[k]) && !w[k].startsWith(u'('))
                                          || (isHeadingWord(w[k]) && k > 1 && !startsUpper(w[k - 1]))
                                          || (w[k] == u"Sitz" && w[k - 1] == u"mit"))
         && !hasDigit(w[k]) && !w[k].contains(u'@') && !(k > 0 && hasLegalForm(w[k]));
         --k)
        dropped[k] = true;
    // "… in Vechelde hat ihren Sitz in der": the sentence's verb ends the name.
    static const QStringView verbs[] = {u"hat", u"ist", u"befindet", u"sitzt", u"liegt"};
    // "Seit März befindet sich die Geschäftsstelle von Musterbau GmbH in der": the name after the verb.
    int first = 0;
    for (int k = 1; k < starts[0] && dropped[starts[0] - 1]; ++k) {
        if (!std::any_of(std::begin(verbs), std::end(verbs), [&](QStringView v) { return w[k] == v; }))
            continue;
        const int after = nameAfterSentence(w, dropped, k, starts[0]);
        if (after > 0) {
            first = after;
            break;
        }
        for (int d = k; d < starts[0]; ++d)
            dropped[d] = true;
        break;
    }
    // "die Adresse ist Musterbau GmbH Hauptstraße 5 …": the name after the verb that follows the heading's words.
    for (int k = 0; first == 0 && k + 2 < starts[0] && k < 3; ++k) {
        if (!std::any_of(std::begin(verbs), std::end(verbs), [&](QStringView v) { return w[k] == v; }))
            continue;
        if (std::all_of(w, w + k, [](QStringView b) { return isArticle(b) || isHeadingWord(b); }))
            first = k + 1;
        break;
    }
    // "(red) Das Unternehmen Musterbau GmbH mit Sitz in der …": the words that introduce the name.
    if (first == 0 && dropped[starts[0] - 1]) {
        first = isEditorsMark(w[0]) ? 1 : 0;
        // "Die Der Landrat des Kreises": one article is the sentence's, the next the name's.
        if (first + 1 < starts[0] && isArticle(w[first]))
            ++first;
        while (first + 1 < starts[0] && !dropped[first + 1] && isIntroducingNoun(w[first]))
            ++first;
    }
    // "Verantwortliche Stelle im Sinne der DSGVO ist: Musterbau GmbH Hauptstraße 5": the name after the colon.
    for (int k = starts[0] - 2; first == 0 && k > 0; --k)
        if (w[k].endsWith(u':') && isSentenceWord(w[k].chopped(1)))
            first = k + 1;
    // "Impressum Musterbau GmbH …": the heading before the name. After the sentence's words the name
    // begins ("Vertragspartner ist Team Centric GmbH").
    // ("An der Alster 42 in 20099 Hamburg": a street that starts with its preposition keeps it.)
    const bool streetFirst = first == 0 && equalsAny(w[0], streetStarts()) && isHouseNumber(w[starts[0] - 1])
        && streetStart(w, starts[0] - 1) == 0;
    for (const bool atStart = first == 0 && !streetFirst; atStart && first + 1 < starts[0] && isHeadingWord(w[first]);)
        ++first;
    dropSentenceToReader(w, dropped, first, starts[0]);
    int out = 0;
    for (int c = -1; c < count && out < max; ++c) {
        int b = c < 0 ? first : starts[c];
        while (b < n && dropped[b])
            ++b;
        int e = c + 1 < count ? starts[c + 1] : n;
        while (e > b && dropped[e - 1])
            --e;
        if (b >= e)
            continue;
        const QChar* from = w[b].data();
        const QChar* to = w[e - 1].data() + w[e - 1].size();
        parts[out++] = QStringView(from, to - from);
    }
    return out;
}

}  // namespace kolvara::extended
