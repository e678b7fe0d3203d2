#include "recognition/ContactPerson.h"

#include "recognition/TextOps.h"

namespace kolvara {

using namespace text;

namespace {

template <std::size_t N>
bool lastListedWordIn(const QString& text, const char16_t* const (&words)[N], QString& found)
{
    bool any = false;
    for (const char16_t* word : words) {
        if (positionOf(word, text) > 0) {
            found = QString::fromUtf16(word);
            any = true;
        }
    }
    return any;
}

constexpr const char16_t* salutations[] = {u"Herr", u"Frau"};
// In test order: of several titles in one text the one listed last wins.
// The short forms of the Diplom degrees are titles as much as the long ones.
constexpr const char16_t* titles[] = {u"Dr.",         u"Prof.",       u"Dipl.-Kaufm.",     u"Dipl.-Ing.",
                                      u"Dipl.-Kfm.",  u"Dipl.-Kffr.", u"Dipl.-Wirt.-Ing.", u"Dipl.-Inf.",
                                      u"Dipl.-Betriebsw.", u"Dipl.-Psych."};

}  // namespace

bool salutationTest(const QString& text, QString& found)
{
    return lastListedWordIn(text, salutations, found);
}

bool titleTest(const QString& text, QString& found)
{
    return lastListedWordIn(text, titles, found);
}

void splitContactText(const QString& text, TAdresse& adresse)
{
    QString rest = text;
    if (salutationTest(rest, adresse.Anrede_AP1))
        rest = replaceAndTrim(rest, adresse.Anrede_AP1);
    if (titleTest(rest, adresse.Titel_AP1))
        rest = replaceAndTrim(rest, adresse.Titel_AP1);
    adresse.Ansprechpartner1 = rest;
}

}  // namespace kolvara
