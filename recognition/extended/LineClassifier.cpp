#include "recognition/extended/LineClassifier.h"

#include "recognition/extended/ContactChannels.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kolvara::extended {

bool startsWithGreeting(QStringView t)
{
    // The greetings by their first letter (beyond ASCII under 0), so a line is compared with the few that can match.
    static const auto byFirst = [] {
        std::array<std::vector<QStringView>, 128> b;
        for (QStringView g : greetingStarts())
            b[g.front().unicode() < 128 ? g.front().unicode() : 0].push_back(g);
        return b;
    }();
    if (t.isEmpty())
        return false;
    for (QStringView g : byFirst[t.front().unicode() < 128 ? t.front().unicode() : 0]) {
        if (startsWithExact(t, g) && (t.size() == g.size() || !t[g.size()].isLetter() || g.back() == u' '))
            return true;
    }
    return false;
}

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// "4,6 ★★★★☆ (123)", "12,3 km", "1.", "Seite 1 von 4"
bool isRatingOrCounter(QStringView t)
{
    // "(1.018)", "(56)": a count of reviews.
    if (t.size() >= 3 && t.front() == u'(' && t.back() == u')')
        return std::all_of(t.begin() + 1, t.end() - 1, [](QChar c) { return isAsciiDigit(c) || c == u'.' || c == u','; });
    qsizetype i = 0;
    while (i < t.size() && isAsciiDigit(t[i]))
        ++i;
    if (i == 0 || i > 3)
        return startsWithExact(t, u"Seite ");
    if (i == t.size())
        return true;
    if (t[i] == u'.' && i + 1 == t.size())
        return true;
    if ((t[i] == u',' || t[i] == u'.') && i + 1 < t.size() && isAsciiDigit(t[i + 1])) {
        const QStringView rest = trimBlanks(t.sliced(i + 2));
        return rest.isEmpty() || startsWithExact(rest, u"km") || rest.startsWith(u'(') || !rest.front().isLetterOrNumber();
    }
    return false;
}

// "4.08.2024", "14.08.2025": a date on its own, as search hits put it before the text.
bool isDate(QStringView t)
{
    int groups = 0, digits = 0;
    for (QChar c : t) {
        if (isAsciiDigit(c)) {
            ++digits;
            continue;
        }
        if (c != u'.' || digits == 0 || digits > 2)
            return false;
        ++groups;
        digits = 0;
    }
    return groups == 2 && (digits == 2 || digits == 4);
}

// "Startseite › Bank › Ried im Innkreis", "Firmen A–Z › Wien › Schulen": the path a page shows above its
// heading. A search hit's link ("musterbau.de › kontakt") begins with a host.
bool isBreadcrumb(QStringView t)
{
    const qsizetype first = indexOfExact(t, u" \u203A ");
    if (first <= 0)
        return false;
    const QStringView head = t.first(first);
    return isNavigationText(head) || (indexOfExact(t.sliced(first + 3), u" \u203A ") >= 0 && indexOfChar(head, u'.') < 0);
}

}  // namespace

