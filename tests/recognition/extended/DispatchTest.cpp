/*
 * Checks dispatchRecognition. It runs extended recognition when Modus3 is set and falls back to
 * standard recognition on the unchanged capture when extended recognition is not confident.
 * RecordingHooks keeps the stored addresses, save count, info questions and status texts, so each
 * test checks what reached the hooks as well as the returned mode.
 */
#include "tests/QtPrinters.h"
#include "tests/recognition/RecordingHooks.h"
#include "recognition/ModeDispatch.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

struct DispatchRun {
    DispatchResult result;
    TAdresse adresse;
    LineList lines;
    RecordingHooks hooks;
};

// Modus1 is always on. infoAnswer is the reply the hooks give when asked for Info, and the group
// text passed here becomes AdrGrpzeichen1 of the stored address.
DispatchRun dispatch(const char* text, bool modus3, bool infoUebernahme = false)
{
    TGrundeinstellungen settings;
    settings.Modus1 = true;
    settings.Modus3 = modus3;
    settings.InfoUebernahme = infoUebernahme;
    DispatchRun run{{}, {}, LineList(QString::fromUtf8(text)), {}};
    run.hooks.infoAnswer = QStringLiteral("vom Nutzer");
    run.result = dispatchRecognition(run.lines, run.adresse, settings, QStringLiteral("Messe"), run.hooks);
    return run;
}

// Six lines. The staff-count line fills Info as " AnzMA : 40" without asking, unless
// InfoUebernahme is on.
const char* const signature = "Viele Grüße\nSophie Wagner\nLeiterin Einkauf\nWagner Metallbau GmbH\n"
                              "Industriestraße 7 | 33602 Bielefeld\nMitarbeiter: 40\n";
// Standard recognition takes this one; extended recognition sees two firms.
const char* const twoFirms = "A GmbH\nAm Markt 1\n10115 Berlin\nB GmbH, Am Markt 2, 10117 Berlin\n";

}  // namespace

TEST(ModeDispatch, ExtendedRecognitionDecidesAndStoresLikeStandard)
{
    const DispatchRun run = dispatch(signature, true);
    EXPECT_TRUE(run.result.recognised);
    EXPECT_EQ(run.result.mode, RecognitionMode::Extended);
    ASSERT_EQ(run.hooks.stored.size(), 1u);
    EXPECT_EQ(run.hooks.stored[0].Firmenbez1, "Wagner Metallbau GmbH");
    EXPECT_EQ(run.hooks.stored[0].AdrGrpzeichen1, "Messe");
    EXPECT_EQ(run.hooks.stored[0].Info, " AnzMA : 40");
    EXPECT_EQ(run.hooks.saveCount, 1);
    EXPECT_EQ(run.lines.count(), 6) << "the capture stays as it came";
    EXPECT_EQ(run.hooks.infoQuestions, 0);
}

TEST(ModeDispatch, ExtendedRecognitionAsksForInfoWhenSwitchedOn)
{
    const DispatchRun run = dispatch(signature, true, true);
    ASSERT_EQ(run.hooks.stored.size(), 1u);
    EXPECT_EQ(run.hooks.infoQuestions, 1);
    EXPECT_EQ(run.hooks.stored[0].Info, "vom Nutzer");
}

// Comparing address, lines and status texts with a run without Modus3 shows that the fallback
// leaves no trace of the extended attempt.
TEST(ModeDispatch, NotConfidentFallsBackToStandardOnTheCaptureAsItCame)
{
    // A street without house number: extended recognition is not sure;
    // standard recognition then works as without Modus3.
    const char* text = "Musterfirma GmbH\nMarktplatz\n10115 Berlin\n";
    const DispatchRun with = dispatch(text, true);
    const DispatchRun without = dispatch(text, false);
    EXPECT_EQ(with.result.mode, RecognitionMode::Standard);
    EXPECT_EQ(with.result.recognised, without.result.recognised);
    EXPECT_EQ(with.adresse, without.adresse);
    EXPECT_EQ(with.lines.lines(), without.lines.lines());
    EXPECT_EQ(with.hooks.statusTexts, without.hooks.statusTexts);
    EXPECT_TRUE(with.result.recognised);
}

// With Modus3 this list is refused and nothing is stored, although standard recognition alone
// accepts it.
TEST(ModeDispatch, ListOfFirmsStaysUnrecognisedWithModus3)
{
    const DispatchRun with = dispatch(twoFirms, true);
    EXPECT_FALSE(with.result.recognised);
    EXPECT_EQ(with.result.mode, RecognitionMode::Extended);
    EXPECT_TRUE(with.hooks.stored.empty());
    const DispatchRun without = dispatch(twoFirms, false);
    EXPECT_TRUE(without.result.recognised) << "without Modus3 nothing changes";
    EXPECT_EQ(without.result.mode, RecognitionMode::Standard);
}
