#include "recognition/extended/PersonShapes.h"

#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kolvara::extended {

namespace {

constexpr QStringView nameParticles[] = {u"von", u"van", u"de", u"zu", u"der", u"den", u"vom", u"zur", u"di",
                                         u"da", u"le", u"la", u"ten", u"ter", u"dos", u"del", u"y"};

QString salutationOf(QStringView w)
{
    // Every salutation below has three to five letters and starts with "H" or "F".
    if (w.size() < 3 || w.size() > 5 || (w.front() != u'H' && w.front() != u'F'))
        return {};
    if (w == u"Herr" || w == u"Hr." || w == u"Herrn")
        return QStringLiteral("Herr");
    if (w == u"Frau" || w == u"Fr.")
        return QStringLiteral("Frau");
    return {};
}

bool isTitle(QStringView w)
{
    for (QStringView t : titles())
        if (w == t)
            return true;
    return false;
}

bool knownGivenName(QStringView w)
{
    if (isGivenName(w))
        return true;
    const qsizetype dash = indexOfChar(w, u'-');
    return dash > 0 && isGivenName(w.first(dash));
}

}  // namespace

bool isNameWord(QStringView w)
{
    if (!startsUpper(w))
        return equalsAny(w, nameParticles);
    if (!startsUpper(w) || w.size() > 25)
        return false;
    for (QChar c : w)
        if (!(c.isLetter() || c == u'-' || c == u'\'' || c == u'.'))
            return false;
    return letterCount(w) >= 1 && !w.endsWith(u'-');
}

bool isSalutationWord(QStringView word)
{
    return !salutationOf(word).isEmpty();
}

namespace {

// "Wagner, Jürgen Ing.", "Muster, Max": the family name first, then the
// given name, which must be a known one, and titles before or after it.
bool parseInvertedName(QStringView text, PersonName& out)
{
    const qsizetype comma = indexOfChar(text, u',');
    if (comma <= 0 || text.indexOf(u',', comma + 1) >= 0)
        return false;
    QStringView family[3], rest[6];
    const int nf = splitWords(text.first(comma), family, 3);
    const int nr = splitWords(text.sliced(comma + 1), rest, 6);
    if (nf == 0 || nf > 2 || nr == 0 || nr == 6 || !std::all_of(family, family + nf, isNameWord))
        return false;
    PersonName person;
    QStringList titel, given;
    for (int i = 0; i < nr; ++i) {
        if (isTitle(rest[i]))
            titel << rest[i].toString();
        else if (i == 0 && isSalutationWord(rest[i]))
            person.anrede = salutationOf(rest[i]);
        else if (isNameWord(rest[i]) && titel.size() < 3)
            given << rest[i].toString();
        else
            return false;
    }
    if (given.isEmpty() || given.size() > 2 || !knownGivenName(given.front()))
        return false;
    for (int i = 0; i < nf; ++i)
        given << family[i].toString();
    person.titel = titel.join(u' ');
    person.name = given.join(u' ');
    person.certain = true;
    out = std::move(person);
    return true;
}

}  // namespace

bool parsePersonName(QStringView text, PersonName& out)
{
    text = trimBlanks(text);
    // "Alexander Berger, BA", "MMag. Maria Mayr, MSc": the degree behind the name is left out.
    if (const qsizetype comma = text.lastIndexOf(u','); comma > 0 && comma + 2 < text.size()) {
        QStringView degrees[3];
        const int n = splitWords(text.sliced(comma + 1), degrees, 3);
        if (n >= 1 && n <= 2 && std::all_of(degrees, degrees + n, [](QStringView w) {
                return equalsAny(w, postNominals()) || equalsAny(w, titles());
            }))
            text = trimBlanks(text.first(comma));
    }
    if (indexOfChar(text, u',') >= 0)
        return text.size() <= 60 && !hasDigit(text) && parseInvertedName(text, out);
    if (text.size() > 60 || hasDigit(text) || indexOfChar(text, u'@') >= 0 || indexOfChar(text, u'&') >= 0)
        return false;
    QStringView words[10];
    const int n = splitWords(text, words, 10);
    int i = 0;
    PersonName person;
    if (i < n && !(person.anrede = salutationOf(words[i])).isEmpty())
        ++i;
    QString titel;
    while (i < n && isTitle(words[i])) {
        titel += titel.isEmpty() ? QString() : QStringLiteral(" ");
        titel += words[i];
        ++i;
    }
    person.titel = titel;
    const int nameWords = n - i;
    const bool introduced = !person.anrede.isEmpty() || !person.titel.isEmpty();
    if (nameWords < (introduced ? 1 : 2) || nameWords > 4)
        return false;
    for (int k = i; k < n; ++k)
        if (!isNameWord(words[k]))
            return false;
    if (!startsUpper(words[i]) || (!introduced && equalsAny(words[i], determiners())))
        return false;
    QString name;
    for (int k = i; k < n; ++k) {
        if (k > i)
            name += u' ';
        name += words[k];
    }
    person.name = std::move(name);
    person.certain = introduced || knownGivenName(words[i]);
    out = std::move(person);
    return true;
}