bool isWrittenDate(QStringView t)
{
    static const QStringView months[] = {u"Jan", u"Feb", u"Mär", u"Mrz", u"Apr", u"Mai", u"Jun",
                                         u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
    QStringView words[4];
    if (t.size() > 24 || splitWords(t, words, 4) != 3)
        return false;
    const QStringView day = words[0], month = words[1], year = words[2];
    const bool dayShape = (day.size() == 2 || day.size() == 3) && day.back() == u'.'
        && std::all_of(day.begin(), day.end() - 1, isAsciiDigit);
    const bool yearShape = year.size() == 4 && std::all_of(year.begin(), year.end(), isAsciiDigit);
    return dayShape && yearShape && month.size() >= 3 && startsWithAny(month, months);
}

namespace {

bool hasClockTime(QStringView t)
{
    // Only a text that says "Uhr" holds a clock time here: that is looked for first.
    if (!containsExact(t, u"Uhr"))
        return false;
    for (qsizetype i = 1; i + 2 < t.size(); ++i)
        if ((t[i] == u':' || t[i] == u'.') && isAsciiDigit(t[i - 1]) && isAsciiDigit(t[i + 1])
            && isAsciiDigit(t[i + 2]) && (i + 3 == t.size() || !isAsciiDigit(t[i + 3])) && containsExact(t, u"Uhr"))
            return true;
    return false;
}

// The small words of names ("Landesamt für Ausbildung und Personal der
// Polizei"); verbs and pronouns make a sentence.
constexpr QStringView nameConnectors[] = {u"für", u"und", u"der", u"die", u"das", u"des", u"den", u"dem",
                                          u"am",  u"an",  u"im",  u"in",  u"von", u"vom", u"zu",  u"zur",
                                          u"zum", u"auf", u"bei", u"ob",  u"mit", u"e.V.", u"eG", u"mbH", u"&"};

}  // namespace

bool isSentenceWord(QStringView w)
{
    // "laOlaWeb", "eBay": a capital inside makes a name.
    return !w.isEmpty() && w.front().isLower() && !equalsAny(w, nameConnectors)
        && std::none_of(w.begin() + 1, w.end(), [](QChar c) { return c.isUpper(); });
}

namespace {

bool isSentence(QStringView t)
{
    Uncleared<QStringView, 16> room;
    QStringView* const words = room.items;
    const int n = splitWords(t, words, 16);
    // "die Rechnung folgt separat": a line of text begins with a small letter.
    const auto mail = [t] { return indexOfChar(t, u'@') >= 0 || containsExact(t, u"(at)") || containsExact(t, u"[at]"); };
    // ("tiroler Fachberufsschule für Ernährung": a place's adjective in small letters before a name of
    // capitalised words is none.)
    const auto adjectiveBeforeName = [&] {
        return endsWithExact(words[0], u"er") && startsUpper(words[1])
            && std::none_of(words + 1, words + n, [](QStringView w) { return isSentenceWord(w); });
    };
    if (n >= 3 && words[0].front().isLower() && !hasLegalForm(t) && !mail() && !adjectiveBeforeName())
        return true;
    int lower = 0;
    for (int i = 1; i < n; ++i)
        lower += isSentenceWord(words[i]) ? 1 : 0;
    if (n >= 5 && lower >= 3)
        return true;
    return n >= 4 && (t.endsWith(u'.') || t.endsWith(u'!') || t.endsWith(u'?')) && lower >= 2;
}

}  // namespace

// "Kontakt & Anfahrt", "Angaben gemäß § 5 TMG", "Alle akzeptieren": words of headings and buttons only.
namespace {

// What a word of a heading is: 1 a heading word, 0 a number ("5", "§ 5"), -1 neither.
int headingWordKind(QStringView w)
{
    while (w.size() > 1 && (w.back() == u':' || w.back() == u',' || w.back() == u'!'))
        w.chop(1);
    if (isHeadingWord(w))
        return 1;
    return hasDigit(w) && letterCount(w) <= 1 ? 0 : -1;
}

}  // namespace

bool isHeadingText(QStringView t)
{
    Uncleared<QStringView, 16> room;
    QStringView* const words = room.items;
    // Most texts fail on their first word, which is tried alone first.
    if (splitWords(t, words, 1) == 1 && headingWordKind(words[0]) < 0)
        return false;
    const int n = splitWords(t, words, 16);
    if (n == 0 || n == 16)
        return false;
    int headingWords = 0;
    for (int i = 0; i < n; ++i) {
        const int kind = headingWordKind(words[i]);
        if (kind < 0)
            return false;
        headingWords += kind;
    }
    return headingWords > 0 && letterCount(t) > 1;
}

namespace {

void setPhone(Piece& p, Hint hint, Found&& number)
{
    p.kind = hint == Hint::Fax ? PieceClass::Fax : hint == Hint::Mobile ? PieceClass::Mobile : PieceClass::Phone;
    p.value = std::move(number.value);
}

// An e-mail or web address found in the piece; what follows it is left over.
bool take(Piece& p, PieceClass kind, Found&& found, QString& leftover)
{
    if (found.value.isEmpty())
        return false;
    p.kind = kind;
    p.value = std::move(found.value);
    leftover = std::move(found.after);
    return true;
}

// "Frau Susanne Egger.", "Johannes Moser. Wir freuen uns …", "Frau Theresa Krüger ...": a
// person named in running text, without the sentence's end and what follows it.
QStringView personOfSentence(QStringView value)
{
    // "z. Hd. v. Frau Muster": the "von" of the phrase, no part of the name.
    if (startsWithExact(value, u"v. ") || startsWithExact(value, u"von Frau ") || startsWithExact(value, u"von Herrn "))
        value = value.sliced(value.indexOf(u' ') + 1);
    // "Ansprechpartnerin vor Ort ist Frau Eva Muster": the words of the sentence before the salutation.
    if (!value.isEmpty() && value.front().isLower()) {
        for (QStringView salutation : {QStringView(u" Frau "), QStringView(u" Herrn "), QStringView(u" Herr ")}) {
            const qsizetype at = indexOfExact(value, salutation);
            if (at > 0 && at < 30) {
                value = value.sliced(at + 1);
                break;
            }
        }
        // "Kontaktperson dort ist Dr. Eva Muster": the name after the sentence's verb.
        const qsizetype verb = indexOfExact(value, u" ist ");
        if (value.front().isLower() && verb > 0 && verb < 20 && verb + 5 < value.size() && value[verb + 5].isUpper())
            value = value.sliced(verb + 5);
    }
    for (qsizetype dot = indexOfExact(value, u". "); dot > 0; dot = indexOfExact(value, u". ", dot + 1)) {
        // "Dr. Eva Muster": a title's dot goes on.
        qsizetype b = dot;
        while (b > 0 && !isBlank(value[b - 1]))
            --b;
        const QStringView word = value.sliced(b, dot - b);
        if (word.size() >= 4 && !word.contains(u'.') && !equalsAny(value.sliced(b, dot - b + 1), titles())
            && dot + 2 < value.size() && value[dot + 2].isUpper()) {
            value = value.first(dot);
            break;
        }
    }
    // "Herrn Lukas Frank fragen", "Frau Eva Muster zur Verfügung": the sentence goes on in small words
    // behind the name ("von der Heide" is part of it).
    static const QStringView particles[] = {u"von", u"van", u"der", u"den", u"de", u"zu", u"vom", u"zur", u"und"};
    const qsizetype firstBlank = indexOfChar(value, u' ');
    const bool salutation = firstBlank > 0 && isSalutationWord(value.first(firstBlank));
    for (qsizetype blank = salutation ? firstBlank : -1, words = 1; blank > 0 && blank + 1 < value.size();
         blank = value.indexOf(u' ', blank + 1), ++words) {
        const qsizetype end = value.indexOf(u' ', blank + 1);
        const QStringView word = value.sliced(blank + 1, (end < 0 ? value.size() : end) - blank - 1);
        if (words >= 2 && !word.isEmpty() && word.front().isLower() && !word.contains(u'.') && !equalsAny(word, particles)) {
            value = value.first(blank);
            break;
        }
    }
    // "Frau Theresa Krüger ...": the ellipsis of a cut text.
    while (!value.isEmpty() && (endsWithExact(value, u"..") || value.back() == QChar(0x2026) || isBlank(value.back())))
        value.chop(endsWithExact(value, u"..") ? 2 : 1);
    if (value.endsWith(u'.') && !endsWithExact(value, u".."))
        value = trimBlanks(value.chopped(endsWithExact(value, u" .") ? 2 : 0));
    // "Frau Eva Muster." ends with the dot that ended its sentence; "Muster, Max Dr." keeps its title's.
    const QStringView lastWord = value.sliced(lastIndexOfChar(value, u' ') + 1);
    if (value.endsWith(u'.') && !equalsAny(lastWord, titles()) && lastWord.size() > 3)
        value.chop(1);
    return trimBlanks(value);
}

// Where the bracket that the text's last ")" closes opens; -1 without one.
qsizetype openingOfLastBracket(QStringView t)
{
    int depth = 0;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        depth += t[i] == u')' ? 1 : t[i] == u'(' ? -1 : 0;
        if (depth == 0)
            return t[i] == u'(' ? i : -1;
    }
    return -1;
}

// "Kontakt: Landesberufsschule Neunkirchen", "Kontakt: Bundeskammer der Ziviltechniker": behind a contact's
// label a name that nothing vouches for as a person's, with small words or a word longer than a family name's.
bool namesNoPerson(QStringView value)
{
    PersonName person;
    if (!startsUpper(value) || matchLabel(value).hint != Hint::None || (parsePersonName(value, person) && person.certain))
        return false;
    QStringView words[6];
    const int n = splitWords(value, words, 6);
    return n >= 3 || std::any_of(words, words + n, [](QStringView w) { return w.size() >= 15; });
}

// What the value under a label is; false when it does not fit the label.
bool classifyValue(Piece& p, Hint hint, QStringView value, QString& leftover)
{
    PostcodeCity pc;
    StreetShape street;
    switch (hint) {
    case Hint::Phone:
    case Hint::Fax:
    case Hint::Mobile: {
        Found number = findPhoneNumber(value);
        if (number.value.isEmpty())
            return false;
        leftover = std::move(number.after);
        setPhone(p, hint, std::move(number));
        return true;
    }
    case Hint::Email:
        return take(p, PieceClass::Email, findEmail(value), leftover);
    case Hint::Web:
        // "avm.de (Unternehmen)": whose site it is, in brackets behind it.
        if (value.endsWith(u')') && value.lastIndexOf(u" (") > 0)
            value = value.first(value.lastIndexOf(u" ("));
        return take(p, PieceClass::Web, findWebAddress(value, true), leftover);
    case Hint::Company:
    case Hint::Contact: {
        // "Frau Eva Muster (Tel. 030 123)": the number in brackets behind a name is read on, also one with
        // brackets of its own ("(Tel. +43 (0)1 512)").
        const qsizetype bracket = value.endsWith(u')') ? openingOfLastBracket(value) - 1 : -1;
        const Hint inBracket = bracket > 0 ? matchLabel(value.sliced(bracket + 2)).hint : Hint::None;
        // "Frau Eva Muster (030/123456)": a number alone in the brackets is the person's telephone.
        const QStringView bracketed = bracket > 0 ? value.sliced(bracket + 2).chopped(1) : QStringView();
        if (!bracketed.isEmpty() && inBracket == Hint::None && (bracketed.front().isDigit() || bracketed.front() == u'+')
            && isPhoneShape(bracketed)) {
            leftover = QStringLiteral("Telefon ") + bracketed.toString();
            value = value.first(bracket);
            p.text = collapseBlanks(value);
        } else if (inBracket == Hint::Phone || inBracket == Hint::Mobile || inBracket == Hint::Fax) {
            leftover = value.sliced(bracket + 2).chopped(1).toString();
            value = value.first(bracket);
            p.text = collapseBlanks(value);
        }
        // "Name:" and "Kontakt:" stand before firms, people and numbers alike.
        if (value.contains(u'@') || findPhoneNumber(value).value.size() >= 6)
            return false;
        PersonName person;
        // "z. Hd.  Kunden-Nr. K-19831": beside a window's "z. Hd." stands a number, no name.
        QStringView lead[2];
        const int leadWords = hint == Hint::Contact ? splitWords(value, lead, 2) : 0;
        if (std::any_of(lead, lead + leadWords, [](QStringView w) { return hasDigit(w); }) && !looksLikeCompany(value))
            return false;
        if (hint == Hint::Contact) {
            value = personOfSentence(value);
            // "Eva Muster (Pressestelle)": her part of the firm in brackets behind the name ("(CDU)" no part);
            // "Herr Max Muster (Zimmer 12)": the room where an office receives.
            const qsizetype open = value.endsWith(u')') ? value.lastIndexOf(u" (") : -1;
            const QStringView inBrackets = open > 0 ? value.sliced(open + 2).chopped(1) : QStringView();
            const bool part = inBrackets.size() > 2 && inBrackets[1].isLower()
                && std::all_of(inBrackets.begin(), inBrackets.end(), [](QChar c) { return c.isLetter(); });
            const bool room = inBrackets.size() > 2 && inBrackets[0].isUpper() && hasDigit(inBrackets)
                && findPhoneNumber(inBrackets).value.isEmpty();
            if ((part || room) && parsePersonName(value.first(open), person))
                value = value.first(open);
            p.text = collapseBlanks(value);
            // "Frau Dr. Eva Muster von der Musterbau GmbH": the person, then the firm she is of ("Frau Eva von
            // der Heide" is one name).
            const qsizetype of = indexOfExact(value, u" von der ");
            const qsizetype blank = indexOfChar(value, u' ');
            PersonName head;
            if (of > 0 && blank > 0 && isSalutationWord(value.first(blank)) && leftover.isEmpty()
                && parsePersonName(value.first(of), head) && head.name.contains(u' ')) {
                leftover = value.sliced(of + 9).toString();
                value = value.first(of);
                p.text = collapseBlanks(value);
                p.kind = PieceClass::Person;
                return true;
            }
        }
        const bool company = looksLikeCompany(value) || (hint == Hint::Company && !parsePersonName(value, person))
            || (hint == Hint::Contact && namesNoPerson(value));
        p.kind = company || hint == Hint::Company ? PieceClass::Company : PieceClass::Person;
        if (p.kind == PieceClass::Company)
            p.hint = Hint::Company;
        return true;
    }
    case Hint::Executive:
        p.kind = PieceClass::Noise;
        p.executive = true;
        p.text = collapseBlanks(personOfSentence(value));
        return true;
    case Hint::Role:
        p.kind = PieceClass::Role;
        return true;
    case Hint::Department:
        if (value.isEmpty() || hasDigit(value) || value.contains(u'@') || wholeLabel(value) != Hint::None)
            return false;
        p.continuation = true;
        return true;
    case Hint::Street:
    case Hint::PostcodeCity:
    case Hint::Postcode:
    case Hint::City:
        if (parsePostcodeCity(value, pc)) {
            p.kind = PieceClass::PostcodeCity;
            p.value = pc.postcode;
            p.city = pc.city;
            p.country = pc.country;
            return true;
        }
        if (hint == Hint::Street && parseStreet(value, street)) {
            p.kind = PieceClass::Street;
            p.value = street.street;
            p.strongStreet = true;
            return true;
        }
        if (hint == Hint::Street && isPostBox(value)) {
            p.kind = PieceClass::PostBox;
            p.value = collapseBlanks(value);
            return true;
        }
        if ((hint == Hint::Postcode || hint == Hint::PostcodeCity) && parsePostcode(value, pc)) {
            p.kind = PieceClass::Postcode;
            p.value = pc.postcode;
            p.country = pc.country;
            return true;
        }
        // "Ort: Musterbau GmbH, Hauptstraße 5, …": a meeting's place may be the host, whose legal form no town has.
        if ((hint == Hint::City || hint == Hint::PostcodeCity) && (isPlaceName(value) || isNumberedPlace(value))
            && !hasLegalForm(value)) {
            p.kind = PieceClass::City;
            p.city = collapseBlanks(value);
            return true;
        }
        return false;
    case Hint::Country:
        p.kind = PieceClass::Country;
        if (!parseCountry(value, p.country))
            p.country.clear();
        return true;
    case Hint::HouseNumber:
        if (!isHouseNumber(value))
            return false;
        p.value = collapseBlanks(value);
        return true;
    case Hint::Salutation:
    case Hint::Title:
    case Hint::FirstName:
    case Hint::LastName:
        // Parts of the contact's name, joined once the form is read. An empty form's next
        // field ("Ihre E-Mail-Adresse", "Betreff") is none.
        if (value.isEmpty() || hasDigit(value) || value.contains(u'@') || value.size() > 40
            || startsWithExact(value, u"Ihr") || wholeLabel(value) != Hint::None || isHeadingText(value))
            return false;
        p.value = collapseBlanks(value);
        return true;
    case Hint::None:
        break;
    }
    return false;
}

// "Falls was ist, die Nummer ist 0211 123", "Die Telefonnummer 01-8917 bleibt": a number a
// sentence calls one, labelled as a telephone number; a number faxes go to as the fax.
QString numberCalledNumber(QStringView sentence)
{
    static const QStringView words[] = {u"Nummer ", u"Telefonnummer ", u"Rufnummer "};
    // Each ends in "ummer ", which most sentences lack.
    for (QStringView word : containsExact(sentence, u"ummer ") ? std::span(words) : std::span<const QStringView>()) {
        qsizetype at = indexOfExact(sentence, word);
        if (at < 0 || (at > 0 && sentence[at - 1].isLetter()))
            continue;
        QStringView rest = sentence.sliced(at + word.size());
        if (startsWithExact(rest, u"ist "))
            rest = rest.sliced(4);
        if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'(' || rest.front().isDigit()))
            return QStringLiteral("Telefon ") + rest.toString();
    }
    // "Faxe bitte weiterhin an 0621 123": the number faxes go to.
    if (startsWithExact(sentence, u"Fax")) {
        const qsizetype at = indexOfExact(sentence, u" an ");
        if (at > 0 && at + 4 < sentence.size() && (sentence[at + 4].isDigit() || sentence[at + 4] == u'+'))
            return QStringLiteral("Fax ") + sentence.sliced(at + 4).toString();
    }
    return {};
}

