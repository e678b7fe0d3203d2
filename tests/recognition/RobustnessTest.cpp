// Bad input must never crash or hang recognition.

#include "recognition/ModeDispatch.h"
#include "tests/QtPrinters.h"
#include "tests/recognition/RecordingHooks.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

// The run ends, and every line index of the record lies within the working
// line list (0 for "not found").
void expectIndicesWithinLines(const TAdresse& adresse, const LineList& lines)
{
    // indexFields pairs each line-index member of the record with its name, and each value is read
    // through its member pointer.
    for (const IndexField& field : indexFields()) {
        // ZAnzahlGesamt is the line total rather than an index, so it is not held to the range.
        if (QLatin1StringView(field.name) == QLatin1StringView("ZAnzahlGesamt"))
            continue;
        EXPECT_GE(adresse.*field.member, 0) << field.name;
        EXPECT_LE(adresse.*field.member, lines.count()) << field.name;
    }
}

// Turns on both standard and keyword recognition, with Modus3 optional. The ten keywords "K1:" to
// "K10:" occur in none of the texts and the threshold is 50. Every call also runs the index check.
DispatchResult runBothModes(const QString& text, bool extended = false)
{
    TGrundeinstellungen settings;
    settings.Modus1 = settings.Modus2 = true;
    settings.Modus3 = extended;
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QStringLiteral("K%1:").arg(n);
    settings.Schwelle = "50";
    LineList lines(text);
    TAdresse adresse;
    RecordingHooks hooks;
    const DispatchResult result = dispatchRecognition(lines, adresse, settings, {}, hooks);
    expectIndicesWithinLines(adresse, lines);
    return result;
}

}  // namespace

// Covers empty and blank text, megabyte-long single lines, 20000 lines, tag-heavy text, NUL
// characters, lone surrogates and 5000 packed addresses, each with and without Modus3.
TEST(Robustness, HostileTextsEndWithoutCrash)
{
    // 1 << 20 gives 1048576 characters.
    const QString megabyteLine = QString(1 << 20, u'x');
    QString manyLines;
    for (int i = 0; i < 20000; ++i)
        manyLines += QStringLiteral("Zeile %1, mit Komma \u00B7 und Punkt\r\n").arg(i);
    QString manyTags;
    // Each "<t%1>" is a different well-formed tag, so tag removal meets 2000 distinct tags.
    for (int i = 0; i < 2000; ++i)
        manyTags += QStringLiteral("<t%1>a").arg(i);
    QString manyAddresses;
    for (int i = 0; i < 5000; ++i)
        manyAddresses += QStringLiteral("Firma %1 GmbH\nHauptstr. %1, %2 Berlin | Tel. 030 %3\n").arg(i).arg(10000 + i).arg(100000 + i);
    // Texts that are plainly no address must also come out not recognised;
    // for the others ending in order is enough.
    const struct {
        QString text;
        bool plainlyNoAddress;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("   \r\n \t \r\n"), true},
        {megabyteLine, true},
        {QString(1 << 20, u','), true},
        {QString(1 << 18, u'<'), true},
        {QStringLiteral("a < b") + megabyteLine, true},
        {QString(100, QChar(0)) + "\nFirma\nHauptstr. 1\n10115 Berlin", false},
        {QString(QChar(0xD800)) + "Firma\n" + QChar(0xDC00) + "Hauptstr. 1\n10115 Berl" + QChar(0xDBFF), false},
        {manyLines, true},
        {manyTags, true},
        {manyAddresses, false},
        {QStringLiteral("\"\"\"\" \" \"\nHerr\nDr.\n\"12345 Berlin"), false},
        {QStringLiteral("Herrn\nFrau\nAdresse:\nPLZ:\nOrt:\nTel.\n,,,|||···\n - \n12345 \n@\n[at]\nwww.\nhttp://"), false},
    };
    for (const auto& c : cases) {
        for (const bool extended : {false, true}) {
            const DispatchResult result = runBothModes(c.text, extended);
            if (c.plainlyNoAddress) {
                EXPECT_FALSE(result.recognised) << c.text.left(40).toStdString() << (extended ? " (Modus3)" : "");
            }
        }
    }
}

// Default settings leave both modes off. saveCount 0 shows that standard recognition, which saves
// its prepared lines even when it fails, never ran.
TEST(Robustness, BothModesOffRecognisesNothing)
{
    LineList lines("Firma\nHauptstr. 1\n10115 Berlin");
    TAdresse adresse;
    RecordingHooks hooks;
    const DispatchResult result = dispatchRecognition(lines, adresse, TGrundeinstellungen{}, {}, hooks);
    EXPECT_FALSE(result.recognised);
    EXPECT_EQ(result.mode, RecognitionMode::None);
    EXPECT_EQ(hooks.saveCount, 0);
}

// Every keyword is "Firma" without a colon, so each slot finds the same value and the rate of 100
// clears 50. Standard recognition fails on the one-line text and reports the company-line error,
// and dispatch then falls back to keyword mode. The value stops at "Muster" because the prepared
// lines no longer hold ", Tel. 1" after it.
TEST(ModeDispatch, KeywordModeGetsTheLinesStandardRecognitionLeft)
{
    TGrundeinstellungen settings;
    settings.Modus1 = settings.Modus2 = true;
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = "Firma";
    settings.Schwelle = "50";
    LineList lines("Adresse Firma Muster, Tel. 1");
    TAdresse adresse;
    RecordingHooks hooks;
    const DispatchResult result = dispatchRecognition(lines, adresse, settings, {}, hooks);
    EXPECT_TRUE(result.recognised);
    EXPECT_EQ(result.mode, RecognitionMode::Keyword);
    // "Adresse" was removed by standard recognition before keyword recognition ran.
    EXPECT_EQ(adresse.Firmenbez1, "Muster");
    EXPECT_EQ(hooks.stored.size(), 1u);
    EXPECT_EQ(hooks.statusTexts, QStringList{"Fehler Zeile Firmenname"});
}
