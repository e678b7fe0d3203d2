/*
 * Checks how recogniseEmail and recogniseWebAddress pick one line of a capture into
 * TAdresse::Email/ZEmail and Internet/ZInternet. The value is cut from the chosen line, and the
 * index names that line. Each row puts its line after a first line, so a hit must report index 1.
 */
#include "tests/recognition/Lines.h"
#include "tests/QtPrinters.h"
#include "recognition/WebEmailRecognition.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {
struct Case {
    QString line;
    QString result;
};
}  // namespace

TEST(EmailRecognition, LineResults)
{
    // Across the first blank the longer side wins. A 7-character label before a 16-character
    // address is dropped, and with 5 characters against 5 neither side is kept.
    const Case cases[] = {
        {"E-Mail: info@beispiel.de", "info@beispiel.de"},
        {"  info@beispiel.de  ", "info@beispiel.de"},
        {"mailto:info@beispiel.de", "info@beispiel.de"},
        {"E-Mail: mailto:info@beispiel.de", "info@beispiel.de"},
        {"E-Mail: a@beispiel.de oder b@beispiel.de", "a@beispiel.de oder b@beispiel.de"},
        {"Stand 3.4 @ Halle 2", "3.4 @ Halle 2"},
        {"Mail: a@b.d", ""},  // equal lengths around the first blank
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recogniseEmail(linesOf({"Firma", c.line}), adresse);
        EXPECT_EQ(adresse.Email, c.result) << c.line.toStdString();
        EXPECT_EQ(adresse.ZEmail, 1);
    }
}

// The last qualifying line overrides an earlier one, here index 2 over index 0. A later capture
// without a match resets both fields instead of leaving the old values.
TEST(EmailRecognition, LastQualifyingLineWinsAndStaleValuesAreCleared)
{
    TAdresse adresse;
    adresse.Email = "old@x.de";
    adresse.ZEmail = 7;
    recogniseEmail(linesOf({"Stand 3.4 @ Halle 2", "x", "info@b.de"}), adresse);
    EXPECT_EQ(adresse.Email, "info@b.de");
    EXPECT_EQ(adresse.ZEmail, 2);

    recogniseEmail(linesOf({"no address here"}), adresse);
    EXPECT_EQ(adresse.Email, QString());
    EXPECT_EQ(adresse.ZEmail, 0);
}

TEST(WebAddressRecognition, LineResults)
{
    // The web rows follow the same first-blank rule: a 9-character label beats an 8-character
    // address. A scheme behind a label survives in part, while a scheme at the start of the line
    // is stripped.
    const Case cases[] = {
        {"www.beispiel.de", "www.beispiel.de"},
        {"Internet: www.a.de", "Internet:"},  // label longer than the address
        {"Internet: http://www.beispiel.de", "www.beispiel.de"},
        {"http://www.beispiel.de", "www.beispiel.de"},
        {"https://www.beispiel.de", "www.beispiel.de"},
        {"Internet: https://www.beispiel.de", "https:www.beispiel.de"},
        {"WWW.BEISPIEL.DE", "WWW.BEISPIEL.DE"},
        {"Web: www.beispiel.com", "www.beispiel.com"},
    };
    for (const Case& c : cases) {
        TAdresse adresse;
        recogniseWebAddress(linesOf({"Firma", c.line}), adresse);
        EXPECT_EQ(adresse.Internet, c.result) << c.line.toStdString();
        EXPECT_EQ(adresse.ZInternet, 1) << c.line.toStdString();
    }
}

TEST(WebAddressRecognition, NeedsWwwAndAKnownEnding)
{
    // Only lines with www and one of the accepted endings count. Each of these inputs leaves
    // Internet empty and ZInternet at 0.
    for (const char* line : {"www.beispiel.org", "www.beispiel.eu", "beispiel.de", "http://beispiel.com"}) {
        TAdresse adresse;
        recogniseWebAddress(linesOf({QString::fromUtf8(line)}), adresse);
        EXPECT_EQ(adresse.Internet, QString()) << line;
        EXPECT_EQ(adresse.ZInternet, 0);
    }
}