// "Sie erreichen uns telefonisch unter 030 …", "… und ist unter 01 891741 zu erreichen",
// "Rückfragen unter 0711 12345", "Weitere Informationen unter www.vhs.at": the number or web address a sentence names
// after "unter", labelled as what it is.
QString numberNamedIn(QStringView sentence)
{
    qsizetype under = sentence.size() > 12 ? indexOfExact(sentence, u" unter ") : -1;
    qsizetype skip = 7;
    // "Details: https://www.musterbau.de Parkplätze sind vorhanden": a web address after a word and its colon.
    if (const qsizetype colon = indexOfExact(sentence, u": "); under < 0 && colon > 0 && colon < 25
        && (startsWithExact(sentence.sliced(colon + 2), u"www.") || startsWithExact(sentence.sliced(colon + 2), u"http"))) {
        under = colon;
        skip = 2;
    }
    if (under <= 0 || hasDigit(sentence.first(under)))
        return numberCalledNumber(sentence);
    const QStringView named = sentence.sliced(under + skip);
    // "Datenschutzhinweise finden Sie unter www.…" names no site of the firm's own.
    if (startsWithExact(named, u"www.") || startsWithExact(named, u"http"))
        return noiseWords().occursIn(sentence.first(under)) || containsExact(sentence.first(under), u"Datenschutz")
            ? QString()
            : QStringLiteral("Web ") + named.toString();
    // "Sie erreichen die Datenschutzbeauftragte unter datenschutz@muster.de.": an e-mail address, no number.
    if (const qsizetype blank = indexOfChar(named, u' '); indexOfChar(blank < 0 ? named : named.first(blank), u'@') > 0)
        return QStringLiteral("E-Mail ") + named.toString();
    // "Per Fax erreichen Sie die Stelle unter 030 …": a number the sentence names for faxes, not for calls.
    const QStringView before = sentence.first(under);
    if ((containsExact(before, u"Fax ") || containsExact(before, u"fax ")) && !containsExact(before, u"elefon"))
        return QStringLiteral("Fax ") + named.toString();
    // "Rückfragen unter 0711 12345", "Rufen Sie uns an unter 030 …": a number for questions or calls is the firm's
    // telephone.
    if (!containsExact(sentence, u"elefon") && !containsExact(sentence, u"erreich") && !containsExact(sentence, u"Rückfrage")
        && !containsExact(sentence, u"ufen Sie"))
        return {};
    return QStringLiteral("Telefon ") + named.toString();
}

// "„Wir freuen uns auf Ihren Besuch“, sagt Ing. Eva Muster.": the person a quote is from, whom a
// title or a known given name vouches for.
QStringView quotedPerson(QStringView sentence)
{
    static const QStringView verbs[] = {u"sagt ", u"erklärt ", u"betont ", u"ergänzt "};
    for (QStringView verb : verbs) {
        qsizetype at = startsWithExact(sentence, verb) ? 0 : lastIndexOfExact(sentence, verb);
        if (at < 0 || (at > 0 && sentence[at - 1] != u' '))
            continue;
        const QStringView person = personOfSentence(sentence.sliced(at + verb.size()));
        PersonName name;
        QStringView words[6];
        if (splitWords(person, words, 6) < 6 && parsePersonName(person, name) && name.certain)
            return person;
    }
    return {};
}

// The piece becomes the contact `named` when that reads as a person and nothing else.
bool takeContact(Piece& p, QStringView named)
{
    Piece person = p;
    person.text = collapseBlanks(named);
    person.hint = Hint::Contact;
    QString leftover;
    if (!classifyValue(person, Hint::Contact, named, leftover) || person.kind != PieceClass::Person || !leftover.isEmpty())
        return false;
    p = std::move(person);
    return true;
}

