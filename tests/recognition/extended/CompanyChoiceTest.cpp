/*
 * Checks which line recogniseExtended stores as the firm's name. Parameterised rows give a capture
 * and the expected Firmenbez1, FirmenBez2 and FirmenBez3, and each capture must be accepted before
 * its name fields are compared. A separate test feeds a 5000-character line to show that a line of
 * that length is never taken as a name, so the capture is refused with NoName even though a street
 * and postcode follow it.
 */
#include "tests/QtPrinters.h"
#include "recognition/extended/ExtendedRecognition.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

// shape only labels the row. firm2 and firm3 default to empty, so a row naming one line also
// requires the second and third name fields to stay empty.
struct CompanyCase {
    const char* shape;
    const char* text;
    const char* firm;
    const char* firm2 = "";
    const char* firm3 = "";
};

class CompanyChoice : public ::testing::TestWithParam<CompanyCase> {};

// The line above or around the address that names the firm, and nothing that
// only stands near it.
TEST_P(CompanyChoice, NamesTheFirm)
{
    const CompanyCase& c = GetParam();
    TAdresse a;
    // The name comparisons run only after the capture is accepted; otherwise the row stops here
    // and prints its text.
    ASSERT_EQ(recogniseExtended(LineList(QString::fromUtf8(c.text)), a), extended::Verdict::Accepted) << c.text;
    EXPECT_EQ(a.Firmenbez1, QString::fromUtf8(c.firm)) << c.text;
    EXPECT_EQ(a.FirmenBez2, QString::fromUtf8(c.firm2)) << c.text;
    EXPECT_EQ(a.FirmenBez3, QString::fromUtf8(c.firm3)) << c.text;
}

// The rows cover heading, banner, greeting and category lines above the firm, and a leading list
// number that is stripped. They also cover names with a dash, a comma or many words kept whole,
// department lines that become the second and third name, and a firm named below its address.
INSTANTIATE_TEST_SUITE_P(Shapes, CompanyChoice, ::testing::Values(
    CompanyCase{"heading",
                "Impressum\nAngaben gemäß § 5 TMG\nKontakt & Anfahrt\nBrauerei Lindenhof\nLindenweg 4\n"
                "94032 Passau\nTelefon: 0851 123456\n",
                "Brauerei Lindenhof"},
    CompanyCase{"cookie banner",
                "Alle akzeptieren   Einstellungen\nWir verwenden Cookies.\nStadtbibliothek Kranzberg\n"
                "Bahnhofstraße 20\n85402 Kranzberg\n",
                "Stadtbibliothek Kranzberg"},
    CompanyCase{"greeting",
                "Hallo,\n\nhier die Anschrift:\n\nOrtner Sanitär GmbH\nGrabenweg 7\n6020 Innsbruck\n",
                "Ortner Sanitär GmbH"},
    CompanyCase{"category",
                "Sanitärinstallation\nHeizung Kessler\nAm Anger 3, 99084 Erfurt\n0361 445566\n",
                "Heizung Kessler"},
    CompanyCase{"place card category",
                "Gasthaus Zur Post\n4,5 ★★★★☆ (87 Rezensionen)\nRestaurant in Wels\nStadtplatz 12, 4600 Wels\n",
                "Gasthaus Zur Post"},
    CompanyCase{"list number",
                "11. Musterkasse AG\nKarlstraße 40\n80333 München\n",
                "Musterkasse AG"},
    CompanyCase{"long name",
                "Gemeinnützige Wohnungsbaugesellschaft für Arbeitnehmer des Landes Nordrhein-Westfalen mbH\n"
                "Graf-Adolf-Platz 15\n40213 Düsseldorf\n",
                "Gemeinnützige Wohnungsbaugesellschaft für Arbeitnehmer des Landes Nordrhein-Westfalen mbH"},
    CompanyCase{"name with a dash",
                "Stadtwerke Musterstadt - Abteilung Netze\nWerkstraße 2\n34117 Kassel\n",
                "Stadtwerke Musterstadt - Abteilung Netze"},
    CompanyCase{"name with a comma",
                "Hartz, Esser und Lindenberg\nKönigsallee 60\n40212 Düsseldorf\n",
                "Hartz, Esser und Lindenberg"},
    CompanyCase{"department below the name",
                "Nordwerk Maschinenbau GmbH\nAbteilung Einkauf\nHafenstraße 8\n28217 Bremen\n",
                "Nordwerk Maschinenbau GmbH", "Abteilung Einkauf"},
    CompanyCase{"three name lines",
                "Nordwerk Maschinenbau GmbH\nNiederlassung Süd\nAbteilung Einkauf\nHafenstraße 8\n28217 Bremen\n",
                "Nordwerk Maschinenbau GmbH", "Niederlassung Süd", "Abteilung Einkauf"},
    CompanyCase{"bank word inside a name",
                "BICKEL Bau GmbH\nRingstraße 9\n76829 Landau\n",
                "BICKEL Bau GmbH"},
    CompanyCase{"firm below the address",
                "Hauptstr. 5, 12345 Musterstadt\nMusterbau GmbH\n",
                "Musterbau GmbH"}));

// A screenful on one line is no firm's name, however it is shaped: the capture
// is left to the other modes, which keep it as a file.
TEST(CompanyChoiceLimits, LineLongerThanAnyNameIsNoFirm)
{
    // 5000 characters are far beyond any name column, while the two lines below would otherwise
    // make a complete address.
    TAdresse a;
    const QString text = QString(5000, u'X') + "\nHauptstraße 5\n10115 Berlin\n";
    EXPECT_EQ(recogniseExtended(LineList(text), a), extended::Verdict::NoName);
    EXPECT_TRUE(a.Firmenbez1.isEmpty());
}

}  // namespace
