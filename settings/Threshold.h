#pragma once

#include <QString>

#include <optional>

namespace kolvara {

// The acceptance threshold `Schwelle` of keyword recognition as the user
// typed it: a comma or a dot separates the decimals, blanks around it do not
// count. Empty or not a number gives no threshold.
std::optional<double> parseThreshold(const QString& text);

}  // namespace kolvara
