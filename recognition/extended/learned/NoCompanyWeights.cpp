#include "recognition/extended/learned/CompanyWeights.h"

namespace kolvara::extended {

// The trainer is built before there are weights to build in.
std::span<const float> builtInCompanyWeights() { return {}; }

}  // namespace kolvara::extended
