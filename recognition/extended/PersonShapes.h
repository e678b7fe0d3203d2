#pragma once

// Names of people, their roles, and company names.

#include <QString>
#include <QStringView>

namespace kolvara::extended {

struct PersonName {
    QString anrede;  // "Herr" or "Frau"
    QString titel;   // "Dr.", "Prof. Dr.", "Dipl.-Ing."
    QString name;    // given name and family name
    // A salutation, a title or a known given name vouch for it being a person.
    bool certain = false;
};

// A salutation and titles, if any, then two to four capitalised name words.
bool parsePersonName(QStringView text, PersonName& out);

// A capitalised word of a name ("Schulze-Hagen") or a particle ("von").
bool isNameWord(QStringView word);

// "Herr", "Herrn", "Frau" and their short forms.
bool isSalutationWord(QStringView word);

// A legal form, a trade word or a trade ending makes a line a company name.
bool looksLikeCompany(QStringView text);
bool hasLegalForm(QStringView text);

// A job title or role that starts with a role word ("Leiterin Einkauf").
bool isRoleLine(QStringView text);

// "Niederlassung Süd", "Abteilung Einkauf": a line that continues a company name.
bool isCompanyContinuation(QStringView text);

}  // namespace kolvara::extended
