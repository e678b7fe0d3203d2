#pragma once

// Training of the company chooser from labelled captures: the captures run
// through extended recognition, every candidate piece is described, and the
// piece whose text is the true firm's name is the one to learn.

#include "recognition/extended/CompanyChooser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace kolvara::extended {

struct CompanyTrainingCase {
    std::vector<std::vector<std::uint32_t>> candidates;  // features of each candidate, "no firm" first
    int target = -1;                                     // candidate that names the true firm
    std::vector<bool> right;                             // candidates with the same text as the target
    int ruled = 0;                                       // candidate the rules chose
    QStringList texts;                                   // of each candidate, for showing
};

// The cases of a corpus of one JSON object a line ("address", "text",
// "fields"); captures whose firm is among no candidate are left out.
// Empty with a reason on failure.
std::vector<CompanyTrainingCase> collectCompanyCases(const QString& corpusPath, QString* error);

// The cases of several corpora in their order; on the first one that fails,
// false with its path and reason in `error`.
bool collectCompanyCases(const QStringList& corpusPaths, std::vector<CompanyTrainingCase>& cases, QString* error);

// Which candidate's text is the true name "Firmenbez1": the same text, the
// same after a list number, the name with more behind it (wrapped into the
// next columns) or its start; -1 for none.
int companyTarget(const QStringList& candidateTexts, const QString& truth);

// An averaged perceptron: fixed order, fixed number of rounds, whole-number
// updates, so the same cases always give the same weights.
std::vector<float> trainCompanyWeights(const std::vector<CompanyTrainingCase>& cases, int rounds);

// The candidate the weights choose.
int learnedChoice(const std::vector<float>& weights, const CompanyTrainingCase& c);
// How many cases the weights choose right: a candidate with the target's text.
int rightChoices(const std::vector<float>& weights, const std::vector<CompanyTrainingCase>& cases);

// A C++ source defining builtInCompanyWeights() with the weights.
QByteArray companyWeightsSource(const std::vector<float>& weights);

inline constexpr int companyTrainingRounds = 12;

// Chooses with the given weights.
class WeightsDecider final : public CompanyDecider {
public:
    explicit WeightsDecider(std::vector<float> weights) : m_weights(std::move(weights)) {}
    int decide(const Pieces&, const CompanyContext&, const CompanyCandidates& candidates) override;

private:
    std::vector<float> m_weights;
};

// Chooses as the rules did.
class RulesDecider final : public CompanyDecider {
public:
    int decide(const Pieces&, const CompanyContext& context, const CompanyCandidates& candidates) override;
};

}  // namespace kolvara::extended
