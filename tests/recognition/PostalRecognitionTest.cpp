#include "tests/recognition/Lines.h"
#include "recognition/PostalRecognition.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kolvara;

// The postcode needs five digits, so "8001" fails. The town must be one word with at least three
// ASCII letters: "Köln" has three, "Bör" and "Au" only two. At most three letters may stand in
// front. A dash in the town stays only when a country is given, and "D12345" keeps its letter in
// plz as well as giving Land.
TEST(PostcodeLine, SingleLines)
{
    struct Case { QString line; bool accepted; QString land, plz, ort; };
    const Case cases[] = {
        {"D-70173 Stuttgart", true, "D", "70173", "Stuttgart"},
        {"70173 Stuttgart", true, "", "70173", "Stuttgart"},
        {"DE-70173 Stuttgart-Mitte", true, "DE", "70173", "Stuttgart-Mitte"},
        {"70173 Stuttgart-Mitte", true, "", "70173", "Stuttgart Mitte"},
        {"D12345 Berlin", true, "D", "D12345", "Berlin"},
        {"F-75008 Paris", true, "F", "75008", "Paris"},
        {"12 345 Berlin", true, "1", "12 345", "Berlin"},  // all digits count, wherever they stand
        {"CH-8001 Zürich", false, "", "", ""},
        {"12345 Berlin 1", false, "", "", ""},
        {"12345 Au", false, "", "", ""},
        {"12345 Köln", true, "", "12345", "Köln"},
        {"12345 Bör", false, "", "", ""},      // ö does not count as a letter
        {"Germany 12345 Berlin", false, "", "", ""},  // more than 3 letters in front
        {"DEU-10115 Berlin", true, "DEU", "10115", "Berlin"},  // 3 letters are a country
        {"DEUT-10115 Berlin", false, "", "", ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recognisePostcodeLine(linesOf({"Firma", c.line}), adresse);
        EXPECT_EQ(adresse.ZOrt, c.accepted ? 1 : 0) << c.line.toStdString();
        EXPECT_EQ(adresse.Land, c.land) << c.line.toStdString();
        EXPECT_EQ(adresse.plz, c.plz) << c.line.toStdString();
        EXPECT_EQ(adresse.Ort, c.ort) << c.line.toStdString();
        // Zplz and ZLand equal ZOrt whether or not the line was accepted.
        EXPECT_EQ(adresse.Zplz, adresse.ZOrt);
        EXPECT_EQ(adresse.ZLand, adresse.ZOrt);
    }
}

// The last accepted line wins, and a fax line with a town is accepted. Lines that end the scan
// before "10115 Berlin" is reached are a telephone line, an empty line, and a postcode split from
// its town.
TEST(PostcodeLine, ScanEndsAndLastAcceptedLineWins)
{
    struct Case { QStringList lines; int zOrt; QString ort; };
    const Case cases[] = {
        {{"Firma", "70173 Stuttgart", "x", "Fax 12345 Zentrale"}, 3, "Zentrale"},
        {{"Firma", "70173 Stuttgart", "Tel. 12345", "10115 Berlin"}, 1, "Stuttgart"},
        {{"Firma", "70173", "Stuttgart", "10115 Berlin"}, 0, ""},
        {{"70173 Stuttgart", "Firma"}, 0, "Stuttgart"},  // line 0 is found, index 0
        {{"Firma", "", "10115 Berlin"}, 0, ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recognisePostcodeLine(linesOf(c.lines), adresse);
        EXPECT_EQ(adresse.ZOrt, c.zOrt) << c.lines.join('|').toStdString();
        EXPECT_EQ(adresse.Ort, c.ort) << c.lines.join('|').toStdString();
    }
}

TEST(StreetRecognition, Lines)
{
    struct Case { QString line; QString strasse; };
    const Case cases[] = {
        {"Hauptstraße 5", "Hauptstraße 5"},
        {"Industriestr. 12-14", "Industriestr. 12-14"},
        {"  Am Markt 12 a ", "Am Markt 12a"},
        {"Zum Alten Hof 12 a", "Zum Alten Hof 12a"},
        {"Lindenallee 5", "Lindenallee 5"},
        {"Postfach 1234", "Postfach 1234"},
        {"Lindenallee 5-7", ""},
        {"Marktplatz", "Marktplatz"},
        {"Im Gewerbepark 3 Haus 12", "Im Gewerbepark 3 Haus 12"},
        {"Am Kurpark Nord", ""},
        {"Au 7", ""},
        {"E-Mail: info@beispiel.de", ""},
        {"Telefax 0711 123456", ""},
        {"Adresse Lindenallee 5", "Lindenallee 5"},
        {"Lange Straße der Einheit 5-7", "Lange Straße der Einheit 5-7"},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recogniseStreet(linesOf({"Firma", c.line, "70173 Stuttgart"}), 1, adresse);
        EXPECT_EQ(adresse.Strasse, c.strasse) << c.line.toStdString();
        EXPECT_EQ(adresse.ZStrasse, c.strasse.isEmpty() ? 0 : 1) << c.line.toStdString();
    }
}

// Unlike splitContactText, Anrede and Titel keep their trailing space. A lone salutation goes to
// the name. A title right after a salutation with nothing following stays in the name. A
// salutation in lower case makes no contact line.
TEST(ContactLineParse, Lines)
{
    struct Case { QString line; bool contact; QString anrede, titel, name; };
    const Case cases[] = {
        {"Herr Dr. Hans Beispiel", true, "Herr ", "Dr. ", "Hans Beispiel"},
        {"Frau Erika Beispiel", true, "Frau ", "", "Erika Beispiel"},
        {"Prof. Hans Beispiel", true, "", "Prof. ", "Hans Beispiel"},
        {"Herrmann Bau GmbH", true, "Herrmann ", "", "Bau GmbH"},
        {"herr hans beispiel", false, "", "", ""},
        {"Herr", true, "", "", "Herr"},
        {"Frau Dr.", true, "Frau ", "", "Dr."},
        {"Musterfirma GmbH", false, "", "", ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        EXPECT_EQ(parseContactLine(linesOf({"Firma", c.line}), 1, adresse), c.contact) << c.line.toStdString();
        EXPECT_EQ(adresse.Anrede_AP1, c.anrede) << c.line.toStdString();
        EXPECT_EQ(adresse.Titel_AP1, c.titel) << c.line.toStdString();
        EXPECT_EQ(adresse.Ansprechpartner1, c.name) << c.line.toStdString();
        EXPECT_EQ(adresse.ZAnsprechpartner1, c.contact ? 1 : 0) << c.line.toStdString();
    }
}
