#include "recognition/extended/FieldAssignment.h"

#include "store/AddressColumns.h"

#include <string_view>
#include <utility>

#include "recognition/extended/CompanyChooser.h"
#include "recognition/extended/ContactChannels.h"
#include "recognition/extended/CountryDecision.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"

#include <algorithm>
#include <optional>

namespace kolvara::extended {

namespace {

// A postcode with its place, and the street or post box written before it.
struct Block {
    int postcode = -1;  // piece with the postcode
    int city = -1;      // piece with the place (the same piece unless labelled apart)
    int street = -1;
};

bool isStreetPiece(const Piece& p)
{
    return p.kind == PieceClass::Street || p.kind == PieceClass::PostBox;
}

// The street for the postcode at piece k: the piece before it on its line,
// the piece in the same column of the line above, or a labelled street just before.
// "Hauptstraße 5 | Musterbau GmbH | 10117 Berlin | …": a row of a table puts other cells between street
// and postcode; a street with its number in the same row, no other place between.
int streetCellBefore(const Pieces& pieces, int k)
{
    const int line = pieces[std::size_t(k)].line;
    int cells = 0;
    for (const Piece& p : pieces)
        cells += p.line == line ? 1 : 0;
    if (cells < 4)
        return -1;
    for (int j = k - 2; j >= 0 && pieces[std::size_t(j)].line == line; --j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.kind == PieceClass::PostcodeCity || p.kind == PieceClass::Postcode)
            return -1;
        if (p.kind == PieceClass::Street && p.strongStreet && hasDigit(p.value))
            return j;
    }
    return -1;
}

int streetBefore(const Pieces& pieces, int k)
{
    const Piece& anchor = pieces[std::size_t(k)];
    if (k > 0 && pieces[std::size_t(k - 1)].line == anchor.line)
        return isStreetPiece(pieces[std::size_t(k - 1)]) ? k - 1 : streetCellBefore(pieces, k);
    int last = k - 1;
    if (last >= 0) {
        const int line = pieces[std::size_t(last)].line;
        int first = last;
        while (first > 0 && pieces[std::size_t(first - 1)].line == line)
            --first;
        for (int j = first; j <= last; ++j)
            if (pieces[std::size_t(j)].column == anchor.column && isStreetPiece(pieces[std::size_t(j)]))
                return j;
        if (isStreetPiece(pieces[std::size_t(last)]))
            return last;
    }
    for (int j = k - 1; j >= 0 && j >= k - 4; --j)
        if (pieces[std::size_t(j)].hint == Hint::Street && isStreetPiece(pieces[std::size_t(j)]))
            return j;
    return -1;
}

// A table row may put the street after postcode and place ("10117 | Berlin | Hauptstraße 5").
int streetAfterOnLine(const Pieces& pieces, int k)
{
    const int line = pieces[std::size_t(k)].line;
    for (int j = k + 1; j < int(pieces.size()) && pieces[std::size_t(j)].line == line; ++j)
        if (isStreetPiece(pieces[std::size_t(j)]))
            return j;
    return -1;
}

bool isChannel(const Piece& p)
{
    return p.kind == PieceClass::Phone || p.kind == PieceClass::Email || p.kind == PieceClass::Web;
}

// "Kaiserplatz, 60261 Frankfurt", "Messegelände | 30521 | Hannover": a street without a
// house number right before the postcode counts where the capture plainly is a firm's
// address, with a firm's name above it and a way to reach the firm.
int postcodeAfterBareStreet(const Pieces& pieces)
{
    int k = 0;
    while (k < int(pieces.size()) && pieces[std::size_t(k)].kind != PieceClass::PostcodeCity)
        ++k;
    if (k < 2 || k == int(pieces.size()))
        return -1;
    const Piece& street = pieces[std::size_t(k - 1)];
    const bool near = pieces[std::size_t(k)].line - street.line <= 1;
    if (!near || street.hint != Hint::None || street.continuation || street.nameLike || hasDigit(street.text)
        || (street.kind != PieceClass::Text && street.kind != PieceClass::Company) || street.text.size() > 40)
        return -1;
    bool firm = false;
    for (int j = 0; j < k - 1 && !firm; ++j) {
        const Piece& p = pieces[std::size_t(j)];
        firm = p.kind == PieceClass::Company && !p.continuation && !p.executive;
    }
    const bool reachable = std::any_of(pieces.begin() + k, pieces.end(), isChannel);
    return firm && reachable ? k : -1;
}

std::vector<Block> findBlocks(const Pieces& pieces)
{
    std::vector<Block> blocks;
    const int n = int(pieces.size());
    for (int k = 0; k < n; ++k) {
        const Piece& p = pieces[std::size_t(k)];
        Block b;
        if (p.kind == PieceClass::PostcodeCity) {
            b = {k, k, streetBefore(pieces, k)};
        } else if (p.kind == PieceClass::Postcode) {
            // "PLZ: 12345" and "Ort: Stadt" on lines of their own.
            for (int j = std::max(0, k - 2); j < std::min(n, k + 3); ++j)
                if (pieces[std::size_t(j)].kind == PieceClass::City)
                    b = {k, j, streetBefore(pieces, std::min(j, k))};
            if (b.city < 0)
                continue;
        } else {
            continue;
        }
        // "41747 Viersen, Lindenstrasse 50" under a directory's category line: the
        // street with its number behind the place beats a word above without one.
        const bool numbered = b.street >= 0 && hasDigit(pieces[std::size_t(b.street)].value);
        if (!numbered && p.kind == PieceClass::PostcodeCity) {
            const int after = streetAfterOnLine(pieces, k);
            if (after >= 0 && (b.street < 0 || hasDigit(pieces[std::size_t(after)].value)))
                b.street = after;
        }
        if (b.street >= 0)
            blocks.push_back(b);
    }
    if (blocks.empty())
        if (const int k = postcodeAfterBareStreet(pieces); k >= 0)
            blocks.push_back({k, k, k - 1});
    return blocks;
}

bool sameAddress(const Pieces& pieces, const Block& a, const Block& b)
{
    return pieces[std::size_t(a.postcode)].value == pieces[std::size_t(b.postcode)].value
        && pieces[std::size_t(a.street)].value.compare(pieces[std::size_t(b.street)].value, Qt::CaseInsensitive) == 0;
}

// Postcodes with their places under different numbers, leaving out the one
// of a post box: a list of firms, also when their streets are missing.
bool severalPostcodes(const Pieces& pieces, const std::vector<Block>& blocks)
{
    QString boxPostcode;
    for (const Block& b : blocks)
        if (pieces[std::size_t(b.street)].kind == PieceClass::PostBox)
            boxPostcode = pieces[std::size_t(b.postcode)].value;
    QString seen;
    for (const Piece& p : pieces) {
        if (p.kind != PieceClass::PostcodeCity || p.value == boxPostcode || p.value == seen)
            continue;
        if (!seen.isEmpty())
            return true;
        seen = p.value;
    }
    return false;
}

// A firm's name between two blocks: they are two firms' addresses, not a firm's post box and street.
bool firmBetween(const Pieces& pieces, const Block& a, const Block& b)
{
    const int from = std::min(a.postcode, b.postcode), to = std::max(a.street, b.street);
    for (int j = from + 1; j < to; ++j)
        if (pieces[std::size_t(j)].kind == PieceClass::Company && hasLegalForm(pieces[std::size_t(j)].text))
            return true;
    return false;
}

// "Dresdner Straße 91, Haus C2, 3. OG": a building's part and its floor read like a firm for the "OG".
bool addsToStreet(const Piece& p, int line)
{
    return p.line == line && p.hint == Hint::None
        && (p.kind == PieceClass::Street || p.kind == PieceClass::Text
            || (p.kind == PieceClass::Company && floorStart(p.text) >= 0));
}

// "Mirabellplatz 4, Zimmer 108", "Christoph Probst Platz 1, Innrain 52": what a comma
// joins to the street on its line, up to the postcode, is where in the house or the
// site the firm is.
QString streetWithAdditions(const Pieces& pieces, int street, int postcode)
{
    const Piece& s = pieces[std::size_t(street)];
    QString text = s.value.isEmpty() ? s.text : s.value;
    if (s.kind == PieceClass::PostBox)
        return text;
    for (int j = street + 1; j < int(pieces.size()) && j != postcode; ++j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.softSeparator != u',' || !addsToStreet(p, s.line))
            break;
        text += QStringLiteral(", ") + (p.value.isEmpty() ? p.text : p.value);
    }
    for (int j = street - 1; j >= 0 && s.softSeparator == u','; --j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.kind != PieceClass::Street || !addsToStreet(p, s.line))
            break;
        text.prepend(p.value + QStringLiteral(", "));
        if (p.softSeparator != u',')
            break;
    }
    return text;
}