// "Schulleiter: Herr Josef Pichler", "Sekretariat: Frau Eva Muster": an office or role named before the person who
// holds it, with the salutation, names the contact.
bool personAfterOffice(Piece& p, QStringView text)
{
    if (text.size() > 90 || !startsUpper(text))
        return false;
    const qsizetype colon = indexOfExact(text, u": ");
    if (colon < 3 || colon > 45 || hasDigit(text.first(colon)))
        return false;
    const QStringView named = text.sliced(colon + 2);
    const qsizetype blank = indexOfChar(named, u' ');
    if (blank < 0 || !isSalutationWord(named.first(blank)))
        return false;
    return takeContact(p, named);
}

// Where " unter " puts a telephone number behind the words before it ("Frau Eva Muster unter 030 123456"):
// the position of " unter ", else -1.
qsizetype numberUnder(QStringView text)
{
    // Most pieces end otherwise than a number does, and are passed over without a search.
    const bool endsLikeNumber = text.size() > 12 && (text.back().isDigit() || text.back() == u'.');
    const qsizetype under = endsLikeNumber ? lastIndexOfExact(text, u" unter ") : -1;
    if (under <= 0 || under + 8 >= text.size())
        return -1;
    const QChar first = text[under + 7];
    return first.isDigit() || first == u'+' || first == u'(' ? under : -1;
}

// "Frau Eva Muster unter 030 123456", left over from "Fragen beantwortet Ihnen Frau Eva Muster unter 030 …": the
// person, and the number to reach them read on as the telephone.
bool personWithNumber(Piece& p, QStringView text, QString& leftover)
{
    const qsizetype under = numberUnder(text);
    if (under < 0 || !startsUpper(text) || hasDigit(text.first(under)))
        return false;
    // Only a name that a salutation, a title or a known given name vouches for ("Rückfragen gern" is none).
    PersonName name;
    if (!parsePersonName(text.first(under), name) || !(name.certain || !name.anrede.isEmpty() || !name.titel.isEmpty())
        || !takeContact(p, text.first(under)))
        return false;
    leftover = QStringLiteral("Telefon ") + text.sliced(under + 7).toString();
    return true;
}

// "c/o Frau Eva Muster", "c/o Eva Muster": the association's address at the home of a person, who is its contact
// ("c/o Regus Business Centre" stays a line of the name).
bool personInCareOf(Piece& p, QStringView text)
{
    if (!startsWithExact(text, u"c/o "))
        return false;
    const QStringView named = trimBlanks(text.sliced(4));
    QStringView first[2];
    if (splitWords(named, first, 2) < 2 || !(isSalutationWord(first[0]) || isGivenName(first[0])) || looksLikeCompany(named))
        return false;
    return takeContact(p, named);
}

// The name of capitalised words at the start of `rest` when a title or a known given name vouches for it,
// without a salutation, and the sentence goes on behind it in small words, with a bracket or not at all.
QStringView vouchedNameAt(QStringView rest)
{
    QStringView words[8];
    const int n = splitWords(rest, words, 8);
    int k = 0;
    while (k < n && startsUpper(words[k]) && isNameWord(words[k]))
        ++k;
    const bool endsThere = k == n || words[k].startsWith(u'(') || words[k].front().isLower();
    if (k < 2 || k > 5 || !endsThere || n == 8)
        return {};
    QStringView person = rest.first(words[k - 1].data() + words[k - 1].size() - rest.data());
    if (person.endsWith(u'.') && !equalsAny(words[k - 1], titles()))
        person.chop(1);
    PersonName name;
    return parsePersonName(person, name) && name.certain && name.anrede.isEmpty() ? person : QStringView();
}

// "Bitte an Mag. Eva Muster adressieren", "Bitte an Eva Muster (Einkauf) weiterleiten": the person a
// request is sent to; "Fragen beantwortet Ihnen Eva Muster": the person who ends the sentence behind
// its verb or the reader it speaks to.
QStringView personAddressed(QStringView sentence)
{
    if (const qsizetype at = lastIndexOfExact(sentence, u" an "); at >= 0)
        if (const QStringView person = vouchedNameAt(sentence.sliced(at + 4)); !person.isEmpty())
            return person;
    // Most sentences end in a small word: the last two words must start with capitals first.
    const qsizetype lastBlank = lastIndexOfChar(sentence, u' ');
    if (lastBlank <= 0 || !startsUpper(sentence.sliced(lastBlank + 1))
        || !startsUpper(sentence.sliced(sentence.lastIndexOf(u' ', lastBlank - 1) + 1)))
        return {};
    static const QStringView reader[] = {u"Ihnen", u"Dir", u"Euch"};
    QStringView words[12];
    const int n = splitWords(sentence, words, 12);
    int k = n;
    while (k > 0 && startsUpper(words[k - 1]) && isNameWord(words[k - 1]) && !equalsAny(words[k - 1], reader))
        --k;
    if (n == 12 || k < 2 || n - k < 2 || !(isSentenceWord(words[k - 1]) || equalsAny(words[k - 1], reader)))
        return {};
    return vouchedNameAt(sentence.sliced(words[k].data() - sentence.data()));
}

// "Rückfragen beantwortet Frau Dr. Eva Muster.": the person a sentence ends with, named with
// the salutation. Empty when the sentence ends otherwise.
QStringView personEndingSentence(QStringView sentence)
{
    static const QStringView salutations[] = {u" Frau ", u" Herrn ", u" Herr "};
    // Each holds an "F" or an "H", which most texts lack: those are looked for first.
    if (indexOfChar(sentence, u'F') >= 0 || indexOfChar(sentence, u'H') >= 0)
        for (QStringView salutation : salutations) {
            const qsizetype at = lastIndexOfExact(sentence, salutation);
            if (at < 0)
                continue;
            QStringView person = personOfSentence(sentence.sliced(at + 1));
            PersonName name;
            QStringView words[7];
            if (splitWords(person, words, 7) < 7 && parsePersonName(person, name) && !name.name.isEmpty())
                return person;
        }
    const QStringView quoted = quotedPerson(sentence);
    return quoted.isEmpty() ? personAddressed(sentence) : quoted;
}

// Whether the words before `tail` hold one of a sentence ("Rückfragen beantwortet").
bool sentenceBefore(QStringView text, QStringView tail)
{
    QStringView words[12];
    const int n = splitWords(text.first(tail.data() - text.data()), words, 12);
    return std::any_of(words, words + n, [](QStringView w) { return isSentenceWord(w); });
}

// "Bitte an Herrn Max Muster …": "an" right before the person `tail`, behind a word of the sentence.
bool addressedTo(QStringView text, QStringView tail)
{
    const QStringView head = trimBlanks(text.first(tail.data() - text.data()));
    return head.size() > 3 && endsWithExact(head, u" an");
}

// "Ihre Buchhaltung", "Das Team vom Empfang": who signs a mail as a group; no person's name starts
// with an article or a possessive.
bool signsAsGroup(QStringView t)
{
    static const QStringView starts[] = {u"Ihr", u"Ihre", u"Euer", u"Eure", u"Unser", u"Unsere", u"Das", u"Die", u"Der", u"Dein", u"Deine"};
    const qsizetype blank = indexOfChar(t, u' ');
    return blank > 0 && equalsAny(t.first(blank), starts);
}

