#pragma once

// Postcode lines and street lines in their many written shapes.

#include <QString>
#include <QStringView>

namespace kolvara::extended {

struct PostcodeCity {
    QString postcode;  // 4 or 5 digits
    QString city;
    QString country;   // from a prefix: "D", "A", "CH", "FL", "?" for another country; else empty
};

// "12345 Stadt", "D-12345 Stadt", "CH-8001 Zürich", "A 1010 Wien"; false
// when the rest after the postcode is no plausible place name.
bool parsePostcodeCity(QStringView text, PostcodeCity& out);

// "32429 Minden oder per Mail an …", "10117 Berlin. Telefon: …": a postcode with
// its place at the start of a longer text. Returns where the place ends; 0 when
// the text starts with no postcode and place or holds nothing after them.
qsizetype parsePostcodeCityBeforeText(QStringView text, PostcodeCity& out);

// A place name: capitalised words, joined by the usual small words
// ("Frankfurt am Main", "Halle (Saale)"), no digits.
bool isPlaceName(QStringView text);

// "Bern 9", "Zürich 1": a Swiss place with the number of its post office.
bool isNumberedPlace(QStringView text);

// Where the floor at the end of the text begins ("… 3. OG", "… 2. Stock"), whose "OG" is no
// legal form; -1 without one.
qsizetype floorStart(QStringView text);

// A postcode alone: 4 or 5 digits, optionally with country prefix.
bool parsePostcode(QStringView text, PostcodeCity& out);

// The name of a country in any of the tables, with its code ("?" when foreign).
bool parseCountry(QStringView text, QString& code);

struct StreetShape {
    QString street;       // as written, blanks collapsed
    bool strong = false;  // the name carries a street word
};
// A street name followed by a house number ("Hauptstr. 5", "Am Markt 12 a",
// "Lindenallee 5-7", "Hauptstraße 5/2/3", "Kieselstr.3").
bool parseStreet(QStringView text, StreetShape& out);
// Whether the text is a street with its number at all, and whether its name carries a street word.
bool hasStreetShape(QStringView text);
bool hasStreetWord(QStringView text);

// A house number alone ("12", "12 a", "40-42/2/15", "3/Top 3.06.B").
bool isHouseNumber(QStringView text);

// "Postfach 12 34 56".
bool isPostBox(QStringView text);

}  // namespace kolvara::extended