// The one address of the capture: a street beats a post box; two different
// streets or postcodes make a list, which is no address.
std::optional<Block> chooseBlock(const Pieces& pieces, bool& several)
{
    const std::vector<Block> blocks = findBlocks(pieces);
    several = severalPostcodes(pieces, blocks);
    std::optional<Block> chosen;
    for (const Block& b : blocks) {
        if (!chosen) {
            chosen = b;
            continue;
        }
        if (sameAddress(pieces, *chosen, b))
            continue;
        const bool chosenBox = pieces[std::size_t(chosen->street)].kind == PieceClass::PostBox;
        const bool box = pieces[std::size_t(b.street)].kind == PieceClass::PostBox;
        if (chosenBox != box && firmBetween(pieces, *chosen, b))
            several = true;
        else if (chosenBox && !box)
            chosen = b;
        else if (chosenBox == box)
            several = true;
    }
    return chosen;
}

// "38106 Braunschweig Germany Telefon: …": the country's name run on behind the place.
QString withoutCountryName(QString city)
{
    const qsizetype blank = city.lastIndexOf(u' ');
    QString country;
    if (blank > 0 && parseCountry(QStringView(city).sliced(blank + 1), country))
        city.truncate(blank);
    return city;
}

// "… in 80331 München.", "… ist Frau Eva Muster.": the full stop of the sentence a value ended,
// not the dot of an abbreviation ("Str.", "Dr.", "a.M.").
QString withoutSentenceStop(QString value)
{
    if (!value.endsWith(u'.') || endsWithExact(value, u".."))
        return value;
    const QStringView last = QStringView(value).chopped(1).sliced(value.lastIndexOf(u' ') + 1);
    if (last.contains(u'.') || (letterCount(last) <= 3 && !hasDigit(last)))
        return value;
    // "Lutter a. Bbge.": a place written with abbreviations keeps its dots.
    QStringView words[8];
    const int n = splitWords(value, words, 8);
    if (std::any_of(words, words + n - 1, [](QStringView w) { return w.size() <= 3 && w.endsWith(u'.') && w.front().isLower(); }))
        return value;
    value.chop(1);
    return value;
}

