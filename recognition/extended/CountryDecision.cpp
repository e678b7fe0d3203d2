/*
 * Decides which country an address belongs to, or whether it lies abroad, from the pieces a
 * capture was split into. decideCountry starts from the country carried by the postcode piece or a
 * nearby country line, and a five-digit postcode settles on Germany unless something points
 * abroad. For any other length it falls back in turn on the dialling code, the web or e-mail
 * domain, a known town, and last the street's spelling, Austrian words, degrees and national
 * numbers. plainlyAbroad serves captures without a usable postcode and reuses the same finders.
 */
#include "recognition/extended/CountryDecision.h"

#include "recognition/extended/ContactChannels.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

namespace kolvara::extended {

namespace {

// Country pieces carry this marker for a country outside the ones named by code here, and
// fromDiallingCode returns it for an international prefix it cannot place.
const QString foreign = QStringLiteral("?");

// A country line shortly after the postcode, or one labelled as such.
QString countryLine(const Pieces& pieces, int after)
{
    const int n = int(pieces.size());
    // By position, only the three pieces right after the later of postcode and city count as the
    // address's country line.
    for (int j = after + 1; j < n && j <= after + 3; ++j)
        if (pieces[std::size_t(j)].kind == PieceClass::Country)
            return pieces[std::size_t(j)].country;
    // Otherwise a labelled country piece, or one naming a foreign country, counts wherever it
    // stands.
    for (const Piece& p : pieces)
        if (p.kind == PieceClass::Country && (p.hint == Hint::Country || p.country == foreign))
            return p.country;
    return {};
}

QString fromDiallingCode(const Pieces& pieces)
{
    // Only the first number written with "+" or "00" decides; numbers written nationally are
    // skipped and left to fromNationalNumber.
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Phone && p.kind != PieceClass::Fax && p.kind != PieceClass::Mobile)
            continue;
        QStringView number = p.value;
        if (number.startsWith(u'+'))
            number = number.sliced(1);
        else if (startsWithExact(number, u"00"))
            number = number.sliced(2);
        else
            continue;
        for (const DiallingCode& code : diallingCodes())
            if (startsWithExact(number, code.prefix))
                return code.code.isEmpty() ? foreign : code.code.toString();
        // A prefix found nowhere in the table gives the foreign marker, as does an entry without a
        // code.
        return foreign;
    }
    return {};
}

QString fromDomain(const Pieces& pieces)
{
    static const struct {
        QStringView tld;
        QStringView code;
    } domains[] = {{u"de", u"D"}, {u"at", u"A"}, {u"ch", u"CH"}, {u"li", u"FL"}};
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Email && p.kind != PieceClass::Web)
            continue;
        // Other top-level domains such as "com" are passed over, so a later ".de" address can
        // still decide.
        const QStringView tld = topLevelDomain(p.value);
        for (const auto& d : domains)
            if (tld.compare(d.tld, Qt::CaseInsensitive) == 0)
                return d.code.toString();
    }
    return {};
}

// "Via Roma 12": a street named as in Italy, France or Spain.
bool streetAbroad(const Pieces& pieces)
{
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Street)
            continue;
        QStringView first[1];
        // Only the street's first word is compared.
        if (splitWords(p.value, first, 1) == 1 && equalsAny(first[0], foreignStreetStarts()))
            return true;
    }
    return false;
}

// A number dialled within the country: Switzerland's have ten digits ("031 312 90 55"), its
// trunk zero included, Liechtenstein's seven and no zero; Austria's lengths vary
// ("0512 53 66", "0732 772037700"). Any other length says Austria.
QString fromNationalNumber(const Pieces& pieces)
{
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Phone && p.kind != PieceClass::Fax && p.kind != PieceClass::Mobile)
            continue;
        QString digits;
        for (QChar c : p.value)
            if (c.isDigit())
                digits += c;
        // Numbers with "00", a bracket or no leading zero are not read as national ones. "0512 53
        // 66" gives eight digits and says Austria; "031 312 90 55" gives ten and is passed over,
        // so a later number may still decide.
        if (!p.value.startsWith(u'0') || startsWithExact(p.value, u"00") || p.value.contains(u'('))
            continue;
        if (digits.size() != 10 && digits.size() >= 6)
            return QStringLiteral("A");
    }
    return {};
}

// "Walfischgasse 6/1/242", "Loidoldgasse 1/9": stair and door behind the house number, as Austria writes them.
bool hasDoorNumber(const QString& street)
{
    const qsizetype slash = street.indexOf(u'/');
    // In "6/1/242" the slash follows "6" and precedes "1", so this is true; a slash at the start
    // or end never counts.
    return slash > 0 && street[slash - 1].isDigit() && slash + 1 < street.size()
        && (street[slash + 1].isDigit() || street[slash + 1].isUpper());
}

// Degrees only Austria writes so ("Mag.a", "MMag.", "DI").
bool austrianDegree(const Pieces& pieces)
{
    static const QStringView degrees[] = {u"Mag.", u"Mag.a", u"MMag.", u"MMag.a", u"DI", u"Dkfm.", u"Dr.in", u"DDr."};
    for (const Piece& p : pieces) {
        // Only persons, executives and name-like pieces are searched, and only their first six
        // words.
        if (p.kind != PieceClass::Person && !p.executive && !p.nameLike)
            continue;
        QStringView words[6];
        const int n = splitWords(p.text, words, 6);
        for (int i = 0; i < n; ++i)
            if (equalsAny(words[i], degrees))
                return true;
    }
    return false;
}

