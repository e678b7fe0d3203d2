#pragma once

#include "recognition/extended/Piece.h"

#include <QStringView>

namespace kolvara::extended {

// Classifies a piece from its text, reading a field label in front of it.
// Returns the text left over behind a number, e-mail or web address ("Tel.
// 0711 1 Fax 0711 2"), which is to be classified as a piece of its own.
QString classifyPiece(Piece& piece, QStringView text);

// Classifies a piece whose label stood before it, on its own ("Telefon:" on
// one line, the number on the next). Returns false when the value does not
// fit the label; the piece is then left as it was.
bool classifyUnderLabel(Piece& piece, Hint hint);

// "Mit freundlichen Grüßen", "Sehr geehrte Damen und Herren,": a line that opens or closes a letter or mail.
bool startsWithGreeting(QStringView text);

// Greetings, opening hours, ratings, register, tax and bank lines,
// navigation, sentences.
bool isNoiseText(QStringView text);

// "11. Jan. 2024", "3. März 2022": a date with its month's name, as posts and reviews are dated.
bool isWrittenDate(QStringView text);

// A word of a sentence: in small letters and none of the small words of names ("für", "und", "der").
bool isSentenceWord(QStringView word);

// Words of headings and buttons only ("Kontakt & Anfahrt", "Adresse, Öffnungszeiten").
bool isHeadingText(QStringView text);

}  // namespace kolvara::extended