int firstLabelled(const Pieces& pieces, Hint hint, PieceClass kind)
{
    for (std::size_t j = 0; j < pieces.size(); ++j)
        if (pieces[j].hint == hint && pieces[j].kind == kind)
            return int(j);
    return -1;
}

// The width of the firm's name columns, from the one table of columns.
#define KOLVARA_FIRM_NAME_WIDTH(name, kind, width, member) +(std::string_view(#member) == "Firmenbez1" ? (width) : 0)
#define KOLVARA_NO_WIDTH(...)
constexpr qsizetype firmNameWidth = 0 KOLVARA_ADDRESS_COLUMNS(KOLVARA_NO_WIDTH, KOLVARA_FIRM_NAME_WIDTH);
#undef KOLVARA_FIRM_NAME_WIDTH
#undef KOLVARA_NO_WIDTH
static_assert(firmNameWidth > 0);

// Up to this length a line that is no sentence may be a firm's name as it stands.
constexpr qsizetype shortLine = 120;

// "Gemeinnützige Wohnungsbaugesellschaft für Arbeitnehmer des Landes …": a long
// line is a name when no sentence ends inside it or at its end; up to the width of
// the column, or longer when it ends in its legal form, the name's own last word.
// Such names are wrapped into the next columns or cut with the whole kept in Info.
bool fitsAsName(const QString& text)
{
    if (text.size() <= shortLine)
        return true;
    const bool legalFormLast = hasLegalForm(QStringView(text).sliced(text.lastIndexOf(u' ') + 1));
    const bool endsSentence = text.endsWith(u'!') || text.endsWith(u'?') || (text.endsWith(u'.') && !legalFormLast);
    if (endsSentence || containsExact(text, u"! ") || containsExact(text, u"? ") || text.count(u". ") > 1)
        return false;
    return text.size() <= firmNameWidth || legalFormLast;
}

bool mayBeCompany(const Piece& p)
{
    return !p.executive && (p.hint == Hint::None || p.hint == Hint::Department) && (p.kind == PieceClass::Company || p.kind == PieceClass::Text)
        && fitsAsName(p.text);
}

bool mayBeFirstCompanyLine(const Piece& p)
{
    return mayBeCompany(p) && !p.continuation;
}

// Company lines stand above the street: a line with a legal form first, then
// one with a trade word, then the first plain line that is no name.
// "Schule in Wels", "Autovermietung in Balzers": a place card's category in the firm's town.
bool isCategoryInTown(const Piece& p, const QString& city)
{
    const qsizetype in = indexOfExact(p.text, u" in ");
    return !city.isEmpty() && in > 0 && !p.text.first(in).contains(u' ') && QStringView(p.text).sliced(in + 4) == city;
}

// One plain word alone ("Restaurant", "Autovermietung", "Anzeige"), a line ending in a
// word without capitals ("Route planen") or holding a label ("Profil besucht: 87 Mal"): a
// category, a button or a sender's first name far more often than a firm's name.
bool isWeakName(const QString& text)
{
    const qsizetype lastBlank = text.lastIndexOf(u' ');
    if (containsExact(text, u": "))
        return true;
    // "Heck-Kupprion", "Otto-Bennemann-Schule": joined names are names.
    if (lastBlank < 0)
        return !text.contains(u'-');
    for (qsizetype i = lastBlank + 1; i < text.size(); ++i)
        if (text[i].isUpper())
            return false;
    return true;
}

int chooseCompany(const Pieces& pieces, int street, const QString& city)
{
    const int labelled = firstLabelled(pieces, Hint::Company, PieceClass::Company);
    if (labelled >= 0 && fitsAsName(pieces[std::size_t(labelled)].text))
        return labelled;
    int trade = -1, plain = -1, name = -1, weak = -1;
    for (int j = 0; j < street; ++j) {
        const Piece& p = pieces[std::size_t(j)];
        if (!mayBeFirstCompanyLine(p) || isCategoryInTown(p, city))
            continue;
        if (hasLegalForm(p.text))
            return j;
        if (isWeakName(p.text)) {
            if (weak < 0)
                weak = j;
        } else if (p.kind == PieceClass::Company && trade < 0) {
            trade = j;
        } else if (p.kind == PieceClass::Text && !p.nameLike && plain < 0) {
            plain = j;
        } else if (p.kind == PieceClass::Text && name < 0) {
            name = j;
        }
    }
    if (trade >= 0)
        return trade;
    if (plain >= 0)
        return plain;
    if (name >= 0)
        return name;
    if (weak >= 0)
        return weak;
    // "Hauptstr. 5, 12345 Stadt" first and the firm below it.
    for (std::size_t j = std::size_t(street) + 1; j < pieces.size(); ++j)
        if (mayBeCompany(pieces[j]) && hasLegalForm(pieces[j].text))
            return int(j);
    return -1;
}

