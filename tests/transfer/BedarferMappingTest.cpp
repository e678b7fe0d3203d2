/*
 * Tests the mapping of an AddressRow onto the Bedarfer target columns. bedarferValues yields one
 * TargetValue per entry of bedarferColumns, in that order, while targetStreet, attentionLine and
 * letterSalutation build the composed fields. KnownAddresses is tested as a set of street,
 * postcode and town triples that matches whole values regardless of case and surrounding blanks,
 * and counts duplicates once.
 */
#include "transfer/BedarferMapping.h"
#include "transfer/KnownAddresses.h"

#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <map>

namespace kolvara {
namespace {

// Only the listed columns are set; all others stay unset.
AddressRow rowWith(std::initializer_list<std::pair<int, QString>> texts)
{
    AddressRow row;
    for (const auto& [column, text] : texts)
        row.setValue(column, text);
    return row;
}

// Names are paired with values by index, so bedarferValues must return exactly one value per
// bedarferColumns entry in the same order.
std::map<std::string, TargetValue> mapped(const AddressRow& row, int number)
{
    std::map<std::string, TargetValue> byName;
    const auto values = bedarferValues(row, number);
    for (std::size_t i = 0; i < values.size(); ++i)
        byName[bedarferColumns()[i].name] = values[i];
    return byName;
}

TEST(BedarferMappingTest, EveryColumnOfAFullRecord)
{
    const QDateTime storedAt(QDate(2026, 3, 14), QTime(9, 26, 53));
    AddressRow row = rowWith({{col::FIRMENBEZ1, "Müller GmbH"},
                              {col::FIRMENBEZ2, "Werk Süd"},
                              {col::FIRMENBEZ3, "Einkauf"},
                              {col::STRASSE, "Hauptstr."},
                              {col::HAUSNUMMER, "5a"},
                              {col::PLZ, "12345"},
                              {col::ORT, "Musterstadt"},
                              {col::LAND, "CH"},
                              {col::TELEFON, "0123 456"},
                              {col::FAX, "0123 457"},
                              {col::EMAIL, "info@mueller.example"},
                              {col::INTERNET, "www.mueller.example"},
                              {col::ADRGRPZEICHEN1, "Messe"},
                              {col::ADRGRPZEICHEN2, "MUELLER"},
                              {col::INFO, "Gegründet 1950"},
                              {col::ANREDE, "Frau"},
                              {col::TITEL, "Dr."},
                              {col::VORNAME, "Anna"},
                              {col::NAME, "Meier"},
                              // read by nobody: the person of capture goes elsewhere
                              {col::ANSPRECHPARTNER1, "Hans Schulz"},
                              {col::DATENQUELLE, "Katalog"}});
    row.setValue(col::DATENSATZNR, 17);
    row.setValue(col::UEBERNAHMEDAT, storedAt);

    // Traced: BEDARFERNR is the number passed in, not DATENSATZNR 17; STRASSE is "Hauptstr." plus
    // a space plus "5a"; the person's Frau feeds ZUHAENDEN and BRIEFANR1 while ANREDE is always
    // "Firma".
    const std::map<std::string, TargetValue> expected{
        {"BEDARFERNR", 1000},
        {"ANREDE", QStringLiteral("Firma")},
        {"TITEL", QStringLiteral("Dr.")},
        {"FIRMA1", QStringLiteral("Müller GmbH")},
        {"FIRMA2", QStringLiteral("Werk Süd")},
        {"FIRMA3", QStringLiteral("Einkauf")},
        {"STRASSE", QStringLiteral("Hauptstr. 5a")},
        {"PLZ", QStringLiteral("12345")},
        {"ORT", QStringLiteral("Musterstadt")},
        {"LAND", QStringLiteral("CH")},
        {"TELEFON", QStringLiteral("0123 456")},
        {"TELEFAX", QStringLiteral("0123 457")},
        {"ZUHAENDEN", QStringLiteral("Frau Dr. Anna Meier")},
        {"HOMEPAGE", QStringLiteral("www.mueller.example")},
        {"EMAIL", QStringLiteral("info@mueller.example")},
        {"GRKENN", QStringLiteral("Messe")},
        {"MATCHCODE", QStringLiteral("MUELLER")},
        {"INFORMATION", QStringLiteral("Gegründet 1950")},
        {"NEUDAT", storedAt},
        {"BRIEFANR1", QStringLiteral("Sehr geehrte Frau Meier,")},
        {"SPRACHCODE", 1},
        {"GSNR", 1},
        {"BEDSTATUS", 1},
        {"WAEHRCODE", QStringLiteral("EUR")},
        {"MWSTCODE", 1},
    };
    EXPECT_EQ(mapped(row, 1000), expected);
}

TEST(BedarferMappingTest, AnEmptyRecordGetsTheDefaults)
{
    const auto values = mapped(AddressRow(), 7);
    // An empty street and house number still give their joining space.
    EXPECT_EQ(values.at("STRASSE"), TargetValue(QStringLiteral(" ")));
    EXPECT_EQ(values.at("LAND"), TargetValue(QStringLiteral("D")));
    EXPECT_EQ(values.at("ZUHAENDEN"), TargetValue(QString()));
    EXPECT_EQ(values.at("BRIEFANR1"), TargetValue(QStringLiteral("Sehr geehrte Damen und Herren,")));
    EXPECT_EQ(values.at("NEUDAT"), TargetValue(std::monostate{}));
    EXPECT_EQ(values.at("FIRMA1"), TargetValue(QString()));
}

TEST(BedarferMappingTest, StreetJoinsHouseNumberUntrimmed)
{
    EXPECT_EQ(targetStreet(rowWith({{col::STRASSE, "Hauptstr. 5"}})), QStringLiteral("Hauptstr. 5 "));
    // The join adds a single space and trims nothing: "Hauptstr. " + " " + " 5" has three blanks.
    EXPECT_EQ(targetStreet(rowWith({{col::STRASSE, "Hauptstr. "}, {col::HAUSNUMMER, " 5"}})),
              QStringLiteral("Hauptstr.   5"));
}

// One row of cases: four person fields as input and the two expected output lines.
struct PersonCase {
    const char* anrede;
    const char* titel;
    const char* vorname;
    const char* name;
    const char* zuHaenden;
    const char* briefanrede;
};

// Lets gtest name a failing case by its four inputs.
void PrintTo(const PersonCase& c, std::ostream* os)
{
    *os << '"' << c.anrede << "|" << c.titel << "|" << c.vorname << "|" << c.name << '"';
}

class PersonLinesTest : public ::testing::TestWithParam<PersonCase> {};

TEST_P(PersonLinesTest, AttentionLineAndLetterSalutation)
{
    const PersonCase& c = GetParam();
    const AddressRow row = rowWith({{col::ANREDE, QString::fromUtf8(c.anrede)},
                                    {col::TITEL, QString::fromUtf8(c.titel)},
                                    {col::VORNAME, QString::fromUtf8(c.vorname)},
                                    {col::NAME, QString::fromUtf8(c.name)}});
    EXPECT_EQ(attentionLine(row), QString::fromUtf8(c.zuHaenden));
    EXPECT_EQ(letterSalutation(row), QString::fromUtf8(c.briefanrede));
}

// The attention line is the four fields joined by single spaces and then trimmed, so "Frau", "",
// "", "Meier" gives three blanks; the salutation needs a name and chooses its form from the exact
// Anrede.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonLinesTest,
    ::testing::Values(
        PersonCase{"", "", "", "", "", "Sehr geehrte Damen und Herren,"},
        PersonCase{"Frau", "", "", "Meier", "Frau   Meier", "Sehr geehrte Frau Meier,"},
        PersonCase{"Herr", "", "", "Meier", "Herr   Meier", "Sehr geehrter Herr Meier,"},
        // Only "Frau" exactly makes the female form.
        PersonCase{"frau", "", "", "Meier", "frau   Meier", "Sehr geehrter frau Meier,"},
        PersonCase{"", "", "", "Meier", "Meier", "Sehr geehrter Meier,"},
        PersonCase{"Herr", "", "Max", "Meier", "Herr  Max Meier", "Sehr geehrter Herr Meier,"},
        PersonCase{"Frau", "Prof. Dr.", "Anna", "Schmidt", "Frau Prof. Dr. Anna Schmidt",
                   "Sehr geehrte Frau Schmidt,"},
        // A name of blanks is not empty: the salutation keeps its form.
        PersonCase{"Herr", "", "Max", " ", "Herr  Max", "Sehr geehrter Herr,"},
        PersonCase{"Frau", "", "Anna", "", "Frau  Anna", "Sehr geehrte Damen und Herren,"},
        // Control characters around the whole go too.
        PersonCase{"\tFrau", "", "", "Meier\r\n", "Frau   Meier", "Sehr geehrter Frau Meier,"}));

// Case and trailing blanks are ignored, but a prefix or longer postcode or town is no match.
TEST(KnownAddressesTest, WholeValuesWithoutRegardToCase)
{
    KnownAddresses known;
    known.add(u"hauptstr. 5", u"12345", u"musterstadt");
    known.add(u"Große Allee 1 ", u"80331", u"MÜNCHEN");
    EXPECT_TRUE(known.contains(u"Hauptstr. 5", u"12345", u"Musterstadt"));
    EXPECT_TRUE(known.contains(u"große allee 1", u"80331", u"münchen"));
    EXPECT_FALSE(known.contains(u"Hauptstr.", u"12345", u"Musterstadt"));
    EXPECT_FALSE(known.contains(u"Hauptstr. 5", u"1234", u"Musterstadt"));
    EXPECT_FALSE(known.contains(u"Hauptstr. 5", u"12345", u"Musterstadt-Nord"));
    // The three values stay apart: no shifting of text from one to the next.
    known.add(u"a", u"bc", u"d");
    EXPECT_FALSE(known.contains(u"ab", u"c", u"d"));
}

TEST(KnownAddressesTest, ManyAddressesStayFoundAndCountedOnce)
{
    // More than are kept unsorted, so that some are sorted in among others.
    constexpr int kCount = 150000;
    KnownAddresses known;
    const auto street = [](int n) { return QStringLiteral("Weg %1").arg(n); };
    // Every seventh street is added again in upper case with a blank before the town, and size()
    // must still give kCount.
    for (int n = 0; n < kCount; ++n)
        known.add(street(n), u"12345", u"Musterstadt");
    for (int n = 0; n < kCount; n += 7)
        known.add(street(n).toUpper(), u"12345", u" musterstadt");
    EXPECT_EQ(known.size(), kCount);
    for (const int n : {0, 1, 65535, 65536, 99999, kCount - 1})
        EXPECT_TRUE(known.contains(street(n), u"12345", u"MUSTERSTADT")) << n;
    EXPECT_FALSE(known.contains(street(kCount), u"12345", u"Musterstadt"));
    EXPECT_FALSE(known.contains(street(5), u"12346", u"Musterstadt"));
    // clear() empties the set completely.
    known.clear();
    EXPECT_EQ(known.size(), 0);
    EXPECT_FALSE(known.contains(street(0), u"12345", u"Musterstadt"));
}

}  // namespace
}  // namespace kolvara