void classifyPlain(Piece& p, QStringView t, QString& leftover)
{
    PostcodeCity pc;
    StreetShape street;
    PersonName person;
    // "Datenschutz@amt.de": an e-mail address alone, whatever its words.
    const bool at = indexOfChar(t, u'@') >= 0;
    if (at && indexOfChar(t, u' ') < 0 && take(p, PieceClass::Email, findEmail(t), leftover))
        return;
    // A search hit's link, "https://www.firma.de › kontakt": the address, not its path.
    const bool link = !t.isEmpty() && (t.front() == u'h' || t.front() == u'w')
        && (startsWithExact(t, u"http") || startsWithExact(t, u"www."));
    if (link && take(p, PieceClass::Web, findWebAddress(t, false), leftover)) {
        if (leftover.startsWith(QChar(0x203A)))
            leftover.clear();
        return;
    }
    // "ktn.gv.at › ueber-uns": the link written without its scheme.
    if (!link && !t.isEmpty() && t.front().isLower()) {
        const qsizetype path = indexOfExact(t, u" \u203A ");
        if (path > 3 && take(p, PieceClass::Web, findWebAddress(t.first(path), true), leftover)) {
            leftover.clear();
            return;
        }
    }
    // "32429 Minden oder per Mail an …": the postcode with its place; the rest is read on.
    if (const qsizetype placeEnd = !t.isEmpty() && t.front().unicode() < 128 ? parsePostcodeCityBeforeText(t, pc) : 0) {
        p.kind = PieceClass::PostcodeCity;
        p.text = collapseBlanks(t.first(placeEnd));
        p.value = pc.postcode;
        p.city = pc.city;
        p.country = pc.country;
        leftover = trimBlanks(t.sliced(placeEnd + (t.sliced(placeEnd).startsWith(u'.') ? 1 : 0))).toString();
        return;
    }
    // "Abteilung Datenschutz": a department, whatever its words.
    if (isCompanyContinuation(t)) {
        p.continuation = true;
        return;
    }
    // "… sondern Hauptstraße 44": one small word of the sentence before a street with its street word.
    if (t.size() > 6 && t.front().isLower() && (isAsciiDigit(t.back()) || isAsciiDigit(t[t.size() - 2]))) {
        const qsizetype blank = indexOfChar(t, u' ');
        if (blank > 1 && blank < 9 && std::all_of(t.begin(), t.begin() + blank, [](QChar c) { return c.isLower(); })
            && hasStreetWord(t.sliced(blank + 1))
            && startsUpper(t.sliced(blank + 1))) {
            p.kind = PieceClass::Street;
            p.text = collapseBlanks(t.sliced(blank + 1));
            p.value = street.street;
            p.strongStreet = true;
            return;
        }
    }
    // "sitzen in 10245 Berlin", "ist in 4040 Linz": the small words of a sentence up to "in" before the
    // postcode with its place.
    if (t.size() > 8 && t.front().isLower()) {
        const qsizetype in = indexOfExact(t, u"in ");
        const QStringView lead = in >= 0 ? t.first(in) : QStringView();
        if (in >= 0 && in < 24 && (in == 0 || isBlank(t[in - 1])) && in + 3 < t.size() && isAsciiDigit(t[in + 3])
            && std::all_of(lead.begin(), lead.end(), [](QChar c) { return c.isLower() || isBlank(c); })
            && parsePostcodeCity(t.sliced(in + 3), pc)) {
            p.kind = PieceClass::PostcodeCity;
            p.text = collapseBlanks(t.sliced(in + 3));
            p.value = pc.postcode;
            p.city = pc.city;
            p.country = pc.country;
            return;
        }
    }
    if (t.startsWith(u'>') || isNoiseText(t)) {
        p.kind = PieceClass::Noise;
        p.greeting = startsWithGreeting(t);
        // "Sie erreichen uns telefonisch unter 030 …", "Rückfragen gerne an info@muster.de.": the
        // number or e-mail address named in the sentence is read on.
        leftover = numberNamedIn(t);
        // "… entgegen (Tel. 089 123)": the number in brackets behind the sentence's verb.
        if (const qsizetype bracket = leftover.isEmpty() ? indexOfExact(t, u"(Tel") : -1; bracket > 0) {
            const qsizetype close = t.lastIndexOf(u')');
            leftover = (close > bracket ? t.sliced(bracket + 1, close - bracket - 1) : t.sliced(bracket + 1)).toString();
        }
        if (leftover.isEmpty() && at)
            leftover = findEmail(t).value;
        // "Fragen beantwortet Ihnen vorab Frau Eva Muster unter 030 123456.": the person with the number, read on.
        if (const qsizetype under = leftover.isEmpty() && !p.greeting ? numberUnder(t) : -1; under > 0)
            if (const QStringView person = personEndingSentence(t.first(under)); !person.isEmpty())
                leftover = t.sliced(person.data() - t.data()).toString();
        if (leftover.isEmpty() && !p.greeting)
            leftover = personEndingSentence(t).toString();
        return;
    }
    // "Telefonisch erreichen Sie die Zentrale unter 0531 123": a sentence too short to tell by its words.
    if (hasDigit(t) && !t.front().isDigit()) {
        if (QString named = numberNamedIn(t); !named.isEmpty()) {
            p.kind = PieceClass::Noise;
            leftover = std::move(named);
            return;
        }
    }
    // "WinFuture.de" alone: a name written as its domain, with its capitals, is the firm's brand;
    // people write a site's address in small letters.
    if (!at && t.size() > 4 && t.front().isUpper() && indexOfChar(t, u'.') > 0 && indexOfChar(t, u' ') < 0
        && indexOfChar(t, u'/') < 0 && findWebAddress(t, true).value.size() == t.size()) {
        p.kind = PieceClass::Company;
        return;
    }
    const bool maybeMail = at
        || ((indexOfChar(t, u')') >= 0 || indexOfChar(t, u']') >= 0)
            && (t.contains(u"at)", Qt::CaseInsensitive) || t.contains(u"at]", Qt::CaseInsensitive)));
    if ((maybeMail && take(p, PieceClass::Email, findEmail(t), leftover))
        || take(p, PieceClass::Web, findWebAddress(t, true), leftover))
        return;
    if (parsePostcodeCity(t, pc)) {
        p.kind = PieceClass::PostcodeCity;
        p.value = pc.postcode;
        p.city = pc.city;
        p.country = pc.country;
    } else if (isPhoneShape(t) || (t.size() > 6 && t.endsWith(u'.') && isAsciiDigit(t[t.size() - 2]) && isPhoneShape(t.chopped(1)))) {
        // "+49 711 660660.": the number that ends a sentence, without its full stop.
        p.kind = PieceClass::Phone;
        p.value = findPhoneNumber(t).value;
    } else if (parseCountry(t, p.country)) {
        p.kind = PieceClass::Country;
    } else if (isPostBox(t)) {
        p.kind = PieceClass::PostBox;
        p.value = collapseBlanks(t);
    } else if (parseStreet(t, street)) {
        p.kind = PieceClass::Street;
        p.value = street.street;
        p.strongStreet = street.strong;
    } else if (t.endsWith(u')') && lastIndexOfChar(t, u'(') > 0 && parseStreet(t.first(lastIndexOfChar(t, u'(')), street)) {
        // "Rungestr. 22 (3. Hinterhof)": where in the house, kept with the street.
        p.kind = PieceClass::Street;
        p.value = street.street + u' ' + collapseBlanks(t.sliced(lastIndexOfChar(t, u'(')));
        p.strongStreet = street.strong;
    } else if (hasLegalForm(t)) {
        p.kind = PieceClass::Company;
    } else if (const bool readAsName = parsePersonName(t, person); readAsName && (!person.anrede.isEmpty() || !person.titel.isEmpty())) {
        p.kind = PieceClass::Person;
    } else if (const QStringView named = personEndingSentence(t);
               !named.isEmpty() && (sentenceBefore(t, named) || addressedTo(t, named))) {
        // "Rückfragen beantwortet Frau Eva Muster", "Bitte an Herrn Max Muster adressieren": the person is
        // read on, the sentence is none.
        p.kind = PieceClass::Noise;
        leftover = named.toString();
    } else if (isRoleLine(t)) {
        p.kind = PieceClass::Role;
    } else if (looksLikeCompany(t)) {
        p.kind = PieceClass::Company;
    } else if (readAsName && !signsAsGroup(t)) {
        p.kind = person.certain ? PieceClass::Person : PieceClass::Text;
        p.nameLike = true;
    }
}

// "+49 511 12670 Geschäftlich", "0043 50 100 Fax geschäftlich": the label behind the number.
bool numberBeforeLabel(Piece& p, QStringView text)
{
    if (text.isEmpty() || !(isAsciiDigit(text.front()) || text.front() == u'+' || text.front() == u'(')
        || !text.back().isLetter())
        return false;
    const QStringView lastWord = text.sliced(lastIndexOfChar(text, u' ') + 1);
    const LabelMatch last = matchLabel(lastWord);
    if (last.hint == Hint::None || !last.value.isEmpty())
        return false;
    Found number = findPhoneNumber(text);
    if (number.value.isEmpty() || !number.before.isEmpty() || number.after.isEmpty())
        return false;
    const LabelMatch label = matchLabel(number.after);
    const bool channel = label.hint == Hint::Phone || label.hint == Hint::Fax || label.hint == Hint::Mobile;
    if (!channel || !(label.value.isEmpty() || matchLabel(label.value).qualifier))
        return false;
    setPhone(p, label.hint, std::move(number));
    p.hint = label.hint;
    return true;
}

