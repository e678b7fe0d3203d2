#pragma once

#include "recognition/extended/Vocabulary.h"

#include <QString>

#include <vector>

namespace kolvara::extended {

// What one piece of a line is.
enum class PieceClass : unsigned char {
    Noise,         // greetings, hours, ratings, register and bank lines, navigation
    Heading,       // a label standing alone ("Anschrift:"); its hint goes to the next piece
    PostcodeCity,  // "D-12345 Stadt", "8001 Zürich"
    Postcode,      // a postcode on its own after a label
    City,          // a city on its own after a label
    Street,
    PostBox,
    Phone,
    Fax,
    Mobile,
    Email,
    Web,
    Country,
    Person,
    Role,
    Company,
    Text,
};

// A line, or the part of a line between separators, with what was found in it.
struct Piece {
    QString text;  // the value: label cut off, blanks collapsed
    int line = 0;
    int column = 0;  // order of the piece within its line
    Hint hint = Hint::None;
    PieceClass kind = PieceClass::Text;
    // The comma or dash that joined it to the piece before it, so plain
    // neighbours may be one text again; null after other separators.
    QChar softSeparator;
    // Under a heading such as "Vertreten durch:": a name here is no contact.
    bool executive = false;
    // A street whose name carries a street word; others count only beside a postcode.
    bool strongStreet = false;
    // Two or three capitalised words that may be a name.
    bool nameLike = false;
    // A line that continues a company name ("Niederlassung Süd").
    bool continuation = false;
    // A greeting or sign-off ("Viele Grüße"): a name below it is the sender.
    bool greeting = false;
    // Cut from the piece before it by " | ".
    bool afterBar = false;
    QString value;    // normalised number, e-mail or web address; postcode; street
    QString city;     // with a postcode
    QString country;  // "D", "A", "CH", "FL"; "?" for a country outside them; empty when unknown
};

using Pieces = std::vector<Piece>;

}  // namespace kolvara::extended