// Switzerland writes no "ß": "Seestrasse" there, "Seestraße" in Austria.
QString fromSpelling(const Pieces& pieces)
{
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Street)
            continue;
        // The first street piece decides, and Austrian door numbers win over the Swiss spelling:
        // "Seestrasse 3/Top 2" says Austria.
        if (hasDoorNumber(p.value))
            return QStringLiteral("A");
        // "Hauptplatz 15-17/Top 4.13", "Ring 3/Stiege 2": door numbers as Austria writes them.
        if (p.value.contains(u'ß') || p.value.contains(u"Top ") || p.value.contains(u"/Top")
            || p.value.contains(u"Stiege"))
            return QStringLiteral("A");
        if (p.value.contains(u"strasse", Qt::CaseInsensitive))
            return QStringLiteral("CH");
    }
    // Authorities and legal forms only Austria has.
    static const QStringView austrianWords[] = {u"Bezirkshauptmannschaft", u"Magistrat", u"Marktgemeinde",
                                                u"Stadtgemeinde", u"Gemeindeamt", u"Landesberufsschule",
                                                u"Wirtschaftskammer", u"Arbeiterkammer", u"GesmbH", u"Ges.m.b.H."};
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::Company && p.kind != PieceClass::Text)
            continue;
        for (QStringView word : austrianWords)
            if (p.text.contains(word))
                return QStringLiteral("A");
    }
    // Degrees come before phone lengths, because a number's length says the least.
    if (austrianDegree(pieces))
        return QStringLiteral("A");
    return fromNationalNumber(pieces);
}

// "Bern 9", "Bern-Wabern", "Wien-Floridsdorf": the town before its post office number or district.
QString countryOfPlace(QStringView city)
{
    QStringView town = city;
    // "Bern 9" is cut at the blank because " 9" holds a digit; "Bern-Wabern" is cut at the dash
    // because "-Wabern" holds none. The shorter town is then looked up.
    for (QStringView cut : {QStringView(u" "), QStringView(u"-")}) {
        const QStringView code = countryOfTown(town);
        if (!code.isEmpty())
            return code.toString();
        const qsizetype at = town.indexOf(cut);
        if (at > 0 && hasDigit(town.sliced(at)) == (cut == u" "))
            town = town.first(at);
    }
    return countryOfTown(town).toString();
}

bool isLiechtensteinPostcode(const QString& plz)
{
    // toInt gives 0 for text that is no number, so such a postcode never counts as
    // Liechtenstein's.
    const int n = plz.toInt();
    return n >= 9485 && n <= 9498;
}

}  // namespace

bool plainlyAbroad(const Pieces& pieces)
{
    bool foreignLine = false;
    for (const Piece& p : pieces) {
        // A country line naming one of the region's countries rules out abroad at once, whatever
        // the numbers or street say.
        if (p.kind == PieceClass::Country && !p.country.isEmpty()) {
            if (p.country != foreign)
                return false;
            foreignLine = true;
        }
    }
    // A foreign dialling code counts only when no e-mail or web address ends in one of the four
    // known domains.
    return foreignLine || (fromDiallingCode(pieces) == foreign && fromDomain(pieces).isEmpty())
        || streetAbroad(pieces);
}

CountryVerdict decideCountry(const Pieces& pieces, int postcode, int city)
{
    const QString& plz = pieces[std::size_t(postcode)].value;
    QString code = pieces[std::size_t(postcode)].country;
    if (code.isEmpty())
        code = countryLine(pieces, std::max(postcode, city));
    // A country line naming a foreign country ends the decision before any number or domain is
    // weighed.
    if (code == foreign)
        return {{}, true};
    const QString dialled = fromDiallingCode(pieces);
    const QString domain = fromDomain(pieces);
    if (plz.size() == 5) {
        // A foreign dialling code is outweighed here by a ".de" domain, but not by any other known
        // domain.
        if (code.isEmpty() && ((dialled == foreign && domain != u"D") || streetAbroad(pieces)))
            return {{}, true};
        if (!code.isEmpty() && code != u"D")
            return {{}, true};
        return {QStringLiteral("D"), false};
    }
    // A four-digit postcode under a German country line gets an empty verdict, neither a country
    // nor outside.
    if (code == u"D")
        return {};
    if (code.isEmpty())
        code = dialled == foreign ? QString() : dialled;
    // With no country yet, a foreign dialling code decides before the domain or town can.
    if (code.isEmpty() && dialled == foreign)
        return {{}, true};
    if (code.isEmpty())
        code = domain == u"D" ? QString() : domain;
    if (code.isEmpty())
        code = countryOfPlace(pieces[std::size_t(city)].city);
    if (code.isEmpty())
        code = fromSpelling(pieces);
    // A Swiss result becomes Liechtenstein for a postcode from 9485 to 9498 when the domain or
    // dialling code says so.
    if (code == u"CH" && isLiechtensteinPostcode(plz) && (domain == u"FL" || dialled == u"FL"))
        code = QStringLiteral("FL");
    return {code, false};
}

}  // namespace kolvara::extended
