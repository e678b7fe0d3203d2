// The shape tests every classifier shares. They take shortcuts (eight
// characters at a time, tables passed over by length and letters, the last
// answer kept); the cases sit where a shortcut could go wrong: at the edges
// of an eight-character step, at blanks and letters beyond ASCII, at entries
// that share a first letter.

#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kolvara::extended {
namespace {

QString words(QStringView text, int max = 40)
{
    QStringView found[40];
    const int n = splitWords(text, found, max);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << found[i].toString();
    return out.join(u'|');
}

TEST(TextShapes, SplitWordsAtEveryKindOfBlank)
{
    const struct {
        const char16_t* text;
        int max;
        const char16_t* words;
    } cases[] = {
        {u"", 40, u""},
        {u"   \t ", 40, u""},
        {u"Musterbau GmbH", 40, u"Musterbau|GmbH"},
        {u"  Musterbau   GmbH  ", 40, u"Musterbau|GmbH"},
        // Words longer than one step, and a blank right at a step's edge.
        {u"Landesberufsschule Bezirkshauptmannschaft", 40, u"Landesberufsschule|Bezirkshauptmannschaft"},
        {u"Abcdefg Hijklmno Pqrstuvw", 40, u"Abcdefg|Hijklmno|Pqrstuvw"},
        // No-break, thin and zero-width spaces are blanks; umlauts, dashes and stars are not.
        {u"Müller\u00A0GmbH\u2009&\u200BCo", 40, u"Müller|GmbH|&|Co"},
        {u"Straßenbauämter—Süd ★★★★☆ Öffnungszeiten", 40, u"Straßenbauämter—Süd|★★★★☆|Öffnungszeiten"},
        {u"Abcdefgä\u3000Hij\u00A0", 40, u"Abcdefgä|Hij"},
        {u"eins zwei drei vier", 2, u"eins|zwei"},
        // The last word read in a final step that overlaps the blank before it.
        {u"Abcdefgh ijk", 40, u"Abcdefgh|ijk"},
        {u"Abcdefgh ij k", 40, u"Abcdefgh|ij|k"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(QStringView(c.text), c.max), QString::fromUtf16(c.words)) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextShapes, CollapseBlanksKeepsPlainTextAndJoinsOddBlanks)
{
    const struct {
        const char16_t* text;
        const char16_t* collapsed;
    } cases[] = {
        {u"", u""},
        {u"Hauptstraße 5", u"Hauptstraße 5"},
        {u"  Hauptstraße   5 ", u"Hauptstraße 5"},
        {u"Hauptstraße\t5", u"Hauptstraße 5"},
        {u"Hauptstraße\u00A05", u"Hauptstraße 5"},
        {u"Hauptstraße \u00A05", u"Hauptstraße 5"},
        // Longer than a step: blanks at its edge, and odd ones far behind plain text.
        {u"Hauptstraße 5 in Musterstadt", u"Hauptstraße 5 in Musterstadt"},
        {u"Abcdefg  hijklmnop", u"Abcdefg hijklmnop"},
        {u"Musterbau GmbH und Co\tKG", u"Musterbau GmbH und Co KG"},
        {u"Abcdefgh\u00A0ijklmnop", u"Abcdefgh ijklmnop"},
        {u"Abcdefgh ijklmnop q  r", u"Abcdefgh ijklmnop q r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collapseBlanks(QStringView(c.text)), QString::fromUtf16(c.collapsed)) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextShapes, FindsCharactersAndPartsAcrossSteps)
{
    const QStringView text = u"0123456789abcdef@hi";
    EXPECT_EQ(indexOfChar(text, u'0'), 0);
    EXPECT_EQ(indexOfChar(text, u'7'), 7);
    EXPECT_EQ(indexOfChar(text, u'8'), 8);
    EXPECT_EQ(indexOfChar(text, u'@'), 16);
    EXPECT_EQ(indexOfChar(text, u'i'), 18);
    EXPECT_EQ(indexOfChar(text, u'x'), -1);
    EXPECT_EQ(indexOfChar(QStringView(), u'x'), -1);
    EXPECT_TRUE(containsExact(u"Hartz, Esser und Lindenberg", u"Esser"));
    EXPECT_TRUE(containsExact(u"Lindenberg", u"Lindenberg"));
    EXPECT_FALSE(containsExact(u"Lindenberg", u"lindenberg"));
    EXPECT_FALSE(containsExact(u"Linden", u"Lindenberg"));
    // Digits in the first step, in the last one that overlaps it, or only their neighbours "/" and ":".
    const struct {
        const char16_t* text;
        bool digit;
    } digits[] = {
        {u"1bcdefghijk", true}, {u"Abcdefghij5", true},      {u"Abcdefghijklmnop9", true},
        {u"Abcdefgh", false},   {u"Abcdefg/:/:/:/:", false}, {u"Straße 5", true},
    };
    for (const auto& c : digits)
        EXPECT_EQ(hasDigit(QStringView(c.text)), c.digit) << QString::fromUtf16(c.text).toStdString();
}

TEST(TextShapes, EndingsIgnoreLetterCase)
{
    const QStringView endings[] = {u"straße", u"str.", u"gasse"};
    EXPECT_FALSE(endsWithAny(u"HAUPTSTRASSE", endings));
    EXPECT_TRUE(endsWithAny(u"HAUPTSTRAßE", endings));
    EXPECT_TRUE(endsWithAny(u"Lindengasse", endings));
    EXPECT_TRUE(endsWithAny(u"Kieselstr.", endings));
    EXPECT_FALSE(endsWithAny(u"Gasse 5", endings));
    EXPECT_FALSE(endsWithAny(u"", endings));
}

TEST(TextShapes, StreetEndingsFoundByLastLetterAsByTheWholeTable)
{
    const struct {
        const char16_t* word;
        bool street;
    } cases[] = {
        {u"Hauptstraße", true}, {u"HAUPTSTRAßE", true}, {u"KIESELSTR.", true}, {u"Am Hof", true},
        {u"Mühlbach", true},    {u"Bäckerei", false},   {u"Gasse 5", false},  {u"e", false},
        {u"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(endsLikeStreet(c.word), c.street) << QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(endsLikeStreet(c.word), endsWithAny(c.word, streetEndings()));
    }
    for (QStringView ending : streetEndings())
        EXPECT_TRUE(endsLikeStreet(QStringLiteral("Muster") + ending.toString().toUpper())) << ending.toString().toStdString();
}

TEST(TextShapes, LabelsSharingFirstLetters)
{
    const struct {
        const char16_t* piece;
        Hint hint;
        const char16_t* value;
    } cases[] = {
        {u"Telefon: 030 123", Hint::Phone, u"030 123"},
        {u"TELEFAX: 030 124", Hint::Fax, u"030 124"},
        {u"Fax: 030 124", Hint::Fax, u"030 124"},
        {u"Firma: Musterbau GmbH", Hint::Company, u"Musterbau GmbH"},
        {u"Straße: Lindenring", Hint::Street, u"Lindenring"},
        {u"Tulpenweg 3", Hint::None, u""},
        {u"Fabrikstraße 3", Hint::None, u""},
        {u"T", Hint::Phone, u""},
    };
    for (const auto& c : cases) {
        const LabelMatch m = matchLabel(QStringView(c.piece));
        EXPECT_EQ(m.hint, c.hint) << QString::fromUtf16(c.piece).toStdString();
        EXPECT_EQ(m.value.toString(), QString::fromUtf16(c.value)) << QString::fromUtf16(c.piece).toStdString();
    }
    EXPECT_EQ(wholeLabel(u"PLZ:"), Hint::Postcode);
    EXPECT_EQ(wholeLabel(u"Telefon"), Hint::Phone);
    EXPECT_EQ(wholeLabel(u"Telefonbuch"), Hint::None);
}

TEST(TextShapes, WordTablesAnswerExactly)
{
    EXPECT_TRUE(isHeadingWord(u"Impressum"));
    EXPECT_TRUE(isHeadingWord(u"§"));
    EXPECT_FALSE(isHeadingWord(u"impressum"));
    EXPECT_FALSE(isHeadingWord(u"Impressun"));
    EXPECT_FALSE(isHeadingWord(u"Impressums"));
    EXPECT_FALSE(isHeadingWord(u""));
    EXPECT_TRUE(isGivenName(u"Anna-Lena"));
    EXPECT_FALSE(isGivenName(u"Anna-Lenb"));
}

TEST(TextShapes, LegalFormAnswersFollowTheText)
{
    // The last answer is kept; a different text, or the same text again, must be answered anew.
    const struct {
        const char16_t* text;
        bool legalForm;
    } cases[] = {
        {u"Musterbau GmbH", true}, {u"Musterbau GmbH", true}, {u"Musterbau", false},
        {u"Musterbau GmbH", true}, {u"Verein e. V.", true},   {u"Straße 5", false},
        {u"Straße 5", false},      {u"", false},              {u"AG", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasLegalForm(QStringView(c.text)), c.legalForm) << QString::fromUtf16(c.text).toStdString();
    // A text changed in place after its answer was kept.
    QString text = QStringLiteral("Muster AG");
    EXPECT_TRUE(hasLegalForm(text));
    text[7] = u'X';
    EXPECT_FALSE(hasLegalForm(text));
}

}  // namespace
}  // namespace kolvara::extended