// "…, Registrierte Genossenschaft mit beschränkter Haftung": the legal form
// written out ends a firm's name; its "Haftung" is no disclaimer's.
QStringView withoutLimitedLiability(QStringView t)
{
    static constexpr QStringView forms[] = {u"mit beschränkter Haftung", u"mit beschränkter Haftpflicht"};
    for (QStringView form : forms)
        if (endsWithExact(t, form))
            return t.chopped(form.size());
    return t;
}

}  // namespace

bool isNoiseText(QStringView t)
{
    // Rules and separator lines ("--", "_____") hold neither letters nor digits.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) && !hasDigit(t))
        return true;
    if (startsWithGreeting(t) || isNavigationText(t) || isRatingOrCounter(t) || hasClockTime(t) || isDate(t)
        || isBreadcrumb(t))
        return true;
    // "so, hier:", "ok": the small words of a message.
    if (t.size() <= 5 && t.front().isLower() && equalsAny(t, fillerWords()))
        return true;
    if (noiseWords().occursIn(withoutLimitedLiability(t)) || (hasDigit(t) && weekdayWords().occursAsWordIn(t)))
        return true;
    // "Konferenzraum „Elbe“", "Besprechungsraum 2": the room of a meeting before its host's name.
    if (const qsizetype blank = indexOfChar(t, u' '); equalsAny(blank < 0 ? t : t.first(blank), roomWords()))
        return true;
    // A heading such as "Hier finden Sie uns:".
    if (t.endsWith(u':'))
        return true;
    // "WARENDORF (dpa/lnw)": a news item's dateline, the place in capitals and the agency's mark.
    const qsizetype open = t.endsWith(u')') ? lastIndexOfChar(t, u'(') : -1;
    if (open > 3 && t[open + 1].isLower() && t[0].isUpper() && t[1].isUpper() && t[2].isUpper()
        && std::all_of(t.begin(), t.begin() + open, [](QChar c) { return c.isUpper() || c == u' ' || c == u'-'; })
        && std::all_of(t.begin() + open + 1, t.end() - 1, [](QChar c) { return c.isLower() || c == u'/'; }))
        return true;
    return isSentence(t) || isHeadingText(t);
}

// "bitte Angebot an: Musterbau GmbH", "Rechnung an: Musterbau GmbH", "… Grundverordnung ist: Musterbau
// GmbH": the words of a message before the value it introduces, which begin or end in small letters.
QStringView withoutLeadIn(QStringView text)
{
    const qsizetype colon = text.isEmpty() ? -1 : indexOfExact(text, u": ");
    if (colon <= 0 || colon > 60)
        return text;
    const QStringView lead = text.first(colon);
    // "bitte die Unterlagen an folgende Anschrift senden: …", "… lautet ab 1. Januar: …": a longer lead
    // is words only, no address.
    if (colon > 40
        && !std::all_of(lead.begin(), lead.end(), [](QChar c) { return c.isLetterOrNumber() || isBlank(c) || c == u'.'; }))
        return text;
    const QStringView rest = trimBlanks(text.sliced(colon + 2));
    // "Weitere Informationen: Musterbau GmbH", "Bezugsquelle: Musterbau GmbH": words before a firm;
    // "Weitere Infos: musterbau.de": before the firm's domain alone.
    const bool beforeFirm = !hasDigit(lead)
        && ((startsUpper(rest) && hasLegalForm(rest))
            || (rest.size() > 4 && indexOfChar(rest, u' ') < 0 && findWebAddress(rest, true).value.size() == rest.size()));
    // "Adresse für die Lieferung: …", "neue Adresse von denen: …": a message's words about the address.
    QStringView words[8];
    const int n = indexOfChar(lead, u' ') > 0 ? splitWords(lead, words, 8) : 0;
    const bool aboutAddress = n > 1 && n < 8 && std::any_of(words, words + n, [](QStringView w) {
        return w.size() >= 7 && (endsWithExact(w, u"nschrift") || endsWithExact(w, u"dresse"));
    });
    // "Abholung: Hauptstraße 5", "Treffpunkt: …": a word of the message before a street with its street word.
    auto beforeStreet = [&] { return n == 0 && !hasDigit(lead) && hasStreetWord(rest); };
    // "HRB 12345: Musterbau GmbH", "FN 123456a: muster gmbh": a register's number before the firm it names.
    if (hasDigit(lead) && lead.size() <= 24 && hasLegalForm(rest) && noiseWords().occursAsWordIn(lead))
        return rest;
    // "Info: Volkshochschule Mitte", "Hinweis: Veranstalter: …": a notice's heading word before what it
    // introduces, which may be a label with its value.
    if (n == 0 && isHeadingWord(lead) && matchLabel(text).hint == Hint::None && !rest.isEmpty() && startsUpper(rest))
        return withoutLeadIn(rest);
    // A label's line keeps its lead whatever follows; the street is read only for a lead that is none.
    if (matchLabel(text).hint != Hint::None)
        return text;
    if (!text.front().isLower() && !lead.sliced(lastIndexOfChar(lead, u' ') + 1).front().isLower() && !beforeFirm
        && !aboutAddress && !beforeStreet())
        return text;
    return rest;
}

// "… gelten bei der Musterbau GmbH neue Öffnungszeiten", "Die Stadtbibliothek Mitte feiert …": a firm's
// name inside a sentence, from `first` to `last` word, that the sentence's words go on behind.
// The text as it stands unless the name is plainly a firm's, whole ("Verband der allgemein
// beeideten …" goes on), and the rest of the sentence holds no number.
QStringView firmBeforeSentenceGoesOn(QStringView text, QStringView first, QStringView last)
{
    const QStringView name(first.data(), last.data() + last.size());
    const QStringView rest = text.sliced(name.data() + name.size() - text.data());
    QStringView words[8];
    const int n = splitWords(name, words, 8);
    const bool capitalised = n >= 2 && n < 8 && std::all_of(words, words + n, [](QStringView w) {
        return startsUpper(w) || equalsAny(w, nameConnectors) || hasLegalForm(w);
    });
    const bool connectorLast = equalsAny(last, nameConnectors) && !hasLegalForm(last);
    return (looksLikeCompany(name) || capitalised) && !connectorLast && !hasDigit(rest) ? name : text;
}

// "Die Musterbau GmbH feiert ihr Jubiläum", "Stadtbibliothek Mitte stellt ihr neues Angebot vor": the
// sentence's subject, after its article and before its verb with the verb's object. The text as it
// stands where the name is no firm's or several capitalised words, or holds a number.
QStringView subjectOfSentence(QStringView text, const QStringView* words, int n)
{
    static const QStringView subjectArticles[] = {u"Die", u"Der", u"Das"};
    static const QStringView objectStarts[] = {u"ihr", u"ihre", u"ihren", u"sein", u"seine", u"seinen", u"ein",
                                               u"eine", u"einen", u"den", u"die", u"das", u"sich"};
    const int first = equalsAny(words[0], subjectArticles) ? 1 : 0;
    int verb = first + 1;
    while (verb + 1 < n && !isSentenceWord(words[verb]))
        ++verb;
    // "bezieht neue Räume", "meldet ein erfolgreiches Jahr": an adjective's ending after the verb.
    const auto adjective = [](QStringView w) {
        return w.size() >= 4 && isSentenceWord(w) && (w.endsWith(u'e') || endsWithExact(w, u"es") || endsWithExact(w, u"en"));
    };
    // "hat am Montag neue Räume bezogen": when, between the verb and its object.
    int object = verb + 1;
    if (object + 2 < n && (words[object] == u"am" || words[object] == u"im") && startsUpper(words[object + 1]))
        object += 2;
    if (object >= n || !(adjective(words[object]) || equalsAny(words[object], objectStarts)) || isSalutationWord(words[first]))
        return text;
    const QStringView name(words[first].data(), words[verb - 1].data() + words[verb - 1].size());
    const bool capitalised = std::all_of(words + first, words + verb, [](QStringView w) {
        return startsUpper(w) || equalsAny(w, nameConnectors) || hasLegalForm(w);
    });
    const bool connectorLast = equalsAny(words[verb - 1], nameConnectors) && !hasLegalForm(words[verb - 1]);
    if (hasDigit(name) || connectorLast || !(looksLikeCompany(name) || (capitalised && verb - first >= 2)))
        return text;
    return name;
}

