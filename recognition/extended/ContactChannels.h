#pragma once

// Telephone numbers, e-mail and web addresses inside a piece of text.

#include <QString>
#include <QStringView>

namespace kolvara::extended {

struct Found {
    QString value;       // normalised; empty when nothing was found
    QString before;  // the text before what was found, trimmed
    QString after;   // the text after it, trimmed
};

// A number of 6 to 20 digits from its first "+", "(" or digit on; blanks are
// dropped, "/", "-" and brackets kept.
Found findPhoneNumber(QStringView text);
// True when the whole text is a telephone number as written ("0711 / 123 45-6").
bool isPhoneShape(QStringView text);

// An e-mail address, also written "name [at] firma (dot) de"; "mailto:" dropped.
Found findEmail(QStringView text);

// A web address beginning with "www." or a scheme (dropped, as is a final
// "/"); with `bare`, also a lone domain such as "firma.de".
Found findWebAddress(QStringView text, bool bare);

// Whether a web address may be the firm's own: a word of its domain occurs
// in the firm's name or in the domain of its e-mail address. A directory's or
// search engine's address shares neither.
bool webAddressFits(QStringView address, QStringView firmName, QStringView email);

// The top-level domain of a web or e-mail address ("de"), empty when none.
QStringView topLevelDomain(QStringView address);

}  // namespace kolvara::extended
