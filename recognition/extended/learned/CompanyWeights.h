#pragma once

#include <span>

namespace kolvara::extended {

// The weights of the company chooser, one for every hashed feature, trained
// from the labelled captures when the program is built. Empty in the trainer
// itself, which then falls back on the rule-based choice.
std::span<const float> builtInCompanyWeights();

}  // namespace kolvara::extended