// "Ansprechpartner ist die TNT Express GmbH", "erhalten Sie bei der Kammer
// Hessen", "die Unterlagen gehen bitte an Muster AG": a sentence names the firm
// behind "an", "bei" or an article after a verb. The name is the rest of the
// text, when that is two words or more and holds no verb of its own; the words
// before are the sentence.
QStringView nameAtSentenceEnd(QStringView text)
{
    if (text.size() < 16)
        return text;
    // Without a word that starts small there is no verb and so no sentence.
    bool smallStart = false;
    for (qsizetype i = 0; i < text.size() && !smallStart; ++i)
        smallStart = (i == 0 || isBlank(text[i - 1])) && text[i].isLower();
    if (!smallStart)
        return text;
    // "Die Sitzung findet bei der Musterbau GmbH statt": the verb's particle behind the name.
    const QStringView whole = text;
    if (endsWithExact(text, u" statt"))
        text = text.chopped(6);
    Uncleared<QStringView, 24> room;
    QStringView* const words = room.items;
    int n = splitWords(text, words, 24);
    // "kannst du Musterbau GmbH anrufen", "hab ich Muster AG erreicht": the name behind the verb's subject,
    // before the verb that ends the question.
    static const QStringView subjects[] = {u"du", u"ich", u"wir", u"Sie"};
    if (n > 3 && isSentenceWord(words[0]) && equalsAny(words[1], subjects) && isSentenceWord(words[n - 1])
        && (words[n - 1].endsWith(u"en") || words[n - 1].endsWith(u"en?"))) {
        --n;
        text = text.first(words[n - 1].data() + words[n - 1].size() - text.data());
    }
    // "…, 10117 Berlin, bei der Musterbau GmbH", "beim Landratsamt Musterkreis": the preposition before
    // a name of capitalised words ("Verband österreichischer Handelsunternehmen"), cut from its sentence.
    // "Die Kooperation mit Arbeitsmarktservice (…)": the subject is what is done with the firm.
    const bool doneWith = n > 3 && (words[0] == u"Die" || words[0] == u"Der" || words[0] == u"Das")
        && startsUpper(words[1]) && words[2] == u"mit";
    // "Bin zur Musterbau GmbH …", "War beim Landratsamt Musterkreis": a message's sentence without its subject.
    static const QStringView subjectlessVerbs[] = {u"Bin", u"War", u"Waren", u"Sind"};
    static const QStringView towards[] = {u"zur", u"zum", u"zu", u"bei", u"beim"};
    const bool subjectless = n > 3 && equalsAny(words[0], subjectlessVerbs) && equalsAny(words[1], towards);
    // "… ist nicht mehr unser Büro zuständig, sondern Stadtbibliothek Mitte": the name that takes the place of another
    // (neither a street nor a person: "sondern Ing. Julius Raab-Straße 1").
    const bool instead = n > 2 && words[0] == u"sondern" && !hasDigit(text) && !isSalutationWord(words[1])
        && !equalsAny(words[1], titles());
    const int lead = doneWith ? 3 : subjectless ? 2 : words[0] == u"bei" || words[0] == u"beim" || instead ? 1 : 0;
    if (lead > 0 && n > 2 && n < 12) {
        const int f = words[lead] == u"der" || words[lead] == u"dem" ? lead + 1 : lead;
        // ("Bin zur smartclip Europe GmbH": behind the verb a name that ends in its legal form may hold small words.)
        // ("bei der meinestadt.de GmbH": so may a name behind "bei der".)
        const bool firmAfterVerb = (subjectless || f > lead) && hasLegalForm(words[n - 1]);
        if (f + (doneWith ? 0 : 1) < n && (startsUpper(words[f]) || firmAfterVerb)
            && (firmAfterVerb || std::all_of(words + f, words + n, [](QStringView w) {
                   // ("bei Bundesamt für Musterwesen (BfM)": the short form in brackets belongs to the name.)
                   return startsUpper(w) || equalsAny(w, nameConnectors) || hasLegalForm(w) || endsWithExact(w, u"scher")
                       || isBracketedShortForm(w);
               })))
            return text.sliced(words[f].data() - text.data());
    }
    // "Bitte stellen Sie die Rechnung auf Musterbau GmbH aus."
    auto isTo = [](QStringView w) { return w == u"an" || w == u"bei" || w == u"beim" || w == u"auf"; };
    auto isArticle = [](QStringView w) {
        return w == u"die" || w == u"der" || w == u"das" || w == u"den" || w == u"dem";
    };
    // "die neue Anschrift Universität Heidelberg": the name follows the word for the address.
    auto isAddressWord = [](QStringView w) {
        return w.size() >= 7 && (endsWithExact(w, u"nschrift") || endsWithExact(w, u"dresse"));
    };
    // "… auf ivia GmbH", "… an 7sections GmbH": behind "an" a name ending in its legal form may start small.
    const bool legalFormLast = hasLegalForm(words[n - 1]);
    // "die Musterbau GmbH, …": what is left of a sentence before the firm is its article.
    int first = n > 2 && legalFormLast && isArticle(words[0]) && words[0].front().isLower() ? 1 : n;
    bool verb = false;
    for (int i = 0; i + 1 < n; ++i) {
        verb = verb || isSentenceWord(words[i]);
        const bool afterVerb = i > 0 && (isSentenceWord(words[i - 1]) || isTo(words[i - 1]));
        // "Treffpunkt ist die 7TV Joint Venture GmbH", "… die von Poll Immobilien GmbH": behind the article
        // a name ending in its legal form may start small or with a digit.
        // ("… ist die dtv Verlagsgesellschaft mbH ab sofort erreichbar": or where the legal form ends the name soon after.)
        const bool legalFormSoon = legalFormLast
            || std::any_of(words + std::min(i + 2, n), words + std::min(i + 5, n), [](QStringView w) { return hasLegalForm(w); });
        const bool articleBeforeFirm = legalFormSoon && isArticle(words[i]) && i > 0 && words[i - 1] == u"ist";
        // "Vertragspartner ist mhplus Betriebskrankenkasse": after a subject without a verb, a name behind
        // "ist" may start small.
        const bool smallNameAfterIs = words[i] == u"ist" && i > 0 && n - i - 1 >= 2 && n - i - 1 <= 4
            && (legalFormLast || startsUpper(words[n - 1])) && std::none_of(words, words + i, isSentenceWord)
            && std::none_of(words + i + 1, words + n, [](QStringView w) { return hasDigit(w); });
        if (!verb
            || !(startsUpper(words[i + 1]) || articleBeforeFirm || smallNameAfterIs
                 || (legalFormLast && (isTo(words[i]) || isAddressWord(words[i])))))
            continue;
        // "Vertragspartner ist Musterbau GmbH"
        // ("Ansprechpartnerin vor Ort ist Frau Muster" keeps its label, and the number behind the name.)
        // "ich habe gerade mit Musterbau GmbH telefoniert", not "Museum Wien mit Mediathek".
        const bool withAfterVerb = words[i] == u"mit" && i > 0 && isSentenceWord(words[i - 1]);
        // "… findet in den Räumen der Musterbau GmbH statt", "… in den Räumen von Stadtbibliothek Mitte": the firm
        // whose place a noun of the sentence names (not "bei der Sparkasse der Gemeinde Egg", where the name has begun).
        const bool ofNoun = first == n && i > 1 && (words[i] == u"der" || words[i] == u"des" || words[i] == u"von")
            && startsUpper(words[i - 1])
            && isArticle(words[i - 2]) && words[i - 2].front().isLower();
        // ("Waidhofen an der Thaya": "an der" goes on a place's name; a letter goes "an die" firm.)
        const bool placeOnRiver = i > 0 && words[i - 1] == u"an" && words[i] == u"der";
        const bool afterSubject = i > 0 && isSentenceWord(words[i - 1]) && equalsAny(words[i], subjects);
        if (isTo(words[i]) || withAfterVerb || afterSubject || ofNoun || (isArticle(words[i]) && afterVerb && !placeOnRiver) || (isAddressWord(words[i]) && i > 0 && afterVerb)
            || (words[i] == u"ist" && i > 0 && matchLabel(text).hint != Hint::Contact))
            first = i + 1;
    }
    if (first == n)
        return subjectOfSentence(whole, words, n);
    // "… an die laOlaWeb GmbH": the article before a name that starts small.
    if (first + 2 < n && isArticle(words[first]) && legalFormLast)
        ++first;
    // "… das ist die Adresse von Musterbau GmbH": whose address it is.
    if (first + 2 < n && isAddressWord(words[first]) && words[first + 1] == u"von")
        first += 2;
    // One word behind ("die Unterlagen.", "aus dem Süden") is a sentence's noun; "auf Ihren Besuch",
    // "an Sie" address the reader.
    static const QStringView pronouns[] = {u"Sie", u"Ihnen", u"Ihr", u"Ihre", u"Ihren", u"Ihrem", u"Ihrer", u"uns"};
    // "Die Ware geht diesmal direkt an Musterbau", "ich war bei der Gartenpartei", "Lieferant ist Aspirantic":
    // a name of one word right behind "an" or "bei", with or without its article, or behind "ist".
    const bool toArticle = first > 1 && isArticle(words[first - 1]) && isTo(words[first - 2]);
    const bool oneWordTo = first + 1 == n && first > 0
        && (isTo(words[first - 1]) || toArticle || words[first - 1] == u"ist") && startsUpper(words[first])
        && words[first].size() >= 5 && !isSalutationWord(words[first])
        && std::all_of(words[first].begin(), words[first].end(), [](QChar c) { return c.isLetter() || c == u'-'; });
    if ((first + 1 >= n && !oneWordTo) || equalsAny(words[first], pronouns))
        return whole;
    // "Q division GmbH": a firm's name ending in its legal form may hold small words.
    for (int i = first; i < n && !legalFormLast; ++i)
        if (isSentenceWord(words[i]) && !hasLegalForm(words[i]) && i > first)
            return firmBeforeSentenceGoesOn(text, words[first], words[i - 1]);
    return text.sliced(words[first].data() - text.data());
}

