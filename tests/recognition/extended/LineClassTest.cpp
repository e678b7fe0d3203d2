/*
 * Tests splitIntoPieces, which turns a LineList built from UTF-8 text into Pieces that each carry
 * a kind, a value, a city, a country, their text and some flags. A parameterized suite feeds in
 * single lines and checks that each one becomes exactly one piece of the expected class, with the
 * normalized value, city and country. Further tests check how separators cut one line into several
 * pieces, when quoted mail replies are kept or dropped, and how a label alone on its line gives
 * meaning to the line below it.
 */
#include "tests/QtPrinters.h"
#include "recognition/extended/Segmenter.h"

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::extended;

namespace {

// Indexed by the enum's integer value, so the names must stay in the same order as the PieceClass
// enumerators, and a new class needs its name at the matching position. Comparing these strings
// makes failure output show readable class names instead of numbers.
const char* className(PieceClass kind)
{
    static const char* names[] = {"Noise",  "Heading", "PostcodeCity", "Postcode", "City",   "Street",
                                  "PostBox", "Phone",  "Fax",          "Mobile",   "Email",  "Web",
                                  "Country", "Person", "Role",         "Company",  "Text"};
    return names[int(kind)];
}

// Expected result for one line. An empty value means the value is not checked at all. City and
// country are always compared, so leaving them empty requires the piece to have an empty city and
// country.
struct LineCase {
    const char* line;
    PieceClass kind;
    const char* value = "";    // number, address, postcode or street
    const char* city = "";
    const char* country = "";
};

class LineClass : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineClass, OneLineIsOnePieceOfItsClass)
{
    const LineCase& c = GetParam();
    const Pieces pieces = splitIntoPieces(LineList(QString::fromUtf8(c.line)));
    // ASSERT stops the test when the count is wrong, so front() below is only reached when exactly
    // one piece exists.
    ASSERT_EQ(pieces.size(), 1u) << c.line;
    const Piece& p = pieces.front();
    EXPECT_STREQ(className(p.kind), className(c.kind)) << c.line;
    // Cases such as Person or Noise leave value empty, so whatever value the segmenter stores for
    // them goes unchecked.
    if (*c.value) {
        EXPECT_EQ(p.value, QString::fromUtf8(c.value)) << c.line;
    }
    EXPECT_EQ(p.city, QString::fromUtf8(c.city)) << c.line;
    EXPECT_EQ(p.country, QString::fromUtf8(c.country)) << c.line;
}

using K = PieceClass;

// The country prefix is split off and mapped to a code, and the postcode keeps only its digits.
// For example, "A-8010 Graz (Süd)" gives value "8010", city "Graz" and country "A", and "DE 10115
// Berlin" maps to "D". Unlisted prefixes give "?", as with "F-75008 Paris". A trailing parenthesis
// is dropped for "Bonn (Zentrum)" but kept for "Halle (Saale)". An en dash after the prefix is
// accepted like a hyphen.
INSTANTIATE_TEST_SUITE_P(Postcodes, LineClass, ::testing::Values(
    LineCase{"70173 Stuttgart", K::PostcodeCity, "70173", "Stuttgart"},
    LineCase{"D-70173 Stuttgart-Mitte", K::PostcodeCity, "70173", "Stuttgart-Mitte", "D"},
    LineCase{"DE 10115 Berlin", K::PostcodeCity, "10115", "Berlin", "D"},
    LineCase{"60311 Frankfurt am Main", K::PostcodeCity, "60311", "Frankfurt am Main"},
    LineCase{"06108 Halle (Saale)", K::PostcodeCity, "06108", "Halle (Saale)"},
    LineCase{"53127 Bonn (Zentrum)", K::PostcodeCity, "53127", "Bonn"},
    LineCase{"10117 Berlin (Mitte)", K::PostcodeCity, "10117", "Berlin"},
    LineCase{"A-8010 Graz (Süd)", K::PostcodeCity, "8010", "Graz", "A"},
    LineCase{"A-1010 Wien", K::PostcodeCity, "1010", "Wien", "A"},
    LineCase{"CH–8001 Zürich", K::PostcodeCity, "8001", "Zürich", "CH"},
    LineCase{"FL-9490 Vaduz", K::PostcodeCity, "9490", "Vaduz", "FL"},
    LineCase{"8001 Zürich", K::PostcodeCity, "8001", "Zürich"},
    LineCase{"F-75008 Paris", K::PostcodeCity, "75008", "Paris", "?"},
    LineCase{"PLZ/Ort: 12345 Neustadt a.d. Weinstraße", K::PostcodeCity, "12345", "Neustadt a.d. Weinstraße"},
    LineCase{"PLZ: 12345", K::Postcode, "12345"},
    LineCase{"Ort: Bad Homburg", K::City, "", "Bad Homburg"},
    // Not a postcode with its place: six digits, a Dutch postcode, a sentence.
    LineCase{"123456 Berlin", K::Text},
    LineCase{"1234 AB Amsterdam", K::Text}));

