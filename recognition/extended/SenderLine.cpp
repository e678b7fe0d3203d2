#include "recognition/extended/SenderLine.h"

namespace kolvara::extended {

namespace {

bool isStreetOrBox(const Piece& p)
{
    return p.kind == PieceClass::Street || p.kind == PieceClass::PostBox;
}

bool isPlainName(const Piece& p)
{
    return p.hint == Hint::None && (p.kind == PieceClass::Company || p.kind == PieceClass::Text);
}

// Firm, street and postcode with place, nothing else, on the line of the piece at `postcode`.
// Returns the index of the line's first piece, or -1.
int senderLineStart(const Pieces& pieces, int postcode)
{
    const int line = pieces[std::size_t(postcode)].line;
    if (postcode < 2 || (postcode + 1 < int(pieces.size()) && pieces[std::size_t(postcode + 1)].line == line))
        return -1;
    const Piece& street = pieces[std::size_t(postcode - 1)];
    if (street.line != line || !isStreetOrBox(street))
        return -1;
    int first = postcode - 1;
    while (first > 0 && pieces[std::size_t(first - 1)].line == line) {
        if (!isPlainName(pieces[std::size_t(first - 1)]))
            return -1;
        --first;
    }
    return first < postcode - 1 ? first : -1;
}

// A further address below, written as a block: a street on a line above its postcode with its
// place, which begins its line (a list of one-line addresses is no sender over a recipient).
bool addressBelow(const Pieces& pieces, int from)
{
    for (int k = from + 1; k < int(pieces.size()); ++k) {
        const Piece& p = pieces[std::size_t(k)];
        if (p.kind != PieceClass::PostcodeCity || pieces[std::size_t(k - 1)].line == p.line)
            continue;
        for (int j = from + 1; j < k; ++j)
            if (isStreetOrBox(pieces[std::size_t(j)]) && pieces[std::size_t(j)].line < p.line)
                return true;
    }
    return false;
}

}  // namespace

void setSenderLineApart(Pieces& pieces)
{
    int postcode = 0;
    while (postcode < int(pieces.size()) && pieces[std::size_t(postcode)].kind != PieceClass::PostcodeCity)
        ++postcode;
    if (postcode == int(pieces.size()))
        return;
    const int first = senderLineStart(pieces, postcode);
    if (first < 0 || !addressBelow(pieces, postcode))
        return;
    pieces.erase(pieces.begin() + first, pieces.begin() + postcode + 1);
}

}  // namespace kolvara::extended