QString classifyPiece(Piece& p, QStringView text)
{
    text = nameAtSentenceEnd(withoutLeadIn(trimBlanks(text)));
    // "… (10117 Berlin) an Frau Eva Muster": whom the address is for.
    if (startsWithExact(text, u"an ") && text.indexOf(u' ', 3) > 3 && isSalutationWord(text.sliced(3, text.indexOf(u' ', 3) - 3)))
        text = text.sliced(3);
    // The piece's text as it stands, where no label's value takes its place.
    const auto keepWholeText = [&p, text] { p.text = collapseBlanks(text); };
    QString leftover;
    // A label standing alone, as forms and table headers write it: its value follows.
    // ("Inhaber" alone under a name is the role of the person above.)
    const Hint whole = wholeLabel(text);
    if (whole != Hint::None && whole != Hint::Executive && !isNavigationText(text) && !isRoleLine(text)) {
        keepWholeText();
        p.kind = PieceClass::Heading;
        p.hint = whole;
        return {};
    }
    const LabelMatch label = matchLabel(text);
    // "Kontakt Telefon 01 334 1818", "Kontakt: E-Mail: …": a section's word before a number's label.
    if (label.hint == Hint::Contact && !label.value.isEmpty()) {
        const Hint inner = matchLabel(label.value).hint;
        if (inner == Hint::Phone || inner == Hint::Fax || inner == Hint::Mobile || inner == Hint::Email || inner == Hint::Web)
            return classifyPiece(p, label.value);
    }
    // "Geschäftsführer" alone under a name is a role; with a colon it heads the next line.
    const bool role = label.hint == Hint::Executive && !label.colon && label.value.isEmpty();
    // "Fax geschäftlich:", "Fax Arbeit": a label with a mail program's qualifier behind it.
    if (label.hint != Hint::None && !label.weak && !label.value.isEmpty()) {
        const LabelMatch qualifier = matchLabel(label.value);
        if (qualifier.qualifier && qualifier.value.isEmpty()) {
            keepWholeText();
            p.kind = PieceClass::Heading;
            p.hint = label.hint;
            return {};
        }
    }
    if (label.hint != Hint::None && !role) {
        // "F" alone above "+43 1 234": a one-letter label heads the number below it.
        const bool numberLetter = label.hint == Hint::Fax || label.hint == Hint::Mobile || label.hint == Hint::Phone;
        if (label.value.isEmpty() && (!label.weak || (numberLetter && !label.qualifier && text.size() <= 2))) {
            keepWholeText();
            p.kind = PieceClass::Heading;
            p.hint = label.hint;
            return {};
        }
        // "Kontakt: Theresianische Militärakademie": after the section's word, a name that no salutation, title or
        // known given name vouches for is read as it stands.
        if (label.hint == Hint::Contact && !label.value.isEmpty() && startsWithExact(text, u"Kontakt")
            && !text[7].isLetter()) {
            PersonName person;
            if (!parsePersonName(label.value, person) || !person.certain) {
                p.text = collapseBlanks(label.value);
                classifyPlain(p, label.value, leftover);
                return leftover;
            }
        }
        // "Ansprechpartner für Datenschutzfragen:": the label's own words up to its colon; the name follows below.
        if (label.hint == Hint::Contact && !label.value.isEmpty() && label.value.front().isLower() && label.value.endsWith(u':')) {
            p.kind = PieceClass::Heading;
            p.hint = label.hint;
            return {};
        }
        Piece labelled = p;
        labelled.text = collapseBlanks(label.value);
        labelled.hint = label.hint;
        if (classifyValue(labelled, label.hint, label.value, leftover)) {
            p = std::move(labelled);
            return leftover;
        }
        const bool channel = label.hint == Hint::Phone || label.hint == Hint::Fax || label.hint == Hint::Mobile
            || label.hint == Hint::Email || label.hint == Hint::Web;
        // "Website: Musterbau GmbH", "Info: Stadtbibliothek Mitte": the label of a page's or a note's
        // section before the firm's name.
        if (!label.weak && channel && (label.hint == Hint::Web || label.hint == Hint::Email) && hasLegalForm(label.value))
            return classifyPiece(p, label.value);
        if (!label.weak && channel) {
            // "Telefon: siehe unten": a labelled line without its value.
            keepWholeText();
            p.kind = PieceClass::Noise;
            return {};
        }
        if (!label.weak || label.qualifier) {
            // "Arbeit  Mollardgasse 87": a qualifier before an address is left out. "Ort: bei der
            // Musterbau GmbH": the sentence's preposition before the firm is no part of its name.
            const QStringView valueText = nameAtSentenceEnd(label.value);
            Piece value = p;
            value.text = collapseBlanks(valueText);
            classifyPlain(value, valueText, leftover);
            // "Straße: Lindenring" before "Nr.: 9": the street's name, which its number joins.
            // Only a street's own label ("Straße", "Str.", "Street"), not one that heads the address.
            StreetShape name;
            if (label.hint == Hint::Street && text.startsWith(u"Str", Qt::CaseInsensitive)
                && value.kind != PieceClass::Street && parseStreet(value.text + QStringLiteral(" 1"), name)
                && name.strong)
                value.hint = Hint::Street;
            if (!label.qualifier || value.kind == PieceClass::Street || value.kind == PieceClass::Email
                || value.kind == PieceClass::Web || value.kind == PieceClass::PostcodeCity) {
                p = std::move(value);
                return leftover;
            }
            leftover.clear();
        }
    }
    keepWholeText();
    if (label.hint == Hint::None && (personAfterOffice(p, text) || personInCareOf(p, text)))
        return {};
    if (label.hint == Hint::None && personWithNumber(p, text, leftover))
        return leftover;
    if (numberBeforeLabel(p, text))
        return {};
    if (isSalutationWord(text)) {
        // "Herrn" on a line of its own, the name on the next.
        p.kind = PieceClass::Heading;
        p.hint = Hint::Contact;
        return {};
    }
    classifyPlain(p, text, leftover);
    return leftover;
}

bool classifyUnderLabel(Piece& piece, Hint hint)
{
    // "Lieferadresse:" heads the whole address: the firm's name below it is no street.
    StreetShape street;
    if (hint == Hint::Street && parseStreet(piece.text, street) && !street.strong)
        return false;
    Piece labelled = piece;
    labelled.hint = hint;
    labelled.executive = hint == Hint::Executive;
    QString leftover;
    if (!classifyValue(labelled, hint, piece.text, leftover))
        return false;
    piece = std::move(labelled);
    return true;
}

}  // namespace kolvara::extended
