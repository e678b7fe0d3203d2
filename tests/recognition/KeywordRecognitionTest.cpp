/*
 * Exercises keyword recognition, where each of up to ten configured keywords takes the value after
 * it from the text lines. The share of keywords that found a value is then compared against a
 * threshold. The helper keywords builds the settings and run wraps a text in a LineList for
 * runKeywordRecognition with recording hooks. The tests then read the filled record and what the
 * hooks stored. fillFromKeywords is also called directly to check the counting and the matching
 * rules for each keyword.
 */
#include "recognition/KeywordRecognition.h"
#include "tests/QtPrinters.h"
#include "tests/recognition/RecordingHooks.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

// Fills KW from index 0 in list order and leaves later slots as they are, which the tests treat as
// not set. Schwelle stays text, as the settings hold it.
TGrundeinstellungen keywords(const QStringList& kw, const QString& schwelle)
{
    TGrundeinstellungen settings;
    for (int i = 0; i < kw.size(); ++i)
        settings.KW[i] = kw[i];
    settings.Modus2 = true;
    settings.Schwelle = schwelle;
    return settings;
}

// The slot order decides the field: index 3 is the postcode line, 4 the town and 6 the telephone,
// which later tests rely on.
const QStringList allTen = {"Firma:", "Kontakt:", "Straße:", "PLZ:", "Ort:", "Land:",
                            "Tel:", "Fax:", "Mail:", "Web:"};

// Has no "Ort:" or "Land:" line, so the "PLZ:" line alone carries country, postcode and town.
const QString labelled = "Firma: Beispiel GmbH\n"
                         "Kontakt: Herr Dr. Hans Muster\n"
                         "Straße: Hauptstr. 1\n"
                         "PLZ: D-10115 Berlin\n"
                         "Tel: 030 1234\n"
                         "Fax: 030 1235\n"
                         "Mail: info@beispiel.de\n"
                         "Web: www.beispiel.de\n";

struct Capture {
    bool accepted;
    TAdresse adresse;
    RecordingHooks hooks;
};

Capture run(const QString& text, const TGrundeinstellungen& settings)
{
    Capture r{false, {}, {}};
    LineList lines(text);
    r.accepted = runKeywordRecognition(lines, r.adresse, settings, r.hooks);
    return r;
}

}  // namespace

TEST(KeywordRecognition, FillsFieldsFromLabelledLines)
{
    const Capture r = run(labelled, keywords(allTen, "60"));
    // "Ort:" and "Land:" find nothing: 8 of 10 keywords give a value.
    ASSERT_TRUE(r.accepted);
    // An accepted run stores exactly once.
    ASSERT_EQ(r.hooks.stored.size(), 1u);
    const TAdresse& a = r.adresse;
    EXPECT_EQ(a.Firmenbez1, "Beispiel GmbH");
    EXPECT_EQ(a.Anrede_AP1, "Herr");
    EXPECT_EQ(a.Titel_AP1, "Dr.");
    EXPECT_EQ(a.Ansprechpartner1, "Hans Muster");
    EXPECT_EQ(a.Strasse, "Hauptstr. 1");
    // Land, plz and Ort all come from the one "PLZ:" value "D-10115 Berlin".
    EXPECT_EQ(a.Land, "D");
    EXPECT_EQ(a.plz, "10115");
    EXPECT_EQ(a.Ort, "Berlin");
    EXPECT_EQ(a.Telefon, "030 1234");
    EXPECT_EQ(a.Fax, "030 1235");
    EXPECT_EQ(a.Email, "info@beispiel.de");
    EXPECT_EQ(a.Internet, "www.beispiel.de");
    EXPECT_EQ(a.FirmenBez2, "");
    EXPECT_EQ(a.Info, "");
}