// A street's value is the line itself, with only a leading "Adresse:" label removed. Number
// ranges, letter suffixes, floors, stairs and doors after the number stay part of the street.
INSTANTIATE_TEST_SUITE_P(Streets, LineClass, ::testing::Values(
    LineCase{"Hauptstraße 5", K::Street, "Hauptstraße 5"},
    LineCase{"Industriestr. 12-14", K::Street, "Industriestr. 12-14"},
    LineCase{"Am Markt 12 a", K::Street, "Am Markt 12 a"},
    LineCase{"Kieselstr.3", K::Street, "Kieselstr.3"},
    LineCase{"Lindenallee 5 - 7", K::Street, "Lindenallee 5 - 7"},
    LineCase{"Kinderheimgasse 24/2/13", K::Street, "Kinderheimgasse 24/2/13"},
    LineCase{"Straße des 17. Juni 100", K::Street, "Straße des 17. Juni 100"},
    LineCase{"Auf dem Lehn 49b", K::Street, "Auf dem Lehn 49b"},
    LineCase{"Adresse: Kursiefen 39a", K::Street, "Kursiefen 39a"},
    // A floor behind the number ("OG" is no legal form there), letter ranges, stair and door.
    LineCase{"Lindengasse 1 / 3. OG", K::Street, "Lindengasse 1 / 3. OG"},
    LineCase{"Lützowgasse 12-14/3. OG", K::Street, "Lützowgasse 12-14/3. OG"},
    LineCase{"Müllerstraße 7 / 2. Stock", K::Street, "Müllerstraße 7 / 2. Stock"},
    LineCase{"Preußenstraße 14 a – c", K::Street, "Preußenstraße 14 a – c"},
    LineCase{"Seeweg 14a-c", K::Street, "Seeweg 14a-c"},
    LineCase{"Schulweg 5 – 7/2/19", K::Street, "Schulweg 5 – 7/2/19"},
    LineCase{"Guglgasse 7-9 / Stiege A / 2. Stock", K::Street, "Guglgasse 7-9 / Stiege A / 2. Stock"},
    LineCase{"Postfach 12 34 56", K::PostBox, "Postfach 12 34 56"}));

// Labels and spaces are removed from the value, but "/", "-", "+" and "(0)" are kept. For example,
// "Tel.: 0711 / 123 45-6" becomes "0711/12345-6". A one-letter label picks the class: "F" gives a
// fax and "M" a mobile, while "T", "P", the phone symbol or no label at all give a phone.
INSTANTIATE_TEST_SUITE_P(Numbers, LineClass, ::testing::Values(
    LineCase{"Tel.: 0711 / 123 45-6", K::Phone, "0711/12345-6"},
    LineCase{"Telefon +49 (0)711 123456", K::Phone, "+49(0)711123456"},
    LineCase{"T 0711 123456", K::Phone, "0711123456"},
    LineCase{"☎ 030 1234567", K::Phone, "0301234567"},
    LineCase{"+41 44 123 45 67", K::Phone, "+41441234567"},
    LineCase{"05760 - 3428841", K::Phone, "05760-3428841"},
    LineCase{"373 30 30", K::Phone, "3733030"},
    LineCase{"P: 07232/36540", K::Phone, "07232/36540"},
    LineCase{"Telefax: 0711 123457", K::Fax, "0711123457"},
    LineCase{"F +49 4815 7202050", K::Fax, "+4948157202050"},
    LineCase{"Mobil: 0171 1234567", K::Mobile, "01711234567"},
    LineCase{"M 0171 1234567", K::Mobile, "01711234567"}));