// A search hit's title "Musterkammer in Linz" above the text naming "Musterkammer"
// at its address in Linz: the name without the place it is in.
int withoutPlaceSuffix(const Pieces& pieces, int company, const QString& city)
{
    if (company < 0 || city.isEmpty())
        return company;
    const QString& name = pieces[std::size_t(company)].text;
    if (!name.endsWith(QStringLiteral(" in ") + city))
        return company;
    const QStringView shorter = QStringView(name).chopped(city.size() + 4);
    for (std::size_t j = 0; j < pieces.size(); ++j)
        if (int(j) != company && mayBeCompany(pieces[j]) && pieces[j].text == shorter)
            return int(j);
    return company;
}

// "Berufsverband für Dolmetschen und Überse", "Der Landrat des Kreises als Kreispolizeibehör ...":
// a search hit's title cut inside a word, with the whole name in the text below it.
int uncutName(const Pieces& pieces, int company)
{
    if (company < 0)
        return company;
    QStringView name = pieces[std::size_t(company)].text;
    while (name.endsWith(u'.') || name.endsWith(QChar(0x2026)) || name.endsWith(u' '))
        name.chop(1);
    if (name.size() < 12)
        return company;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const QString& whole = pieces[j].text;
        if (int(j) != company && whole.size() > name.size() && whole[name.size()].isLetter() && whole.startsWith(name)
            && mayBeCompany(pieces[j]))
            return int(j);
    }
    return company;
}

// "Deutsche Bahn AG in Berlin": a title's firm with its town behind its legal form ("Kirchengemeinde
// Groß Denkte in Denkte" is a name as it stands).
// The length of `joint` and the city behind it at the name's end ("… in Berlin"), 0 where the name
// ends otherwise; read in place, as most names end in neither.
qsizetype townSuffixLength(QStringView name, QStringView joint, QStringView city)
{
    return endsWithExact(name, city) && endsWithExact(name.chopped(city.size()), joint) ? joint.size() + city.size() : 0;
}

QString withoutTownSuffix(const Pieces& pieces, const QString& name, const QString& city)
{
    if (city.isEmpty())
        return name;
    // "Kirchengemeinde Heere – Sehlde": a title's place behind a dash, which no name ends in.
    for (const QStringView dash : {QStringView(u" \u2013 "), QStringView(u" - ")})
        if (const qsizetype cut = townSuffixLength(name, dash, city); cut > 0 && name.size() > cut + 3)
            return name.chopped(cut);
    const qsizetype cut = townSuffixLength(name, u" in ", city);
    if (cut == 0)
        return name;
    const QStringView head = QStringView(name).chopped(cut);
    if (hasLegalForm(head.sliced(head.lastIndexOf(u' ') + 1)))
        return head.toString();
    // "Mühlenkreiskliniken AöR in Minden" as a search hit's title, the text below naming
    // "Mühlenkreiskliniken AöR" alone: the town was the title's.
    const bool namedAlone = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        return QStringView(p.text).endsWith(head);
    });
    // "Musterkammer in Berlin" under a directory's link to the town's page ("www.verzeichnis.de › Berlin"),
    // or "Kirchengemeinde Mitte in Berlin in Berlin": the town was put behind the name. A text that repeats
    // the name with its town ("Kirchengemeinde Mitte in Berlin, Kirchplatz 1, …") says it is the name's own.
    const bool townPage = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        const qsizetype step = p.kind == PieceClass::Web ? p.text.lastIndexOf(QChar(0x203A)) : -1;
        return step > 0 && QStringView(p.text).sliced(step + 1).trimmed().compare(city, Qt::CaseInsensitive) == 0;
    }) && std::count_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return containsExact(p.text, name); }) < 2;
    return namedAlone || townPage || townSuffixLength(head, u" in ", city) > 0 ? head.toString() : name;
}

// "Oma Gerda": a relative in a private list; the capture holds no firm's address.
bool namesRelative(QStringView name)
{
    const qsizetype blank = indexOfChar(name, u' ');
    return blank > 0 && indexOfChar(name.sliced(blank + 1), u' ') < 0 && equalsAny(name.first(blank), kinshipWords())
        && isGivenName(name.sliced(blank + 1));
}

// "Julia & Tim Berger", "Anna und Max Muster": a couple under their family name, a household, not a firm.
bool namesCouple(QStringView name)
{
    QStringView words[5];
    const int n = splitWords(name, words, 5);
    return n == 4 && (words[1] == u"&" || words[1] == u"und") && isGivenName(words[0]) && isGivenName(words[2])
        && startsUpper(words[3]) && !isGivenName(words[3]);
}

bool namesPrivatePersons(QStringView name)
{
    return namesRelative(name) || namesCouple(name);
}

