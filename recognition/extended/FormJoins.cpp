#include "recognition/extended/FormJoins.h"

#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"

#include <QStringList>

namespace kolvara::extended {

namespace {

bool isNamePart(Hint h)
{
    return h == Hint::Salutation || h == Hint::Title || h == Hint::FirstName || h == Hint::LastName;
}

// Salutation, title, first and last name in this order, wherever the form put them.
void joinName(Pieces& pieces)
{
    // "Vorname: Anna" above "Name: Schröder": the name under a given name is the family name.
    for (std::size_t j = 1; j < pieces.size(); ++j) {
        Piece& p = pieces[j];
        if (p.hint == Hint::Contact && pieces[j - 1].hint == Hint::FirstName && !p.text.contains(u' ')
            && startsUpper(p.text)) {
            p.hint = Hint::LastName;
            p.value = p.text;
        }
    }
    const Hint order[] = {Hint::Salutation, Hint::Title, Hint::FirstName, Hint::LastName};
    QString parts[4];
    int first = -1;
    bool named = false;
    for (int j = 0; j < int(pieces.size()); ++j) {
        const Piece& p = pieces[std::size_t(j)];
        if (!isNamePart(p.hint) || p.value.isEmpty())
            continue;
        for (int k = 0; k < 4; ++k)
            if (p.hint == order[k] && parts[k].isEmpty())
                parts[k] = p.value;
        named = named || p.hint == Hint::FirstName || p.hint == Hint::LastName;
        if (first < 0)
            first = j;
    }
    if (first < 0)
        return;
    QStringList words;
    for (const QString& part : parts)
        if (!part.isEmpty())
            words << part;
    // "Anrede: Frau", "Titel: Dr." and "Name: Eva Muster": salutation and title go with the whole name.
    const auto fullName = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.hint == Hint::Contact && p.kind == PieceClass::Person;
    });
    if (!named && fullName != pieces.end()) {
        fullName->text = words.join(u' ') + u' ' + fullName->text;
        std::erase_if(pieces, [](const Piece& p) { return isNamePart(p.hint); });
        return;
    }
    Piece person = pieces[std::size_t(first)];
    person.text = words.join(u' ');
    person.value.clear();
    person.kind = named ? PieceClass::Person : PieceClass::Noise;
    person.hint = named ? Hint::Contact : Hint::None;
    pieces[std::size_t(first)] = std::move(person);
    for (int j = int(pieces.size()) - 1; j > first; --j)
        if (isNamePart(pieces[std::size_t(j)].hint))
            pieces.erase(pieces.begin() + j);
}

// "Lidmanskygasse 15/Top" above "Nr.: 3": an Austrian door's word whose number the next field holds.
bool endsWithDoorWord(const Piece& p)
{
    const qsizetype slash = p.kind == PieceClass::Street ? lastIndexOfChar(p.text, u'/') : -1;
    // "Meraner Straße 3/III", "…/V": a door in Roman numerals is whole.
    return slash > 0 && slash + 3 < p.text.size() && p.text.back().isLower()
        && std::all_of(p.text.begin() + slash + 1, p.text.end(), [](QChar c) { return c.isLetter(); });
}

bool mayTakeNumber(const Piece& p)
{
    return endsWithDoorWord(p) || (p.hint == Hint::Street && p.kind != PieceClass::Street && p.kind != PieceClass::PostBox)
        || (p.hint == Hint::None
            && (p.kind == PieceClass::Text || p.kind == PieceClass::Company || p.kind == PieceClass::Person));
}

// "Wien Holding GmbH" after a customer number reads like a place, but is a firm.
bool mayBePlace(const Piece& p)
{
    // "Bern 9" in the cell after "3000" reads like a street until its postcode is seen.
    const bool numberedPlace = p.kind == PieceClass::Street && !p.strongStreet && isNumberedPlace(p.text);
    return p.kind == PieceClass::City
        || (p.hint == Hint::None && (p.kind == PieceClass::Text || p.kind == PieceClass::Company || numberedPlace)
            && (isPlaceName(p.text) || numberedPlace) && !hasLegalForm(p.text));
}

// "Amnesty International Österreich | 1160 | Wien": four digits in the cell before a place are its
// postcode, not the house number of the cell before them.
bool postcodeBeforePlace(const Pieces& pieces, std::size_t k)
{
    PostcodeCity code;
    return k + 1 < pieces.size() && pieces[k + 1].line == pieces[k].line && parsePostcode(pieces[k].text, code)
        && mayBePlace(pieces[k + 1]);
}