bool hasLegalForm(QStringView text)
{
    // One piece is asked about again and again (is it a street, a role, a firm,
    // which line names the firm), with other texts asked between: answers are
    // kept with copies of their texts, in places chosen by length and letters.
    struct Answer {
        std::u16string text;
        bool legalForm = false;
    };
    constexpr std::size_t kept = 256;
    thread_local std::array<Answer, kept> answers;
    const char16_t* const chars = text.utf16();
    const std::size_t size = std::size_t(text.size());
    // A long text is asked rarely and is not kept.
    if (size > 200)
        return legalForms().occursAsWordIn(text);
    const std::size_t place = size == 0 ? 0
        : (size * 31 + chars[0] * 7 + chars[size / 2] * 3 + chars[size - 1]) % kept;
    Answer& a = answers[place];
    if (a.text.size() == size && std::equal(chars, chars + size, a.text.data()))
        return a.legalForm;
    a.legalForm = legalForms().occursAsWordIn(text);
    a.text.assign(chars, size);
    return a.legalForm;
}

bool looksLikeCompany(QStringView text)
{
    if (hasLegalForm(text) || businessWords().occursAsWordIn(text))
        return true;
    QStringView words[10];
    const int n = splitWords(text, words, 10);
    for (int i = 0; i < n; ++i) {
        // A trade ending counts on a longer word only: "Metallbau", not "Bau" in a name.
        if (words[i].size() > 6 && startsUpper(words[i]) && endsWithAny(words[i], businessEndings()))
            return true;
    }
    return indexOfChar(text, u'&') >= 0 || text.contains(u" und ") || indexOfChar(text, u'+') >= 0;
}

bool isRoleLine(QStringView text)
{
    text = trimBlanks(text);
    if (text.size() > 60 || hasDigit(text) || hasLegalForm(text))
        return false;
    QStringView words[8];
    const int n = splitWords(text, words, 8);
    if (n == 0 || n > 6)
        return false;
    const QStringView first = words[0];
    if (!startsUpper(first))
        return false;
    // The roles by their last letter case-folded: only those can be the first word or end it.
    static const auto byLast = [] {
        std::array<std::vector<QStringView>, 128> b;
        for (QStringView role : roleWords()) {
            const char16_t last = foldCase(role.back().unicode());
            b[last < 128 ? last : 0].push_back(role);
        }
        return b;
    }();
    const char16_t last = foldCase(first.back().unicode());
    for (QStringView role : byLast[last < 128 ? last : 0]) {
        if (role.front() == first.front() && first == role)
            return true;
        // "Vertriebsleiterin", "Projektleiter": a role word at the end of the first word.
        if (first.size() > role.size() + 2 && role.size() >= 6 && endsWithNoCase(first, role))
            return true;
    }
    return false;
}

bool isCompanyContinuation(QStringView text)
{
    text = trimBlanks(text);
    QStringView first[3];
    const int words = splitWords(text, first, 3);
    if (words == 0)
        return false;
    // "Zentraler Einkauf", "Zentrale Vergabestelle": the firm's central office for a task.
    if (words == 2 && (first[0] == u"Zentrale" || first[0] == u"Zentraler") && first[1].size() > 4)
        return true;
    // "Kreditorenbuchhaltung", "Eingangsrechnungen": a department's word.
    static const QStringView departmentEndings[] = {u"buchhaltung", u"rechnungen"};
    // Written as in the table, found by hash; in capitals compared letter by letter.
    const QStringView w = first[0];
    const bool capitals = w.size() > 1 && w[1].isUpper();
    // "Büro" alone above a number in a mail program's card is the number's label.
    if (words == 1 && isContinuationWord(w))
        return !matchLabel(w).qualifier;
    return isContinuationWord(w) || (capitals && equalsAny(w, companyContinuations())) || startsWithExact(text, u"c/o")
        || startsWithExact(text, u"z. Hd.") || startsWithExact(text, u"z.Hd.") || (first[0].size() > 10 && (first[0].back() == u'g' || first[0].back() == u'n')
            && endsWithAny(first[0], departmentEndings));
}

}  // namespace kolvara::extended