bool isContactCandidate(const Pieces& pieces, int j, int company, int street)
{
    const Piece& p = pieces[std::size_t(j)];
    if (j == company || p.executive || p.hint != Hint::None)
        return false;
    // The firm's name once more, as a search hit repeats its title.
    if (company >= 0 && containsExact(pieces[std::size_t(company)].text, p.text))
        return false;
    if (p.kind == PieceClass::Person)
        return true;
    if (!p.nameLike || p.kind != PieceClass::Text || p.continuation)
        return false;
    // A name nobody vouched for: under a greeting, over a role, or between firm and street.
    // Under a sign-off the signer stands above the address of a signature; the sign-off that ends
    // a mail after the address it passes on ("Danke & Gruß / M. Kraus") names its writer.
    const bool overRole = j + 1 < int(pieces.size()) && pieces[std::size_t(j + 1)].kind == PieceClass::Role;
    const bool underGreeting = j > 0 && pieces[std::size_t(j - 1)].greeting && j < street;
    const bool overStreet = j + 1 == street && company >= 0 && company < j;
    return overRole || underGreeting || overStreet;
}

// "Geschäftsführer: Max Muster" on a line of its own, or ending a line that runs the address together
// ("… 10117 Berlin · Geschäftsführer: Max Muster …", as a search hit's snippet does); a letterhead's
// footer goes on behind the name ("Geschäftsführer: Max Muster | Amtsgericht …").
bool onlyRepresentativesFollow(const Pieces& pieces, int j)
{
    const int line = pieces[std::size_t(j)].line;
    for (std::size_t k = std::size_t(j) + 1; k < pieces.size() && pieces[k].line == line; ++k)
        if (!pieces[k].executive)
            return false;
    return true;
}

// "Anzeigename: Bernd Wagner" and, joined from the form's fields, "Prof. Dr. Bernd
// Wagner": the same person, whose fuller name keeps salutation and title.
int withTitle(const Pieces& pieces, int contact)
{
    const QString& name = pieces[std::size_t(contact)].text;
    for (int j = 0; j < int(pieces.size()); ++j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.kind == PieceClass::Person && !p.executive && p.text.size() > name.size() && p.text.endsWith(name)
            && p.text[p.text.size() - name.size() - 1] == u' ')
            return j;
    }
    return contact;
}

// "Mit freundlichen Grüßen" above "i. A. Petra": the sender, named by the first name alone.
bool isSenderByFirstName(const Pieces& pieces, int j)
{
    return j > 0 && pieces[std::size_t(j - 1)].greeting && !pieces[std::size_t(j)].text.contains(u' ');
}

// "… übernimmt die Musterbau GmbH (Hauptstraße 5, 10117 Berlin) die Abrechnung. Mit freundlichen Grüßen
// i. A. Lisa Kühn": a sign-off below the address, with nothing after its signer, closes a letter that
// names another's address; its signer wrote the letter and is no contact of that firm. In a signature
// the firm, its numbers or its address follow the signer.
bool signsBelowAddress(const Pieces& pieces, int j, int street)
{
    int greeting = -1;
    for (int k = j - 1; k > street && greeting < 0; --k)
        greeting = pieces[std::size_t(k)].greeting ? k : -1;
    if (greeting < 0 || pieces[std::size_t(greeting)].line <= pieces[std::size_t(street)].line)
        return false;
    return std::all_of(pieces.begin() + j + 1, pieces.end(), [](const Piece& p) { return p.kind == PieceClass::Noise; });
}

int chooseContact(const Pieces& pieces, int company, int street)
{
    // "Verantwortlich für den Inhalt: Umweltbundesamt" names the firm again, no person.
    const int labelled = firstLabelled(pieces, Hint::Contact, PieceClass::Person);
    if (labelled >= 0 && (company < 0 || !containsExact(pieces[std::size_t(company)].text, pieces[std::size_t(labelled)].text))
        && !isSenderByFirstName(pieces, labelled) && !signsBelowAddress(pieces, labelled, street))
        return withTitle(pieces, labelled);
    for (int j = 0; j < int(pieces.size()); ++j)
        if (isContactCandidate(pieces, j, company, street) && !signsBelowAddress(pieces, j, street))
            return j;
    return -1;
}

// "Julia Muster (Vorstand)", "Max Muster (Muster und Partner GmbH)": the office or firm in brackets
// behind a name, which may hold a list's own separators.
QStringView withoutBracketBehind(QStringView text)
{
    const qsizetype open = text.endsWith(u')') ? text.indexOf(u" (") : -1;
    return open > 0 ? text.first(open) : text;
}

// The first of the persons who represent the firm ("Vertreten durch: Max Muster, Eva
// Muster"): the contact of an imprint that names no other. In a signature the signer is.
int firstRepresentative(const Pieces& pieces, PersonName& person)
{
    for (int j = 0; j < int(pieces.size()); ++j) {
        const Piece& p = pieces[std::size_t(j)];
        // "Geschäftsführer: Max Muster | Amtsgericht …": a letterhead's footer names no contact.
        if (!p.executive || !onlyRepresentativesFollow(pieces, j))
            continue;
        QStringView first = withoutBracketBehind(p.text);
        for (QStringView separator : {QStringView(u","), QStringView(u" und "), QStringView(u" & ")}) {
            // "Muster, Max" keeps its comma: a family name alone is no person.
            const qsizetype at = first.indexOf(separator);
            if (at > 0 && (separator != u"," || first.first(at).contains(u' ')))
                first = first.first(at);
        }
        first = withoutBracketBehind(first);
        if (parsePersonName(first, person))
            return j;
    }
    return -1;
}

