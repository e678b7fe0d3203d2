#pragma once

#include "recognition/TAdresse.h"

namespace kolvara {

// Case-sensitive substring tests; of several matches the one listed last
// wins ("Frau" over "Herr", "Prof." over "Dr."). The found word goes to
// `found`, which is left alone when nothing matches.
bool salutationTest(const QString& text, QString& found);
bool titleTest(const QString& text, QString& found);

// Splits a contact text into Anrede_AP1, Titel_AP1 and Ansprechpartner1,
// removing the found salutation and title words.
void splitContactText(const QString& text, TAdresse& adresse);

}  // namespace kolvara
