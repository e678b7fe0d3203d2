#pragma once

// Text that runs an address's parts together without separators, as a
// search hit or a page's footer shows it: "Impressum Musterbau GmbH
// Hauptstraße 5 10117 Berlin Telefon: 030 123456".

#include <QStringView>

namespace kolvara::extended {

// Cuts the text where a street, a postcode with its place or a contact label
// begins; returns how many parts it wrote (1 when nothing was cut). A
// heading word before the first part ("Impressum") and the "in" before a
// postcode ("… 11 in 12159 Berlin") are left out. `afterSentence` tells that
// a sentence of the same line ends right before the text ("Impressum. …").
int splitRunOnText(QStringView text, QStringView* parts, int max, bool afterSentence = false);

}  // namespace kolvara::extended