int firstOf(const Pieces& pieces, PieceClass kind, bool labelledOnly = false)
{
    for (std::size_t j = 0; j < pieces.size(); ++j)
        if (pieces[j].kind == kind && (!labelledOnly || pieces[j].hint != Hint::None))
            return int(j);
    return -1;
}

void setText(QString& field, std::int32_t& index, const Piece& piece, const QString& text)
{
    field = text;
    index = piece.line;
}

// The first line of a name too long for its column, ended at a blank where
// there is one, and the rest.
std::pair<QString, QString> wrapName(const QString& name)
{
    qsizetype cut = firmNameWidth;
    while (cut > firmNameWidth / 2 && name[cut] != u' ')
        --cut;
    if (name[cut] != u' ')
        cut = firmNameWidth;
    return {name.left(cut).trimmed(), name.sliced(cut).trimmed()};
}

void fillCompany(const Pieces& pieces, int company, int street, TAdresse& a)
{
    if (company < 0)
        return;
    QString* texts[] = {&a.Firmenbez1, &a.FirmenBez2, &a.FirmenBez3};
    std::int32_t* indices[] = {&a.ZFirmenbez1, &a.ZFirmenBez2, &a.ZFirmenBez3};
    int filled = 0;
    // A name longer than its column goes on in the next one; what still does
    // not fit is cut, and the whole name is kept in Info, never dropped.
    auto place = [&](const Piece& p) {
        QString rest = p.text;
        while (filled < 3 && !rest.isEmpty()) {
            auto [line, more] = rest.size() > firmNameWidth ? wrapName(rest) : std::pair{rest, QString()};
            setText(*texts[filled], *indices[filled], p, line);
            ++filled;
            rest = std::move(more);
        }
        if (!rest.isEmpty())
            a.Info = a.Info.isEmpty() ? p.text : a.Info + u'\n' + p.text;
    };
    place(pieces[std::size_t(company)]);
    bool department = false;
    for (int j = company + 1; j < street && filled < 3; ++j) {
        const Piece& p = pieces[std::size_t(j)];
        // "RECHNUNG", "Kunden-Nr. K-123": what a letter prints in a column beside its address window.
        if (p.column > 0 && !p.continuation && pieces[std::size_t(company)].column == 0)
            continue;
        if (!mayBeCompany(p) || !p.continuation)
            break;
        place(p);
        department = department || p.hint == Hint::Department;
    }
    // A form's "Abteilung:" names the firm's department wherever the form puts it.
    const int labelled = department || filled == 3 ? -1 : firstLabelled(pieces, Hint::Department, PieceClass::Text);
    if (labelled >= 0 && labelled != company)
        place(pieces[std::size_t(labelled)]);
}

bool isRowCell(const Piece& p, int line)
{
    return p.line == line && p.softSeparator.isNull();
}

// Salutation or titles alone ("Frau", "Dipl.-Ing.", "Herr Dipl.-Ing.").
bool onlySalutationOrTitles(const QString& text)
{
    QStringView words[4];
    const int n = splitWords(text, words, 4);
    return n > 0 && n < 4 && std::all_of(words, words + n, [](QStringView w) {
        return isSalutationWord(w) || equalsAny(w, titles());
    });
}

// A row's cells around the contact that hold the rest of the name: "Frau | Andrea Bauer",
// "Herr Dipl.-Ing. | Uwe Meier", "Julia | Richter" under headers that were not read.
QString contactWithCells(const Pieces& pieces, int contact)
{
    const Piece& c = pieces[std::size_t(contact)];
    QString text = c.text;
    for (int j = contact - 1; j >= 0 && isRowCell(pieces[std::size_t(j + 1)], c.line); --j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.line != c.line || !onlySalutationOrTitles(p.text) || onlySalutationOrTitles(text))
            break;
        text.prepend(p.text + u' ');
    }
    const std::size_t next = std::size_t(contact) + 1;
    if (next < pieces.size() && isRowCell(pieces[next], c.line) && !pieces[next].text.contains(u' ')
        && (onlySalutationOrTitles(text) || !text.contains(u' ')) && isNameWord(pieces[next].text)
        && startsUpper(pieces[next].text) && !hasLegalForm(pieces[next].text) && !looksLikeCompany(pieces[next].text))
        text += u' ' + pieces[next].text;
    else if (next < pieces.size() && isRowCell(pieces[next], c.line) && onlySalutationOrTitles(text)
             && pieces[next].kind == PieceClass::Person)
        text += u' ' + pieces[next].text;
    return text;
}

// "DI Georg Ludwig" above the street and "Obmann: Herr DI Georg Ludwig" further down: the same
// person, whose salutation is written where the name stands once more.
void salutationElsewhere(const Pieces& pieces, int contact, PersonName& person)
{
    for (int j = 0; j < int(pieces.size()) && person.anrede.isEmpty(); ++j) {
        const QString& text = pieces[std::size_t(j)].text;
        PersonName other;
        if (j == contact || text.size() <= person.name.size() || !text.endsWith(person.name)
            || text[text.size() - person.name.size() - 1] != u' ' || !parsePersonName(text, other)
            || other.name != person.name)
            continue;
        person.anrede = other.anrede;
        if (person.titel.isEmpty())
            person.titel = other.titel;
    }
}

