#pragma once

// Which piece of a capture names the firm. The choice is made by a linear
// model over the shape, place and neighbours of every candidate piece,
// trained from labelled captures when the program is built. The rule-based
// choice is no feature of the model (the rules were fitted to the same
// captures, so the model would learn to trust them more than they carry over
// to other writers); it stands wherever the model is not clearly surer.

#include "recognition/extended/Piece.h"

#include <QString>

#include <cstdint>
#include <span>

namespace kolvara::extended {

// The size of the hashed feature space and of the weight table.
inline constexpr std::uint32_t companyFeatureSpace = 1u << 12;
inline constexpr int maxCompanyFeatures = 64;
inline constexpr int maxCompanyCandidates = 24;
// How far the model's choice must score above the rules' choice to replace
// it: half the margin the training asks for. Where the model is
// unsure, the rules' choice stands; across parts written by different
// hands this holds more names than either alone.
inline constexpr float companyOverrideGap = 10;

// What the rest of the capture says about the firm's name.
struct CompanyContext {
    int street = -1;    // piece of the chosen street
    int postcode = -1;  // piece of the postcode
    QString city;
    int ruled = -1;  // the rule-based choice, -1 for none
    QString email;
    QString web;
};

// One candidate: a piece, or none (piece -1: the capture names no firm).
struct CompanyCandidate {
    int piece = -1;
    int count = 0;
    std::uint16_t features[maxCompanyFeatures];
};

struct CompanyCandidates {
    int count = 0;
    CompanyCandidate items[maxCompanyCandidates + 1];
};

// Fills the candidates of a capture with their features; the first
// candidate is always "no firm".
void describeCompanyCandidates(const Pieces& pieces, const CompanyContext& context, CompanyCandidates& out);

// Picks one candidate; returns its position in the list.
class CompanyDecider {
public:
    virtual ~CompanyDecider() = default;
    virtual int decide(const Pieces& pieces, const CompanyContext& context, const CompanyCandidates& candidates) = 0;
};

// The sum of the weights of a candidate's features.
float scoreCandidate(std::span<const float> weights, const CompanyCandidate& candidate);
// The best-scoring candidate; the earlier one on a tie.
int bestCandidate(std::span<const float> weights, const CompanyCandidates& candidates);
// The candidate the rules chose, 0 ("no firm") when it is none of them.
int ruledCandidate(const CompanyContext& context, const CompanyCandidates& candidates);
// The best-scoring candidate where it scores clearly above the rules' choice, else the rules' choice.
int learnedOrRuled(std::span<const float> weights, const CompanyCandidates& candidates, int ruled);

// Puts another decider in place of the built-in model on this thread for
// its lifetime: training records candidates, evaluation tries other weights.
class ScopedCompanyDecider {
public:
    explicit ScopedCompanyDecider(CompanyDecider& decider);
    ~ScopedCompanyDecider();
    ScopedCompanyDecider(const ScopedCompanyDecider&) = delete;
    ScopedCompanyDecider& operator=(const ScopedCompanyDecider&) = delete;

private:
    CompanyDecider* m_previous;
};

// The piece that names the firm, -1 for none.
int chooseCompanyPiece(const Pieces& pieces, const CompanyContext& context);

}  // namespace kolvara::extended
