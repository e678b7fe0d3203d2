/*
 * Checks how a contact text is split into salutation, title and name, and that the salutation and
 * title tests write their out value only when they match. The cases use splitContactText on a
 * fresh TAdresse each time and compare the three contact fields.
 */
#include "recognition/ContactPerson.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kolvara;

TEST(ContactTextSplit, Texts)
{
    struct Case { QString text; QString anrede, titel, name; };
    // The cases show that a salutation matches as a case-sensitive prefix rather than a whole
    // word, so "Herrmann" yields "Herr" and leaves "mann Schulz". Only one title is taken, so
    // "Prof. Dr." keeps "Dr." in the name. A salutation in lower case is not recognised at all.
    const Case cases[] = {
        {"Herr Dr. Hans Beispiel", "Herr", "Dr.", "Hans Beispiel"},
        {"Herrmann Schulz", "Herr", "", "mann Schulz"},
        {"Frau Herrlich", "Frau", "", "Herrlich"},
        {"Prof. Dr. Anna Beispiel", "", "Prof.", "Dr. Anna Beispiel"},
        {"herr Meier", "", "", "herr Meier"},
        {"Herr Dipl.-Ing. Max Muster", "Herr", "Dipl.-Ing.", "Max Muster"},
        {"Herr Dipl.-Kfm. Max Muster", "Herr", "Dipl.-Kfm.", "Max Muster"},
        {"Frau Dipl.-Kffr. Eva Muster", "Frau", "Dipl.-Kffr.", "Eva Muster"},
        {"Herr Dipl.-Wirt.-Ing. Max Muster", "Herr", "Dipl.-Wirt.-Ing.", "Max Muster"},
        {"Herr Dr.", "Herr", "Dr.", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        splitContactText(c.text, adresse);
        EXPECT_EQ(adresse.Anrede_AP1, c.anrede) << c.text.toStdString();
        EXPECT_EQ(adresse.Titel_AP1, c.titel) << c.text.toStdString();
        EXPECT_EQ(adresse.Ansprechpartner1, c.name) << c.text.toStdString();
    }
}

TEST(ContactTests, NoMatchLeavesTheOutValueAlone)
{
    QString found = "unchanged";
    EXPECT_FALSE(salutationTest("Firma", found));
    EXPECT_FALSE(titleTest("Firma", found));
    EXPECT_EQ(found, "unchanged");
    // titleTest takes only the title at the start and not what follows it, here a second title.
    EXPECT_TRUE(titleTest("Dipl.-Kaufm. Dr. X", found));
    EXPECT_EQ(found, "Dipl.-Kaufm.");
}