// "Straße: Lindenring" and "Nr.: 9", or the cells "Lindenring" and "9".
void joinStreetNumbers(Pieces& pieces)
{
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const Piece& number = pieces[k];
        const bool labelled = number.hint == Hint::HouseNumber;
        const bool phone = number.kind == PieceClass::Phone || number.kind == PieceClass::Fax;
        const bool cell = number.hint == Hint::None && !phone && number.line == pieces[k - 1].line
            && isHouseNumber(number.text) && !postcodeBeforePlace(pieces, k);
        // "Bahnhofstraße 6/3/Top" above "3.06.B": the door's number in the next field.
        const bool door = number.hint == Hint::None && !phone && endsWithDoorWord(pieces[k - 1]) && !number.text.isEmpty()
            && number.text.front().isDigit() && indexOfChar(number.text, u' ') < 0;
        if (door) {
            Piece& street = pieces[k - 1];
            street.text += u' ' + number.text;
            street.value = street.text;
            pieces.erase(pieces.begin() + std::ptrdiff_t(k));
            --k;
            continue;
        }
        if (!labelled && !cell)
            continue;
        for (std::size_t j = k; j-- > 0 && j + 3 >= k;) {
            Piece& street = pieces[j];
            if (!mayTakeNumber(street) || (!labelled && j + 1 != k))
                continue;
            StreetShape shape;
            if (!parseStreet(street.text + u' ' + (labelled ? number.value : number.text), shape))
                continue;
            // "Straße: Siegfried Marcus Straße" reads like a name until its number follows; in a
            // row the cells "Alt-Moabit" and "95" before the postcode are street and number.
            PostcodeCity code;
            const bool beforePostcode = k + 1 < pieces.size() && pieces[k + 1].line == number.line
                && (pieces[k + 1].kind == PieceClass::PostcodeCity || pieces[k + 1].kind == PieceClass::Postcode
                    || parsePostcode(pieces[k + 1].text, code));
            if (((!labelled && !beforePostcode) || street.kind == PieceClass::Person) && !shape.strong)
                continue;
            street.kind = PieceClass::Street;
            street.hint = Hint::Street;
            street.value = shape.street;
            street.strongStreet = true;
            pieces.erase(pieces.begin() + std::ptrdiff_t(k));
            --k;
            break;
        }
    }
}

bool isStreetLike(const Piece& p)
{
    return p.kind == PieceClass::Street || p.kind == PieceClass::PostBox;
}

// "10117" and "Berlin" in cells or lines of their own.
void joinPostcodePlaces(Pieces& pieces)
{
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& code = pieces[k];
        const bool bare = code.hint == Hint::None && code.kind != PieceClass::PostcodeCity && code.kind != PieceClass::Noise;
        if (!(bare || code.kind == PieceClass::Postcode))
            continue;
        PostcodeCity pc;
        if (!parsePostcode(code.kind == PieceClass::Postcode ? code.value : code.text, pc))
            continue;
        // "Wien" above "1010", as mail programs list the fields of an address.
        const bool placeAbove = k > 0 && mayBePlace(pieces[k - 1]) && pieces[k - 1].line + 1 == code.line
            && !(k + 1 < pieces.size() && mayBePlace(pieces[k + 1])) && k > 1 && isStreetLike(pieces[k - 2]);
        const std::size_t placeAt = placeAbove ? k - 1 : k + 1;
        if (placeAt >= pieces.size())
            continue;
        const Piece& place = pieces[placeAt];
        if (!mayBePlace(place) || (!placeAbove && place.line > code.line + 1))
            continue;
        code.kind = PieceClass::PostcodeCity;
        code.value = pc.postcode;
        code.country = pc.country;
        code.city = place.kind == PieceClass::City ? place.city : collapseBlanks(place.text);
        code.text = code.value + u' ' + code.city;
        pieces.erase(pieces.begin() + std::ptrdiff_t(placeAt));
        if (placeAbove)
            --k;
    }
}

}  // namespace

void joinSplitFields(Pieces& pieces)
{
    // Labels standing alone have given their meaning to the pieces after them.
    std::erase_if(pieces, [](const Piece& p) { return p.kind == PieceClass::Heading; });
    joinName(pieces);
    joinStreetNumbers(pieces);
    joinPostcodePlaces(pieces);
}

}  // namespace kolvara::extended
