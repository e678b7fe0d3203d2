/*
 * Checks three text-preparation steps on line lists built by linesOf: separatorSplit cuts lines at
 * a separator, lineCleanup strips markup and drops blank lines, and collectCompanyFacts writes
 * labelled facts into TAdresse::Info. Each table row gets a fresh list or address, so no row sees
 * another row's result.
 */
#include "tests/recognition/Lines.h"
#include "tests/QtPrinters.h"
#include "recognition/TextPreparation.h"

#include <gtest/gtest.h>

using namespace kolvara;

TEST(SeparatorSplit, SplitsEachLineOnceAndNeverLosesText)
{
    // The rows show that the cut falls at the first separator only and both parts are trimmed. An
    // empty right part is dropped but an empty left part is kept, and a line without a separator
    // keeps its trailing blanks.
    struct Case { QStringList in; QStringList out; };
    const Case cases[] = {
        {{"a, b, c"}, {"a", "b, c"}},
        {{"Hauptstr. 5, 10115 Berlin, Deutschland"}, {"Hauptstr. 5", "10115 Berlin, Deutschland"}},
        {{", rest"}, {"", "rest"}},
        {{"x", ",last"}, {"x", "", "last"}},  // right part of the last line is kept
        {{","}, {""}},
        {{"left ,"}, {"left"}},
        {{"a,b", "c", "d,e"}, {"a", "b", "c", "d", "e"}},
        {{"no separator  "}, {"no separator  "}},
    };
    for (const Case& c : cases) {
        LineList list = linesOf(c.in);
        separatorSplit(list, u',');
        EXPECT_EQ(list.lines(), c.out) << c.in.join('|').toStdString();
    }
    LineList dots = linesOf({QStringLiteral("Tel. 030 1 \u00B7 Fax 030 2, x")});
    separatorSplit(dots, QChar(0x00B7));
    EXPECT_EQ(dots.lines(), (QStringList{"Tel. 030 1", "Fax 030 2, x"}));
}

TEST(LineCleanup, RemovesTagsBreaksAndBlankLines)
{
    // Tags and carriage returns vanish inside lines. A line of only no-break spaces counts as text
    // and survives, unlike one of blanks and a tab.
    LineList list = linesOf({"<b>Firma</b> GmbH ", " \t ", "<br><i></i>", "a\rb", "", "\u00A0\u00A0",
                             "  keep  "});
    lineCleanup(list);
    EXPECT_EQ(list.lines(), (QStringList{"Firma GmbH", "ab", "\u00A0\u00A0", "keep"}));
}

TEST(CompanyFacts, CollectsFactsInPassOrder)
{
    // A keyword is found even inside a longer word, and only its letters give way to the tag, so
    // the rest of the word stays. Founding entries start without a blank; employee and
    // managing-director entries start with one.
    struct Case { QStringList lines; QString info; };
    const Case cases[] = {
        {{"Firmengründung: 1998", "Mitarbeiter: 25", "Geschäftsführer: N. N."},
         "Gründ : 1998 AnzMA : 25 GF : N. N."},
        {{"Gründung 1990"}, "Gründ 1990"},
        // With "Firmengründung" present the "Gründung" pass does not run at all.
        {{"Firmengründung 1998", "Gründung der Filiale 2001"}, "Gründ 1998"},
        {{"firmengründung 1998"}, "Gründ 1998"},
        {{"FIRMENGRÜNDUNG 1998"}, ""},
        {{"Mitarbeiterinnen: 12"}, " AnzMA innen: 12"},
        {{"Langfeld 3"}, " GF eld 3"},
        // The ASCII keywords in any letter case, each line passed over only without their letters.
        {{"MITARBEITER: 7", "LANGFELD"}, " AnzMA : 7 GF ELD"},
        {{"Abteilung Einkauf", "Fax 030 1"}, ""},
        {{"Beschäftigte"}, " AnzMA "},
        {{"Musterfirma", "Hauptstr. 1"}, ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        collectCompanyFacts(linesOf(c.lines), adresse);
        EXPECT_EQ(adresse.Info, c.info) << c.lines.join('|').toStdString();
    }
}
