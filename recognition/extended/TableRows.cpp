#include "recognition/extended/TableRows.h"

#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace kolvara::extended {

namespace {

bool isCell(const Piece& p)
{
    return p.hint == Hint::None && p.softSeparator.isNull();
}

bool isSalutationCell(const Piece& p)
{
    return p.kind == PieceClass::Heading && isSalutationWord(p.text);
}

bool isTitleCell(const Piece& p)
{
    QStringView words[4];
    const int n = splitWords(p.text, words, 4);
    return p.kind == PieceClass::Text && n > 0 && std::all_of(words, words + n, [](QStringView w) {
        return equalsAny(w, titles());
    });
}

// One or two capitalised words of a name ("Sabine", "von Bergen", "Schulze-Hagen").
bool isNameCell(const Piece& p)
{
    if (p.kind != PieceClass::Text)
        return false;
    QStringView words[3];
    const int n = splitWords(p.text, words, 3);
    return n >= 1 && n <= 2 && std::all_of(words, words + n, isNameWord) && startsUpper(words[n - 1]);
}

// "Frau | Dr. | Eva | Lehmann", "Dipl.-Ing. | Sabine | Winkler", "Thomas | Fuchs": one contact.
void joinNameCells(Pieces& pieces, std::size_t rowStart)
{
    for (std::size_t j = rowStart; j < pieces.size(); ++j) {
        std::size_t k = j;
        QStringList parts;
        // A salutation stands as a label of the name after it.
        const bool salutation = k < pieces.size() && pieces[k].softSeparator.isNull() && isSalutationCell(pieces[k]);
        if (salutation)
            parts << pieces[k++].text;
        const bool title = k < pieces.size() && isCell(pieces[k]) && isTitleCell(pieces[k]);
        if (title)
            parts << pieces[k++].text;
        const std::size_t firstName = k;
        while (k < pieces.size() && k < firstName + 2 && isCell(pieces[k]) && isNameCell(pieces[k]))
            parts << pieces[k++].text;
        const int names = int(k - firstName);
        // "Hofmann | Johannes": the family name first, as address lists sort them.
        const qsizetype last = parts.size() - 1;
        if (names == 2 && isGivenName(parts[last]) && !isGivenName(parts[last - 1])) {
            // "Israelitische Religionsgesellschaft | Wolfgang | Krause": two capitalised words before
            // the given name are the firm's, and the name starts with the given name.
            if (!salutation && !title && indexOfChar(parts[last - 1], u' ') > 0 && startsUpper(parts[last - 1]))
                continue;
            parts.swapItemsAt(last, last - 1);
        }
        PersonName person;
        const bool introduced = salutation || title;
        if (names == 0 || (!introduced && names < 2) || !parsePersonName(parts.join(u' '), person) || !person.certain)
            continue;
        Piece& contact = pieces[j];
        contact.text = parts.join(u' ');
        contact.kind = PieceClass::Person;
        contact.nameLike = true;
        pieces.erase(pieces.begin() + std::ptrdiff_t(j + 1), pieces.begin() + std::ptrdiff_t(k));
        return;
    }
}

// "D", "A", "CH", "FL" alone in a cell.
void readCountryCodes(Pieces& pieces, std::size_t rowStart)
{
    static const QStringView codes[] = {u"D", u"A", u"CH", u"FL"};
    for (std::size_t j = rowStart; j < pieces.size(); ++j) {
        Piece& p = pieces[j];
        if (!isCell(p) || p.kind != PieceClass::Text)
            continue;
        for (QStringView code : codes)
            if (p.text == code) {
                p.kind = PieceClass::Country;
                p.country = code.toString();
            }
    }
}

bool isPostcodePiece(const Piece& p)
{
    return p.kind == PieceClass::PostcodeCity
        || (p.kind != PieceClass::Phone && p.text.size() >= 4 && p.text.size() <= 5 && hasDigit(p.text)
            && std::all_of(p.text.begin(), p.text.end(), [](QChar c) { return c.isDigit(); }));
}

// "18572 | Apothekerkammer | … | 8041 | Graz", "Klaus Wolf | 1831 | Travian Games GmbH | … | 80809
// München": a running or customer number before the postcode further on; the postcode
// follows its street.
void dropRowNumber(Pieces& pieces, std::size_t rowStart)
{
    for (std::size_t k = rowStart; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        const bool afterStreet = k > rowStart && pieces[k - 1].kind == PieceClass::Street;
        if (!isPostcodePiece(p) || p.kind != PieceClass::Text || afterStreet)
            continue;
        for (std::size_t j = k + 1; j < pieces.size(); ++j)
            if (isPostcodePiece(pieces[j])) {
                p.kind = PieceClass::Noise;
                break;
            }
    }
}

void secondNumberIsFax(Pieces& pieces, std::size_t rowStart)
{
    int numbers = 0;
    for (std::size_t j = rowStart; j < pieces.size(); ++j) {
        const Piece& p = pieces[j];
        if (p.hint != Hint::None && (p.kind == PieceClass::Fax || p.kind == PieceClass::Phone))
            return;
        numbers += p.kind == PieceClass::Phone ? 1 : 0;
    }
    if (numbers != 2)
        return;
    for (std::size_t j = pieces.size(); j-- > rowStart;)
        if (pieces[j].kind == PieceClass::Phone) {
            pieces[j].kind = PieceClass::Fax;
            return;
        }
}

// "Österreichischer Verband der allgemein beeideten … Dolmetscher" in a row's first cell: a
// long name with small words, no sentence; a row holds no sentences.
void firstCellIsName(Pieces& pieces, std::size_t rowStart)
{
    if (rowStart >= pieces.size())
        return;
    Piece& p = pieces[rowStart];
    const QChar last = p.text.isEmpty() ? QChar() : p.text.back();
    if (!isCell(p) || p.kind != PieceClass::Noise || p.greeting || !startsUpper(p.text) || letterCount(p.text) < 12
        || hasDigit(p.text) || last == u'.' || last == u'!' || last == u'?' || last == u':' || isHeadingText(p.text)
        || isNavigationText(p.text))
        return;
    p.kind = looksLikeCompany(p.text) ? PieceClass::Company : PieceClass::Text;
}

}  // namespace

void readTableRow(Pieces& pieces, std::size_t rowStart)
{
    firstCellIsName(pieces, rowStart);
    dropRowNumber(pieces, rowStart);
    joinNameCells(pieces, rowStart);
    readCountryCodes(pieces, rowStart);
    secondNumberIsFax(pieces, rowStart);
}

}  // namespace kolvara::extended
