/*
 * Tests runStandardRecognition, which prepares the input lines and picks out company, contact,
 * street, postcode, telephone, fax, mail and web lines. It stores the record through the hooks
 * only when the company-line rule holds. recognise wraps one run, presets the info answer and
 * keeps the record, the prepared lines and the hook log for checks. The cases also fix what a
 * failed run leaves behind, how prepared lines are saved, how the info prompt behaves and what a
 * reset keeps.
 */
#include "tests/QtPrinters.h"
#include "tests/recognition/RecordingHooks.h"
#include "recognition/StandardRecognition.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

struct Capture {
    bool recognised;
    TAdresse adresse;
    LineList lines;
    RecordingHooks hooks;
};

// As the tests use it, the first member of input becomes AdrGrpzeichen1 and the second turns on
// the info prompt.
Capture recognise(const QString& text, StandardRecognitionInput input = {}, const QString& infoAnswer = {})
{
    // The LineList is built before the run and kept, so the lines as prepared stay visible
    // afterwards.
    Capture run{false, {}, LineList(text), {}};
    run.hooks.infoAnswer = infoAnswer;
    run.recognised = runStandardRecognition(run.lines, run.adresse, input, run.hooks);
    return run;
}

}  // namespace

TEST(StandardRecognition, FullBusinessAddress)
{
    const Capture run = recognise(
        "Musterfirma GmbH\r\n"
        "Werkzeugbau\r\n"
        "Herr Dr. Hans Beispiel\r\n"
        "Hauptstraße 5\r\n"
        "D-70173 Stuttgart\r\n"
        "Tel. +49 711 123456\r\n"
        "Fax +49 711 123457\r\n"
        "E-Mail: info@musterfirma.de\r\n"
        "www.musterfirma.de\r\n",
        {"Messe 2026", false});
    ASSERT_TRUE(run.recognised);
    ASSERT_EQ(run.hooks.stored.size(), 1u);
    // Checks the stored copy, not the run's own record.
    const TAdresse& a = run.hooks.stored[0];
    EXPECT_EQ(a.Firmenbez1, "Musterfirma GmbH");
    EXPECT_EQ(a.FirmenBez2, "Werkzeugbau");
    EXPECT_EQ(a.FirmenBez3, "");
    EXPECT_EQ(a.Anrede_AP1, "Herr ");
    EXPECT_EQ(a.Titel_AP1, "Dr. ");
    EXPECT_EQ(a.Ansprechpartner1, "Hans Beispiel");
    EXPECT_EQ(a.Strasse, "Hauptstraße 5");
    EXPECT_EQ(a.Land, "D");
    EXPECT_EQ(a.plz, "70173");
    EXPECT_EQ(a.Ort, "Stuttgart");
    EXPECT_EQ(a.Telefon, "+49711123456");
    EXPECT_EQ(a.Fax, "+49711123457");
    EXPECT_EQ(a.Email, "info@musterfirma.de");
    EXPECT_EQ(a.Internet, "www.musterfirma.de");
    EXPECT_EQ(a.AdrGrpzeichen1, "Messe 2026");
    EXPECT_EQ(a.ZAnzahlGesamt, 9);
    EXPECT_EQ(a.ZFirmenBez2, 1);
    EXPECT_EQ(a.ZAnsprechpartner1, 2);
    EXPECT_EQ(a.ZStrasse, 3);
    EXPECT_EQ(a.ZOrt, 4);
    EXPECT_EQ(a.ZTelefon, 5);
    EXPECT_EQ(a.ZFax, 6);
    EXPECT_EQ(a.ZEmail, 7);
    EXPECT_EQ(a.ZInternet, 8);
    EXPECT_TRUE(run.hooks.statusTexts.isEmpty());
    EXPECT_EQ(run.hooks.infoQuestions, 0);
}

TEST(StandardRecognition, CompanyLineRule)
{
    struct Case { QString text; bool recognised; QString firma1, firma2, firma3, contact; };
    // Up to three lines before the street or contact line are company lines, and a fourth makes
    // the run fail. So does a missing company line, a contact line at the top (including "Herrmann
    // …"), or a rejected street. A comma or a middle dot splits a line, so company and street may
    // share one, but company, street and postcode on one line fail. Tags and blank lines are
    // removed, and "Lieferadresse:" shrinks to a label.
    const Case cases[] = {
        {"Musterfirma\nHauptstr. 1\n10115 Berlin", true, "Musterfirma", "", "", ""},
        {"Musterfirma\nHerr Hans Beispiel\nHauptstr. 1\n10115 Berlin", true, "Musterfirma", "", "",
         "Hans Beispiel"},
        {"A\nB\nC\nHauptstr. 1\n10115 Berlin", true, "A", "B", "C", ""},
        {"A\nB\nC\nD\nHauptstr. 1\n10115 Berlin", false, "", "", "", ""},
        {"A\nB\nC\nFrau Erika Muster\nHauptstr. 1\n10115 Berlin", true, "A", "B", "C", "Erika Muster"},
        {"Hauptstr. 1\n10115 Berlin", false, "", "", "", ""},
        {"Herr Hans Beispiel\nHauptstr. 1\n10115 Berlin", false, "", "", "", "Hans Beispiel"},
        {"Musterfirma GmbH, Hauptstr. 5\n10115 Berlin", true, "Musterfirma GmbH", "", "", ""},
        {"Musterfirma GmbH, Hauptstr. 5, 10115 Berlin", false, "", "", "", ""},
        {"Musterfirma\nLindenallee 5-7\n10115 Berlin", false, "", "", "", ""},
        {"Herrmann Bau GmbH\nHauptstr. 1\n10115 Berlin", false, "", "", "", "Bau GmbH"},
        {"Musterfirma \u00B7 Hauptstr. 1\n10115 Berlin", true, "Musterfirma", "", "", ""},
        {"Musterfirma \u00B7 Hauptstr. 1 \u00B7 10115 Berlin", false, "", "", "", ""},
        {"<b>Musterfirma</b><br>\n\n   \nLieferadresse: Hauptstr. 1\n10115 Berlin", true, "Musterfirma", "", "", ""},
    };
    for (const Case& c : cases) {
        const Capture run = recognise(c.text);
        EXPECT_EQ(run.recognised, c.recognised) << c.text.toStdString();
        EXPECT_EQ(run.adresse.Firmenbez1, c.firma1) << c.text.toStdString();
        EXPECT_EQ(run.adresse.FirmenBez2, c.firma2) << c.text.toStdString();
        EXPECT_EQ(run.adresse.FirmenBez3, c.firma3) << c.text.toStdString();
        EXPECT_EQ(run.adresse.Ansprechpartner1, c.contact) << c.text.toStdString();
        EXPECT_EQ(run.hooks.stored.size(), c.recognised ? 1u : 0u);
        // A failed run reports exactly this one status text, and a successful run reports none.
        EXPECT_EQ(run.hooks.statusTexts, c.recognised ? QStringList() : QStringList{"Fehler Zeile Firmenname"});
    }
}

