/*
 * Tests telephone and fax recognition over line lists built with linesOf, and the mapping from a
 * dialling prefix to a country. Recognition writes the number without spaces and the index of its
 * line into the record. The cases show which line labels count, how many digits are needed and
 * when a scan stops.
 */
#include "tests/recognition/Lines.h"
#include "recognition/PhoneFaxRecognition.h"
#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kolvara;

TEST(TelephoneRecognition, SingleLines)
{
    struct Case { QString line; QString telefon; };
    const Case cases[] = {
        {"Tel.: 0711 / 123 45-6", "0711/12345-6"},
        {"Telefon +49 711 123456", "+49711123456"},
        {"Tel. +49 (0)711 123456", "(0)711123456"},
        {"Tel. 0711 123456 (Zentrale)", "(Zentrale)"},
        {"Fon 0711 12345", "071112345"},
        {"Tel. 12345", ""},                  // five digits are not enough
        {"Telefon: siehe unten", ""},        // no number start
        {"Mobil 0171 1234567", ""},
        {"Tel: 0711 123456", ""},
        {"Phone: 0711 123456", ""},
        {"Zentrale 0049 711 1", "00497111"},  // "0049" needs no digit count
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recogniseTelephone(linesOf({"Firma", c.line}), adresse);
        EXPECT_EQ(adresse.Telefon, c.telefon) << c.line.toStdString();
        EXPECT_EQ(adresse.ZTelefon, c.telefon.isEmpty() ? 0 : 1) << c.line.toStdString();
    }
}

// recogniseFax runs first, and a fax line stops the telephone scan, so a telephone line after it
// is ignored. Among telephone lines before it, the lower one wins. A line holding both labels
// counts as a fax line and gives the whole rest as one value.
TEST(TelephoneRecognition, FaxLineEndsTheScanAndLowerLineWins)
{
    struct Case { QStringList lines; QString telefon; int zTelefon; QString fax; };
    const Case cases[] = {
        {{"Tel./Fax 0711 123456", "Tel. 0711 999999"}, "", 0, "0711123456"},
        {{"Tel. 0711 111111", "Tel./Fax 0711 123456"}, "0711111111", 0, "0711123456"},
        {{"Fax: 0711 123457", "Tel.: 0711 123456"}, "", 0, "0711123457"},
        {{"Tel. 0711 123456 Fax 0711 123457"}, "", 0, "0711123456Fax0711123457"},
        {{"x", "Tel. 0711 111111", "Tel. 0711 222222"}, "0711222222", 2, ""},
        {{"x", "", "Tel. 0711 111111"}, "", 0, ""},  // an empty line ends both scans
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        const LineList list = linesOf(c.lines);
        recogniseFax(list, adresse);
        recogniseTelephone(list, adresse);
        EXPECT_EQ(adresse.Telefon, c.telefon) << c.lines.join('|').toStdString();
        EXPECT_EQ(adresse.ZTelefon, c.zTelefon) << c.lines.join('|').toStdString();
        EXPECT_EQ(adresse.Fax, c.fax) << c.lines.join('|').toStdString();
    }
}

TEST(FaxRecognition, NeedsSixDigitsAndANumberStart)
{
    TAdresse adresse;
    recogniseFax(linesOf({"Fax 12345", "Telefax: folgt", "Telefax 0711 654321", "Fax (0711) 1"}), adresse);
    EXPECT_EQ(adresse.Fax, "0711654321");
    EXPECT_EQ(adresse.ZFax, 2);
}

// Only the listed prefixes map, in "+" or "00" form and with a space allowed after them. Other
// prefixes, national numbers, a cut-short prefix and a "(0)" start leave Land empty.
TEST(CountryFromDiallingCode, Table)
{
    struct Case { const char* telefon; const char* land; };
    const Case cases[] = {
        {"+49711123456", "D"}, {"0049711", "D"}, {"+33123", "F"}, {"0043123", "A"},
        {"0041441234567", "CH"}, {"+34911", "E"}, {"+39 06", "I"},
        {"+352123456", ""}, {"0711123456", ""}, {"", ""}, {"+4", ""}, {"(0)711", ""},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        countryFromDiallingCode(QString::fromUtf8(c.telefon), adresse);
        EXPECT_EQ(adresse.Land, QString::fromUtf8(c.land)) << c.telefon;
    }
}
