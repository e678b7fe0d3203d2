/*
 * Recognises the postcode line, the street and the contact-person line of an address, writing each
 * found part and its line index into TAdresse. recognisePostcodeLine cuts country, postcode and
 * city around five digits. recogniseStreet and parseContactLine each look at the single line the
 * caller names.
 */
#include "recognition/PostalRecognition.h"

#include "recognition/ContactPerson.h"
#include "recognition/TextOps.h"

namespace kolvara {

using namespace text;

namespace {

// Outcome of looking at one candidate postcode line.
enum class PostcodeLine { Accepted, Rejected, EndsScan };

PostcodeLine examinePostcodeLine(const QString& line, TAdresse& candidate)
{
    const QStringView view = trimmedView(line);
    // An empty line, or one whose city part comes out empty, ends the whole scan; other misfits
    // are only rejected.
    if (view.isEmpty())
        return PostcodeLine::EndsScan;
    const DigitCount digits = digitCount(view);
    if (digits.count != 5)
        return PostcodeLine::Rejected;
    QString l = view.toString();
    // A country prefix written with a hyphen ("D-") becomes a blank.
    if (const qsizetype hyphen = l.indexOf(u'-'); hyphen >= 0)
        l[hyphen] = u' ';
    const qsizetype p = digits.lastPosition;
    const QString country = trimmed(slice(l, 1, p - 5));
    const QString postcode = trimmed(slice(l, p - 5, 6));
    const QString city = trimmed(sliceFrom(l, p + 2));
    if (city.isEmpty())
        return PostcodeLine::EndsScan;
    // A city needs at least three ASCII letters, and a country prefix may have at most three.
    if (asciiLetterCount(city) < 3 || asciiLetterCount(country) > 3)
        return PostcodeLine::Rejected;
    candidate.Land = country;
    candidate.plz = postcode;
    candidate.Ort = city;
    return PostcodeLine::Accepted;
}

bool isStreetKeywordLine(const QString& l)
{
    return keywordTest(l, u"strasse") || keywordTest(l, u"straße") || keywordTest(l, u"str.");
}

bool isLabelLine(const QString& l)
{
    for (const char16_t* label : {u"email", u"internet", u"telefon", u"telefax", u"fax", u"e-mail"}) {
        if (keywordTest(l, label))
            return true;
    }
    return false;
}

// Takes the house number off the end of the words: "12" "a" gives "12a".
QString takeHouseNumber(QStringList& words)
{
    const qsizetype n = words.size();
    if (n >= 2 && isLetterOrDigitWord(words[n - 2]) && isLetterWord(words[n - 1])) {
        QString number = words[n - 2] + words[n - 1];
        words.resize(n - 2);
        return number;
    }
    if (n >= 1 && isLetterOrDigitWord(words[n - 1]))
        return words.takeLast();
    return {};
}

}  // namespace

void recognisePostcodeLine(const LineList& lines, TAdresse& adresse)
{
    // Fields are written only on acceptance and the scan goes on, so the last accepted line before
    // an empty one wins.
    for (int i = 0; i < lines.count(); ++i) {
        switch (examinePostcodeLine(lines.lines()[i], adresse)) {
        case PostcodeLine::EndsScan:
            return;
        case PostcodeLine::Rejected:
            break;
        case PostcodeLine::Accepted:
            adresse.ZLand = adresse.Zplz = adresse.ZOrt = i;
            break;
        }
    }
}

void recogniseStreet(const LineList& lines, int k, TAdresse& adresse)
{
    const QString l = trimmed(lines.get(k));
    if (isStreetKeywordLine(l)) {
        adresse.Strasse = l;
        adresse.ZStrasse = k;
        return;
    }
    if (isLabelLine(l))
        return;
    // A multi-word line is split into street words and a trailing house number: "Hauptweg 12 a"
    // gives street "Hauptweg" and number "12a". These are stored as "Hauptweg 12a" when the street
    // has no digits and at least three ASCII letters.
    QStringList words = wordSplit(l);
    if (words.size() == 1) {
        adresse.Strasse = l;
        adresse.ZStrasse = k;
        return;
    }
    const QString houseNumber = takeHouseNumber(words);
    QString street;
    for (const QString& word : words)
        street += word + u' ';
    // Only the first "Adresse" is removed, so "Adresse Hauptweg 5" becomes "Hauptweg 5".
    street = trimmed(removeFirstOccurrence(street, u"Adresse"));
    // Without a street or a house number, the line is left alone and the long-line rule below
    // never runs.
    if (street.isEmpty() || houseNumber.isEmpty())
        return;
    if (digitCount(street).count == 0 && asciiLetterCount(street) >= 3
        && asciiLetterOrDigitCount(houseNumber) >= 1) {
        adresse.Strasse = street + u' ' + houseNumber;
        adresse.ZStrasse = k;
    }
    // A long line is taken whole, whatever the house number test said.
    if (words.size() > 3) {
        // The count is of the words left after takeHouseNumber removed the number.
        adresse.Strasse = l;
        adresse.ZStrasse = k;
    }
}

bool parseContactLine(const LineList& lines, int s, TAdresse& adresse)
{
    QString l = lines.get(s);
    QString unused;
    // The found words themselves are not used; the cut goes by position, taking the first word for
    // a salutation and the next for a title, whatever they are. "Frau Dr. Muster" gives Anrede_AP1
    // "Frau " and Titel_AP1 "Dr. " with their blanks, and Ansprechpartner1 "Muster".
    const bool hasSalutation = salutationTest(l, unused);
    const bool hasTitle = titleTest(l, unused);
    if (!hasSalutation && !hasTitle)
        return false;
    adresse.ZAnsprechpartner1 = s;
    // The first word, with the blank after it; the rest goes on.
    auto takeFirstWord = [&l](QString& into) {
        const qsizetype blank = l.indexOf(u' ');
        // A rest with no blank left clears the field and keeps the whole rest as the name.
        if (blank < 0) {
            into.clear();
            return;
        }
        into = l.first(blank + 1);
        l = l.sliced(blank + 1);
    };
    if (hasSalutation)
        takeFirstWord(adresse.Anrede_AP1);
    if (hasTitle)
        takeFirstWord(adresse.Titel_AP1);
    adresse.Ansprechpartner1 = l;
    return true;
}

}  // namespace kolvara