INSTANTIATE_TEST_SUITE_P(Addresses, LineClass, ::testing::Values(
    LineCase{"E-Mail: info[at]firma.de", K::Email, "info@firma.de"},
    LineCase{"anna.schmidt (at) firma (dot) de", K::Email, "anna.schmidt@firma.de"},
    LineCase{"E: mailto:a.b@firma-bau.de", K::Email, "a.b@firma-bau.de"},
    LineCase{"INFO@FIRMA.DE", K::Email, "INFO@FIRMA.DE"},
    LineCase{"www.firma.de", K::Web, "www.firma.de"},
    LineCase{"www.4sigma.de", K::Web, "www.4sigma.de"},
    LineCase{"Website: firma.at", K::Web, "firma.at"},
    LineCase{"Internet: https://www.firma.de/kontakt/", K::Web, "www.firma.de/kontakt"},
    LineCase{"http://firma.com", K::Web, "firma.com"}));

// A bare two-word name such as "Jella Klein" stays Text, but the same name after
// "Ansprechpartner:" is a Person. "Muster-Shop.de" counts as a Company while "muster-shop.de"
// counts as Web, so letter case decides here. Country lines store only the country code, and
// "United Kingdom" is expected to give "?".
INSTANTIATE_TEST_SUITE_P(PeopleAndFirms, LineClass, ::testing::Values(
    LineCase{"Herr Dr. Hans Beispiel", K::Person},
    LineCase{"Frau Erika Muster-Lindner", K::Person},
    LineCase{"Prof. Dr. Anna von Beispiel", K::Person},
    LineCase{"Katharina Schmidt", K::Person},
    LineCase{"Ansprechpartner: Jella Klein", K::Person},
    LineCase{"Jella Klein", K::Text},
    LineCase{"Leiterin Einkauf", K::Role},
    LineCase{"Geschäftsführer", K::Role},
    LineCase{"Vertriebsleiterin", K::Role},
    LineCase{"Key Account Manager", K::Role},
    LineCase{"Müller Bau GmbH & Co. KG", K::Company},
    LineCase{"Herrmann Bau GmbH", K::Company},
    LineCase{"Bäckerei Schulze", K::Company},
    LineCase{"Katholisches Datenschutzzentrum", K::Company},
    LineCase{"Berufsschule für Uhrmacher", K::Text},
    LineCase{"Hartz, Esser und Lindenberg", K::Company},
    LineCase{"Muster-Shop.de", K::Company},
    LineCase{"muster-shop.de", K::Web, "muster-shop.de"},
    LineCase{"Österreich", K::Country, "", "", "A"},
    LineCase{"SCHWEIZ", K::Country, "", "", "CH"},
    LineCase{"Land: Deutschland", K::Country, "", "", "D"},
    LineCase{"United Kingdom", K::Country, "", "", "?"}));