void fillContact(const Pieces& pieces, int contact, TAdresse& a)
{
    const Piece& piece = pieces[std::size_t(contact)];
    const QString text = withoutSentenceStop(contactWithCells(pieces, contact));
    PersonName person;
    if (!parsePersonName(text, person))
        person.name = text;
    if (person.anrede.isEmpty() && !person.name.isEmpty())
        salutationElsewhere(pieces, contact, person);
    a.Anrede_AP1 = person.anrede;
    a.Titel_AP1 = person.titel;
    a.Ansprechpartner1 = person.name;
    a.ZAnsprechpartner1 = piece.line;
}

int piecesOnLine(const Pieces& pieces, int line)
{
    int onLine = 0;
    for (const Piece& other : pieces)
        onLine += other.line == line ? 1 : 0;
    return onLine;
}

bool aloneOnLine(const Pieces& pieces, int j)
{
    return piecesOnLine(pieces, pieces[std::size_t(j)].line) == 1;
}

// A web address among other text on its line: a search hit's link
// ("https://www.verzeichnis.de › firma"), a title or "Weitere Ergebnisse von …".
// A row of a table, with four pieces or more on the line, holds the firm's own address.
// "www.tuev-nord.de/ueber-uns/", "www.verzeichnis.de/impressum" under a search hit's title: a page
// of the site the hit was found on ("www.land.at/bezirke/bh-musterort › anfahrt" names its place).
bool isSearchHitPage(const Pieces& pieces, int j)
{
    const Piece& p = pieces[std::size_t(j)];
    return p.line <= 2 && p.hint == Hint::None && indexOfChar(p.value, u'/') > 0 && indexOfChar(p.text, u'\u203A') < 0
        && aloneOnLine(pieces, j);
}

// "www.musterbau.de (Unternehmen)": a mail card's word in brackets behind the address, no text.
bool withQualifierOnly(const Piece& p)
{
    const qsizetype blank = indexOfChar(p.text, u' ');
    const QStringView rest = QStringView(p.text).sliced(blank + 1);
    return blank > 0 && rest.startsWith(u'(') && rest.endsWith(u')') && indexOfChar(rest, u' ') < 0;
}

bool amidText(const Pieces& pieces, int j)
{
    const Piece& p = pieces[std::size_t(j)];
    const int onLine = piecesOnLine(pieces, p.line);
    if (onLine == 2 && withQualifierOnly(p))
        return false;
    // "… / Fax: 0431 123 / https://www.musterbau.de": the slash before it is the line's separator.
    const QStringView text = startsWithExact(p.text, u"/ ") ? QStringView(p.text).sliced(2) : QStringView(p.text);
    return isSearchHitPage(pieces, j) || indexOfChar(text, u' ') >= 0 || onLine == 2 || onLine == 3;
}

// "ktn.gv.at › ueber-uns", "www.musterbau.de › service › kontakt", "www.musterbau.de/ueber-uns/" under a
// search hit's title: the link to a page of the firm's own site. A directory's link names the firm
// further down its path ("› firma › musterbau").
bool isHitLinkToOwnPage(const Pieces& pieces, int j)
{
    const Piece& p = pieces[std::size_t(j)];
    if (!aloneOnLine(pieces, j) || isDirectorySite(p.value))
        return false;
    const qsizetype steps = p.text.count(QChar(0x203A));
    const QStringView lastStep = QStringView(p.text).sliced(p.text.lastIndexOf(QChar(0x203A)) + 1).trimmed();
    return steps == 1 || (steps > 1 && isSitePage(lastStep));
}

bool isOwnSiteLink(const Pieces& pieces, int j)
{
    return pieces[std::size_t(j)].line <= 3 && (isHitLinkToOwnPage(pieces, j) || isSearchHitPage(pieces, j));
}

// "www.musterbau.de/kontakt" and "musterbau.de": the host without its "www.".
QStringView siteHost(QStringView address)
{
    if (startsWithExact(address, u"www."))
        address = address.sliced(4);
    const qsizetype slash = indexOfChar(address, u'/');
    return slash >= 0 ? address.first(slash) : address;
}

bool sameSite(QStringView one, QStringView other)
{
    return siteHost(one).compare(siteHost(other), Qt::CaseInsensitive) == 0;
}

// On a page of search hits the firm's hit is the one whose snippet holds the address: of the hits'
// links to a site's own page above the postcode, the last ("www.verzeichnis.de › recht › impressum" of
// another hit, then "www.musterbau.de › kontakt" right above the snippet).
int hitLinkAboveAddress(const Pieces& pieces)
{
    const int postcode = firstOf(pieces, PieceClass::PostcodeCity);
    int link = -1;
    for (int j = 0; j < postcode; ++j)
        if (pieces[std::size_t(j)].kind == PieceClass::Web && isHitLinkToOwnPage(pieces, j))
            link = j;
    return link;
}

// "Impressum - www.firmen-info24.de" above a search hit: the directory the hit was found on.
bool isDirectoryLink(const Piece& p)
{
    return p.line <= 2 && p.hint == Hint::None && isDirectorySite(p.value);
}