// Values found before the company check fails stay in the record, but nothing is stored.
TEST(StandardRecognition, FailedCaptureKeepsWhatWasFound)
{
    const Capture run = recognise("Musterfirma\nTel. 0711 123456\ninfo@muster.de\nwww.muster.de");
    EXPECT_FALSE(run.recognised);
    EXPECT_EQ(run.adresse.Telefon, "0711123456");
    EXPECT_EQ(run.adresse.Email, "info@muster.de");
    EXPECT_EQ(run.adresse.Internet, "www.muster.de");
    EXPECT_EQ(run.hooks.saveCount, 1);  // the prepared lines are saved also on failure
}

// Preparation removes the noise words "adresse" (in any case) and "gratis anrufen", splits at ", "
// and drops the empty last line. The run's own LineList ends up equal to what was saved. Info gets
// "Gründ 1990" from the last line, and ZAnzahlGesamt counts the five prepared lines.
TEST(StandardRecognition, NoiseWordsAndPreparationShapeTheSavedLines)
{
    const Capture run = recognise("Firma ADRESSEN AG\r\nLieferadresse: Hauptstr. 1, 10115 Berlin\r\n"
                              "Jetzt gratis anrufen: 0800 1\r\nGründung 1990\r\n\r\n");
    EXPECT_EQ(run.hooks.savedLastAddress,
              (QStringList{"Firma N AG", "Liefer: Hauptstr. 1", "10115 Berlin", "Jetzt : 0800 1", "Gründung 1990"}));
    EXPECT_EQ(run.lines.lines(), run.hooks.savedLastAddress);
    EXPECT_EQ(run.adresse.Info, "Gründ 1990");
    EXPECT_EQ(run.adresse.ZAnzahlGesamt, 5);
}

// Without the prompt, a "Mitarbeiter:" line yields Info " AnzMA : 25". With the prompt on, the
// answer replaces Info, and an empty answer leaves it empty. A text that fails recognition is
// never asked.
TEST(StandardRecognition, InfoPromptReplacesCompanyFacts)
{
    const QString ok = "Musterfirma\nHauptstr. 1\n10115 Berlin\nMitarbeiter: 25";
    const Capture without = recognise(ok);
    EXPECT_EQ(without.hooks.stored.at(0).Info, " AnzMA : 25");
    const Capture cancelled = recognise(ok, {"", true}, "");
    EXPECT_EQ(cancelled.hooks.infoQuestions, 1);
    EXPECT_EQ(cancelled.hooks.stored.at(0).Info, "");
    const Capture answered = recognise(ok, {"", true}, "Rückruf am Montag");
    EXPECT_EQ(answered.hooks.stored.at(0).Info, "Rückruf am Montag");
    EXPECT_EQ(recognise("nothing", {"", true}).hooks.infoQuestions, 0);
}

// A second run on the same record clears the first run's contact fields and their index.
// AdrGrpZeichen2 and Datenquelle survive both runs.
TEST(StandardRecognition, ResetClearsThePreviousCaptureButKeepsMarks)
{
    TAdresse adresse;
    adresse.AdrGrpZeichen2 = "G2";
    adresse.Datenquelle = "Quelle";
    RecordingHooks hooks;
    LineList first("Firma\nHerr Hans Muster\nHauptstr. 1\n10115 Berlin");
    ASSERT_TRUE(runStandardRecognition(first, adresse, {}, hooks));
    LineList second("Firma\nHauptstr. 1\n10115 Berlin");
    ASSERT_TRUE(runStandardRecognition(second, adresse, {}, hooks));
    EXPECT_EQ(adresse.Ansprechpartner1, "");
    EXPECT_EQ(adresse.Anrede_AP1, "");
    EXPECT_EQ(adresse.ZAnsprechpartner1, 0);
    EXPECT_EQ(adresse.AdrGrpZeichen2, "G2");
    EXPECT_EQ(adresse.Datenquelle, "Quelle");
}

// The telephone's +41 sets Land only when the postcode line named no country; an explicit "D-"
// wins.
TEST(StandardRecognition, CountryFromPhoneOnlyWhenPostcodeLineNamedNone)
{
    EXPECT_EQ(recognise("Firma\nHauptstr. 1\n10115 Berlin\nTelefon +41 44 1234567").adresse.Land, "CH");
    EXPECT_EQ(recognise("Firma\nHauptstr. 1\nD-10115 Berlin\nTelefon +41 44 1234567").adresse.Land, "D");
}