// Noise covers greetings, opening hours, ratings, distances, register, tax and bank data,
// breadcrumbs and plain sentences. It also covers labeled lines whose value is no number, as in
// "Telefon: siehe unten", or names an executive.
INSTANTIATE_TEST_SUITE_P(Noise, LineClass, ::testing::Values(
    LineCase{"Mit freundlichen Grüßen", K::Noise},
    LineCase{"MfG", K::Noise},
    LineCase{"Öffnungszeiten: Mo-Fr 8:00-18:00 Uhr", K::Noise},
    LineCase{"Mo.-Fr. 9-17 Uhr", K::Noise},
    LineCase{"4,6 ★★★★☆ (123)", K::Noise},
    LineCase{"12 Bewertungen", K::Noise},
    // Four digits and a noun are no postcode and place when the noun counts reviews.
    LineCase{"1639 Bewertungen", K::Noise},
    LineCase{"3,4 km", K::Noise},
    LineCase{"Amtsgericht Stuttgart HRB 12345", K::Noise},
    LineCase{"USt-IdNr.: DE123456789", K::Noise},
    LineCase{"IBAN: DE12 5001 0517 0648 4898 90", K::Noise},
    LineCase{"Route", K::Noise},
    LineCase{"Datenschutz", K::Noise},
    LineCase{"Datenschutzerklärung", K::Noise},
    // (A line of only a law's reference, "Angaben gemäß § 5 TMG", is left out altogether.)
    LineCase{"Angaben gemäß TMG", K::Noise},
    LineCase{"Telefon: siehe unten", K::Noise},
    LineCase{"Geschäftsführer: Hans Müller", K::Noise},
    LineCase{"Wir liefern in ganz Berlin und Umgebung.", K::Noise},
    LineCase{"Firmen A–Z › Berlin › Bäckereien", K::Noise},
    LineCase{"Startseite › Suche", K::Noise}));

// Middle dots, commas, dashes, pipes, runs of spaces, tabs and spaced slashes cut one line into
// fields. Hyphenated street names, a spaced dash inside a phone number ("05760 - 3428841"),
// "Verden / Aller" and a comma list of partner names each stay one piece.
TEST(Segmenter, SeparatorsCutFieldsButNotNamesOrNumbers)
{
    struct Case {
        const char* line;
        std::vector<PieceClass> kinds;
    } cases[] = {
        {"Müller GmbH · Hauptstr. 5 · 12345 Stadt", {K::Company, K::Street, K::PostcodeCity}},
        {"Adresse: Telegrafenstr. 35, 00035 West Sofie, Deutschland", {K::Street, K::PostcodeCity, K::Country}},
        {"Suthe OHG – Golo-Mann-Str. 936 – 27475 Striederscheid", {K::Company, K::Street, K::PostcodeCity}},
        {"Maria-Dresen-Str.105 - 32205 Bad Hussein", {K::Street, K::PostcodeCity}},
        {"Tel. 0711 123456 Fax 0711 123457", {K::Phone, K::Fax}},
        {"Fon: 0049 4344 2791138 | info@suthe.info", {K::Phone, K::Email}},
        {"Paracelsusstr. 45c           Mobil 0170 37743313", {K::Street, K::Mobile}},
        {"Hauptstr. 5\tTelefon: 0711 1234567", {K::Street, K::Phone}},
        {"Röttger, Wilts und Kustermann", {K::Company}},
        {"Tel 05760 - 3428841", {K::Phone}},
        {"Tel 0711 - 123456 – Fax 0711 - 123457", {K::Phone, K::Fax}},
        {"Hauptstraße 5 / 10117 Berlin / Deutschland / Tel. 030 123456", {K::Street, K::PostcodeCity, K::Country, K::Phone}},
        {"27283 Verden / Aller", {K::PostcodeCity}},
        {"„Muster. Die Bauhütte“ e.V. · Hauptstraße 5 · 10117 Berlin", {K::Company, K::Street, K::PostcodeCity}},
    };
    // Kinds are compared as whole vectors of names, so a wrong split and a wrong class both fail,
    // and the message shows both sequences.
    for (const Case& c : cases) {
        const Pieces pieces = splitIntoPieces(LineList(QString::fromUtf8(c.line)));
        std::vector<std::string> got, want;
        for (const Piece& p : pieces)
            got.emplace_back(className(p.kind));
        for (PieceClass k : c.kinds)
            want.emplace_back(className(k));
        EXPECT_EQ(got, want) << c.line;
    }
}