// With 8 of 10 keywords filled, the rate is 80, so every threshold below 80 accepts. A comma and a
// dot both work as the decimal separator and surrounding blanks are ignored. Empty or non-numeric
// text rejects.
TEST(KeywordRecognition, ThresholdDecides)
{
    struct Case { QString schwelle; bool accepted; };
    const Case cases[] = {
        {"60", true}, {"79,5", true}, {"79.5", true}, {" 60 ", true},
        {"80", false},  // the comparison is strict
        {"100", false}, {"", false}, {"abc", false}, {"6O", false},
    };
    for (const Case& c : cases) {
        const Capture r = run(labelled, keywords(allTen, c.schwelle));
        EXPECT_EQ(r.accepted, c.accepted) << c.schwelle.toStdString();
        EXPECT_EQ(r.hooks.stored.size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(r.adresse.Firmenbez1, "Beispiel GmbH");  // filled also when rejected
    }
}

// The rate is (keywordsSet − emptyResults) / keywordsSet × 100, and emptyResults also counts slots
// that were never set. Ten set with 2 empty gives 80, and five set and found with five unused
// slots gives 0. With none set, rate has no value, so nothing is stored.
TEST(KeywordRecognition, KeywordsNotSetCountAsEmpty)
{
    LineList lines(labelled);
    TAdresse adresse;
    const KeywordOutcome fiveFound = fillFromKeywords(lines, adresse, keywords({"Firma:", "Kontakt:", "Straße:", "PLZ:", "Tel:"}, "0"));
    EXPECT_EQ(fiveFound.keywordsSet, 5);
    EXPECT_EQ(fiveFound.emptyResults, 5);
    EXPECT_EQ(fiveFound.rate(), 0.0);
    EXPECT_FALSE(run(labelled, keywords({"Firma:"}, "-1")).accepted);  // 1 set, 10 empty: rate -900
    EXPECT_FALSE(run(labelled, keywords({}, "0")).accepted);                    // no keyword: never stored
    EXPECT_FALSE(KeywordOutcome{}.rate().has_value());
}

TEST(KeywordRecognition, MatchingRules)
{
    struct Case { QString text; QString keyword; QString telefon; };
    const Case cases[] = {
        {"TEL: 030 1234", "Tel:", ""},                           // case-sensitive
        {"Telefax: 030 1235\nTel 030 1234", "Tel", "efax: 030 1235"},  // first line wins, inside words too
        {"Tel:", "Tel:", ""},                                    // only the keyword: empty
        {"Firma: Beispiel GmbH, Tel: 030 1234", "Tel:", ""},     // split line lies beyond the original count
        {"Tel: 030 1234, Firma\nx", "Tel:", "030 1234"},
    };
    for (const Case& c : cases) {
        // Only slot 6, the telephone keyword, is filled; the other nine are empty strings.
        QStringList kw(10);
        kw[6] = c.keyword;
        LineList lines(c.text);
        TAdresse adresse;
        fillFromKeywords(lines, adresse, keywords(kw, "0"));
        EXPECT_EQ(adresse.Telefon, c.telefon) << c.text.toStdString();
    }
}

// The line is split at ", " during the run, but ZAnzahlGesamt and the search range keep the count
// from before. The split-off "Tel:" line is therefore outside the search.
TEST(KeywordRecognition, SearchBoundIsTheLineCountBeforeSplitting)
{
    LineList lines("Firma: Beispiel GmbH, Tel: 030 1234");
    TAdresse adresse;
    fillFromKeywords(lines, adresse, keywords({"Firma:"}, "0"));
    EXPECT_EQ(adresse.ZAnzahlGesamt, 1);
    EXPECT_EQ(lines.lines(), (QStringList{"Firma: Beispiel GmbH", "Tel: 030 1234"}));
}

// The three out values are written only when the text parses, so the "-" markers show when nothing
// was touched. A country before a dash is optional, and at most one town word may follow the
// postcode. A postcode alone sets Ort to empty.
TEST(KeywordRecognition, PostcodeParse)
{
    struct Case { QString text; bool changed; QString land, plz, ort; };
    const Case cases[] = {
        {"D-10115 Berlin", true, "D", "10115", "Berlin"},
        {"10115 Berlin", true, "", "10115", "Berlin"},
        {"Berlin", false, "-", "-", "-"},
        {"10115 Berlin 2", false, "-", "-", "-"},
        {"   ", false, "-", "-", "-"},
        {"10115", true, "", "10115", ""},
    };
    for (const Case& c : cases) {
        QString plz = "-", land = "-", ort = "-";
        parseKeywordPostcode(c.text, plz, land, ort);
        EXPECT_EQ(land, c.land) << c.text.toStdString();
        EXPECT_EQ(plz, c.plz) << c.text.toStdString();
        EXPECT_EQ(ort, c.ort) << c.text.toStdString();
    }
}

// A "PLZ:" value that does not parse sets neither field, and the "Ort:" line does not fill Ort on
// its own.
TEST(KeywordRecognition, OrtKeywordWithoutPostcodeSetsNothing)
{
    QStringList kw(10);
    kw[4] = "Ort:";
    kw[3] = "PLZ:";
    LineList lines("PLZ: 10115 Berlin 2\nOrt: Berlin");
    TAdresse adresse;
    fillFromKeywords(lines, adresse, keywords(kw, "0"));
    EXPECT_EQ(adresse.Ort, "");
    EXPECT_EQ(adresse.plz, "");
}
