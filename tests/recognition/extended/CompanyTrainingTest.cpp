/*
 * Checks the learned part of company choice. companyTarget finds the candidate that training
 * should learn, collectCompanyCases reads a JSON-lines corpus into cases, trainCompanyWeights and
 * rightChoices train and score weights, and companyWeightsSource renders the weights as source.
 * learnedOrRuled decides when the weights may overrule the rules' pick. The training test collects
 * and trains twice to show the emitted source is identical.
 */
#include "tests/QtPrinters.h"
#include "tests/TempDir.h"
#include "recognition/extended/learned/CompanyTraining.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::extended;

namespace {

// texts[0] is the empty no-firm candidate. A target of 0 means the truth is empty, and -1 means no
// candidate matches a non-empty truth.
struct TargetCase {
    const char* shape;
    QStringList texts;  // "no firm" first, as the chooser lists its candidates
    const char* truth;
    int target;
};

class CompanyTarget : public ::testing::TestWithParam<TargetCase> {};

// Which candidate training learns as the firm's line.
TEST_P(CompanyTarget, FindsTheLineOfTheTrueName)
{
    const TargetCase& c = GetParam();
    EXPECT_EQ(companyTarget(c.texts, QString::fromUtf8(c.truth)), c.target) << c.shape;
}

// An exact match beats a longer line that contains the truth, and a list number is ignored. A
// candidate may run on past the truth or stop at its dash. A truth found in no candidate yields
// -1.
INSTANTIATE_TEST_SUITE_P(Labels, CompanyTarget, ::testing::Values(
    TargetCase{"no firm", {"", "Max Muster"}, "", 0},
    TargetCase{"same text", {"", "Impressum", "Musterbau GmbH"}, "Musterbau GmbH", 2},
    TargetCase{"same text beats a longer line", {"", "Musterbau GmbH in Berlin", "Musterbau GmbH"}, "Musterbau GmbH", 2},
    TargetCase{"list number", {"", "11. Musterkasse AG"}, "Musterkasse AG", 1},
    TargetCase{"wrapped into the next column", {"", "Verband der Muster und Beispiele"}, "Verband der Muster", 1},
    TargetCase{"cut at a dash", {"", "Stadtwerke Musterstadt"}, "Stadtwerke Musterstadt - Netze", 1},
    TargetCase{"among no candidate", {"", "Impressum"}, "Musterbau GmbH", -1}));

// Two lines of a corpus in its format.
QByteArray corpusLine(const char* text, const char* firm)
{
    // One compact JSON object per line, ended by a newline, holding the text and the expected
    // first name line; the other keys are fixed.
    QJsonObject fields{{"Firmenbez1", QString::fromUtf8(firm)}};
    QJsonObject o{{"id", 1}, {"layout", "test"}, {"address", true}, {"text", QString::fromUtf8(text)}, {"fields", fields}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The weights are built into the program from the corpora: the same corpora
// must give the same source, byte for byte, and the weights must learn them.
TEST(CompanyTraining, SameCorpusSameWeights)
{
    test::TempDir dir;
    const QString path = dir.write("corpus.jsonl",
        corpusLine("Impressum\nBrauerei Lindenhof\nLindenweg 4\n94032 Passau\n", "Brauerei Lindenhof")
        + corpusLine("Hallo,\nOrtner Sanitär GmbH\nGrabenweg 7\n6020 Innsbruck\n", "Ortner Sanitär GmbH")
        + corpusLine("Sanitärinstallation\nHeizung Kessler\nAm Anger 3, 99084 Erfurt\n", "Heizung Kessler")
        + corpusLine("Herr Max Muster\nAm Anger 3\n99084 Erfurt\n", ""));
    QString error;
    const std::vector<CompanyTrainingCase> cases = collectCompanyCases(path, &error);
    ASSERT_EQ(cases.size(), 4u) << error.toStdString();
    // Four cases, one with an empty firm, must all be chosen right after companyTrainingRounds
    // rounds.
    const std::vector<float> weights = trainCompanyWeights(cases, companyTrainingRounds);
    EXPECT_EQ(rightChoices(weights, cases), 4);
    EXPECT_EQ(companyWeightsSource(weights), companyWeightsSource(trainCompanyWeights(
        collectCompanyCases(path, &error), companyTrainingRounds)));
}

struct GateCase {
    const char* shape;
    float ruledScore;
    float otherScore;
    int ruled;
    int chosen;
};

class LearnedOrRuled : public ::testing::TestWithParam<GateCase> {};

// The model replaces the rules' choice only where it is clearly surer.
TEST_P(LearnedOrRuled, KeepsTheRulesWhereTheModelIsUnsure)
{
    const GateCase& c = GetParam();
    // Candidate k holds feature k alone, so its weight is its score.
    const std::vector<float> weights{0, c.ruledScore, c.otherScore};
    CompanyCandidates candidates;
    candidates.count = 3;
    for (int k = 0; k < 3; ++k) {
        candidates.items[k].piece = k - 1;
        candidates.items[k].count = 1;
        candidates.items[k].features[0] = std::uint16_t(k);
    }
    EXPECT_EQ(learnedOrRuled(weights, candidates, c.ruled), c.chosen) << c.shape;
}

// A lead of exactly companyOverrideGap keeps the rules' pick, and a lead of companyOverrideGap + 1
// replaces it. In the last row candidate 0 scores 0 against the ruled candidate's -3 gaps, a lead
// of three gaps, so no firm wins.
INSTANTIATE_TEST_SUITE_P(Gap, LearnedOrRuled, ::testing::Values(
    GateCase{"model agrees with the rules", 9, 1, 1, 1},
    GateCase{"model barely prefers another line", 1, 1 + companyOverrideGap, 1, 1},
    GateCase{"model clearly prefers another line", 1, 2 + companyOverrideGap, 1, 2},
    GateCase{"rules chose no firm, model barely a line", -1, companyOverrideGap - 1, 0, 0},
    GateCase{"rules chose no firm, model clearly a line", -1, 2 * companyOverrideGap, 0, 2},
    GateCase{"rules chose a line, model clearly no firm", -3 * companyOverrideGap, -4 * companyOverrideGap, 1, 0}));

TEST(CompanyTraining, UnreadableCorpusSaysWhy)
{
    QString error;
    // An unreadable path gives no cases and a non-empty error text.
    EXPECT_TRUE(collectCompanyCases(QStringLiteral("/nonexistent/corpus.jsonl"), &error).empty());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