// A reply header ("Am … schrieb …:" or "-----Ursprüngliche Nachricht-----") separates the reply
// from the quoted mail. If the text above the header yields an address, the quoted part is
// dropped. Otherwise the text above is dropped and the quoted part is read. In every case the
// header's own lines, such as "Von:" and "Betreff:", yield no pieces.
TEST(Segmenter, QuotedReplyIsReadOnlyWhereTheTextAboveHoldsNoAddress)
{
    struct Case {
        const char* text;
        std::vector<const char*> pieces;
    } cases[] = {
        // The reply carries its own address: the quoted mail below it is left out, tags too.
        {"<b>Müller GmbH</b>\nMüllerweg 3, 12345 Stadt\nAm 1.2.2026 schrieb Hans Meier:\n> Alte GmbH\n> Altweg 1\n"
         "> 54321 Altstadt\n",
         {"Müller GmbH", "Müllerweg 3", "12345 Stadt"}},
        // A short answer signed with a first name: the address is in the quoted mail, the answer is left out.
        {"Danke, passt so!\nGruß\nTim\n\nAm 1.2.2026 um 9:12 schrieb Hans Meier <meier@alte.de>:\n> Hallo Tim,\n"
         "> Alte GmbH\n> Altweg 1\n> 54321 Altstadt\n",
         {"Hallo Tim", "Alte GmbH", "Altweg 1", "54321 Altstadt"}},
        {"Danke, passt so!\nGruß\nTim\n\n-----Ursprüngliche Nachricht-----\nVon: Hans Meier\nBetreff: Termin\n\n"
         "Alte GmbH, Altweg 1, 54321 Altstadt\n",
         {"Alte GmbH", "Altweg 1", "54321 Altstadt"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        // The piece text is compared rather than the class, so this checks which lines survive and
        // how they are trimmed. The text has the "> " prefix, the HTML tags and trailing commas
        // removed, as when "> Hallo Tim," becomes "Hallo Tim".
        for (const Piece& p : splitIntoPieces(LineList(QString::fromUtf8(c.text))))
            got.push_back(p.text.toStdString());
        EXPECT_EQ(got, std::vector<std::string>(c.pieces.begin(), c.pieces.end())) << c.text;
    }
}

// With no reply header, the quoted lines are kept with "> " stripped, and the "Neue Anschrift:"
// line still yields the first of the three pieces.
TEST(Segmenter, QuotedLinesWithoutReplyHeaderAreAnAddressPassedOn)
{
    const Pieces pieces = splitIntoPieces(LineList(QString::fromUtf8("Neue Anschrift:\n> Alte GmbH\n> Altweg 1\n")));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "Alte GmbH");
    EXPECT_EQ(pieces[2].kind, PieceClass::Street);
}

TEST(Segmenter, LabelOnItsOwnLineNamesTheNextLine)
{
    // The labels are consumed: only their values stay, with the meaning the labels gave them.
    const Pieces pieces = splitIntoPieces(LineList(QString::fromUtf8(
        "Vertreten durch:\nHans Müller\nTelefon:\n0711 123456\nAnsprechpartner:\nJella Klein\nFax\n0711 123457\n")));
    // Eight lines give four pieces, because each label line is absorbed into the line after it.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].kind, PieceClass::Noise);
    // "Vertreten durch:" turns the following name into Noise that carries the executive flag
    // rather than into a Person.
    EXPECT_TRUE(pieces[0].executive);
    EXPECT_EQ(pieces[1].kind, PieceClass::Phone);
    EXPECT_EQ(pieces[1].value, "0711123456");
    EXPECT_EQ(pieces[2].kind, PieceClass::Person);
    // "Ansprechpartner:" both makes the next line a Person and marks it with the Contact hint.
    EXPECT_EQ(pieces[2].hint, Hint::Contact);
    EXPECT_EQ(pieces[3].kind, PieceClass::Fax) << "a number under a lone \"Fax\" is the fax";
}

}  // namespace
