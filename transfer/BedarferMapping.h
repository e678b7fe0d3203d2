#pragma once

#include "store/AddressRow.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <variant>

namespace kolvara {

// A value for one column of a customer row: no value, text, integer or
// moment.
using TargetValue = std::variant<std::monostate, QString, int, QDateTime>;

// One column of table BEDARFER that the transfer writes, and how its value
// comes from a stored record and the customer number drawn for it.
struct BedarferColumn {
    const char* name;
    TargetValue (*value)(const AddressRow& stored, int customerNumber);
};

inline constexpr int kBedarferColumnCount = 25;

// The columns a new customer row gets, in the order they are filled; every
// other column of the row stays without a value.
const std::array<BedarferColumn, kBedarferColumnCount>& bedarferColumns();

// The values of a new customer row, in the order of bedarferColumns().
std::array<TargetValue, kBedarferColumnCount> bedarferValues(const AddressRow& stored, int customerNumber);

// Stored street, one blank, stored house number, joined as they are.
QString targetStreet(const AddressRow& stored);
// "ANREDE TITEL VORNAME NAME", trimmed as a whole; inner blanks stay.
QString attentionLine(const AddressRow& stored);
// "Sehr geehrte Damen und Herren," without a name; "Sehr geehrte Frau ..."
// for the salutation "Frau" exactly; "Sehr geehrter ..." otherwise.
QString letterSalutation(const AddressRow& stored);

}  // namespace kolvara