// A labelled web address, else the first one that may be the firm's own:
// one among other text must share a word with the firm's name or e-mail.
void fillWebAddress(const Pieces& pieces, TAdresse& a)
{
    int web = firstOf(pieces, PieceClass::Web, true);
    const bool labelled = web >= 0;
    for (int j = 0; web < 0 && j < int(pieces.size()); ++j) {
        const Piece& p = pieces[std::size_t(j)];
        if (p.kind == PieceClass::Web && !isDirectoryLink(p)
            && (!amidText(pieces, j) || isOwnSiteLink(pieces, j)
                || webAddressFits(p.value, a.Firmenbez1 + a.FirmenBez2, a.Email)))
            web = j;
    }
    // Another hit's site above the firm's own gives way to it ("kirche-musterdorf.de" over
    // "www.kirche-musterdorf.de › kontakt" is the same site and stays as written).
    if (const int hit = labelled ? -1 : hitLinkAboveAddress(pieces);
        hit >= 0 && (web < 0 || !sameSite(pieces[std::size_t(web)].value, pieces[std::size_t(hit)].value)))
        web = hit;
    if (web < 0)
        return;
    const Piece& p = pieces[std::size_t(web)];
    // The hit's link line names the page it was found on; the firm's web address is its site.
    const bool page = isSearchHitPage(pieces, web);
    setText(a.Internet, a.ZInternet, p, page ? p.value.first(indexOfChar(p.value, u'/')) : p.value);
}

void fillChannels(const Pieces& pieces, TAdresse& a)
{
    int phone = firstOf(pieces, PieceClass::Phone, true);
    if (phone < 0)
        phone = firstOf(pieces, PieceClass::Phone);
    if (phone < 0)
        phone = firstOf(pieces, PieceClass::Mobile);
    const struct {
        int piece;
        QString TAdresse::*field;
        std::int32_t TAdresse::*index;
    } channels[] = {
        {phone, &TAdresse::Telefon, &TAdresse::ZTelefon},
        {firstOf(pieces, PieceClass::Fax), &TAdresse::Fax, &TAdresse::ZFax},
        {firstOf(pieces, PieceClass::Email), &TAdresse::Email, &TAdresse::ZEmail},
    };
    for (const auto& c : channels)
        if (c.piece >= 0)
            setText(a.*c.field, a.*c.index, pieces[std::size_t(c.piece)], pieces[std::size_t(c.piece)].value);
}

}  // namespace

Verdict assignFields(const Pieces& pieces, TAdresse& a)
{
    bool several = false;
    const std::optional<Block> block = chooseBlock(pieces, several);
    if (!block && several)
        return Verdict::SeveralAddresses;
    if (!block)
        return plainlyAbroad(pieces) ? Verdict::OutsideRegion : Verdict::NoPostcode;
    const Piece& postcode = pieces[std::size_t(block->postcode)];
    const Piece& city = pieces[std::size_t(block->city)];
    const Piece& street = pieces[std::size_t(block->street)];
    setText(a.Strasse, a.ZStrasse, street, withoutSentenceStop(streetWithAdditions(pieces, block->street, block->postcode)));
    setText(a.plz, a.Zplz, postcode, postcode.value);
    setText(a.Ort, a.ZOrt, city, withoutCountryName(withoutSentenceStop(city.city)));
    fillChannels(pieces, a);

    const int ruled = withoutPlaceSuffix(pieces, chooseCompany(pieces, block->street, city.city), city.city);
    const int web = firstOf(pieces, PieceClass::Web);
    const int company = uncutName(pieces, chooseCompanyPiece(pieces, {block->street, block->postcode, city.city, ruled,
                                                                      a.Email, web < 0 ? QString() : pieces[std::size_t(web)].value}));
    const int contact = chooseContact(pieces, company, block->street);
    fillCompany(pieces, company, block->street, a);
    // "… GmbH & Co. KG ...": where a search hit's snippet was cut off.
    if (a.FirmenBez2.isEmpty() && endsWithExact(a.Firmenbez1, u" ..."))
        a.Firmenbez1.chop(4);
    if (a.FirmenBez2.isEmpty())
        a.Firmenbez1 = withoutTownSuffix(pieces, a.Firmenbez1, city.city);
    PersonName representative;
    // Under a mail's sign-off the signer is the contact; the managing director in its footer is none.
    const bool signedMail = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.greeting; });
    const int representing = contact >= 0 || signedMail ? -1 : firstRepresentative(pieces, representative);
    if (contact >= 0) {
        fillContact(pieces, contact, a);
    } else if (representing >= 0) {
        a.Anrede_AP1 = representative.anrede;
        a.Titel_AP1 = representative.titel;
        a.Ansprechpartner1 = representative.name;
        a.ZAnsprechpartner1 = pieces[std::size_t(representing)].line;
    }
    fillWebAddress(pieces, a);

    const CountryVerdict country = decideCountry(pieces, block->postcode, block->city);
    a.Land = country.code;
    a.ZLand = city.line;
    if (several)
        return Verdict::SeveralAddresses;
    if (country.outside)
        return Verdict::OutsideRegion;
    if (country.code.isEmpty())
        return Verdict::UnknownCountry;
    if ((company < 0 && contact < 0 && representing < 0) || (company >= 0 && namesPrivatePersons(pieces[std::size_t(company)].text)))
        return Verdict::NoName;
    return Verdict::Accepted;
}

}  // namespace kolvara::extended
