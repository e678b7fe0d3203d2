/*
 * Turns the first vCard in a capture into pieces whose class and hint come from the card's
 * properties, not from the shape of the text. readVCard finds the BEGIN:VCARD line. readProperties
 * rebuilds the logical lines below it, splits each into name, parameters and value, decodes
 * quoted-printable values and stops at END. addCompany, addPerson, addAddress and addChannels then
 * read that list in this order and append to the caller's pieces. Where a card holds several ORG
 * or ADR properties, the one typed WORK is taken. Each piece keeps the physical line on which its
 * property began.
 */
#include "recognition/extended/VCard.h"

#include "recognition/extended/ContactChannels.h"
#include "recognition/extended/PostalShapes.h"
#include "recognition/extended/TextShapes.h"

#include <QByteArray>
#include <QStringList>

namespace kolvara::extended {

namespace {

// One logical line of the card, split at its first colon outside quotes.
struct Property {
    QString name;    // upper case, without a group prefix ("item1.")
    QString params;  // upper case, as written ("TYPE=WORK,VOICE")
    QString value;
    // Index in the capture's lines of the physical line the property began on; it is copied into
    // every piece made from it.
    int line = 0;
};

// "=C3=9F" back to "ß"; a final "=" joined the line with the next one.
QString decodeQuotedPrintable(QStringView value)
{
    // Bytes are gathered first and read as UTF-8 only at the end, since one character may take
    // several "=XX" escapes.
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // An "=" needs two more characters after it. One that stands too near the end, or that is
        // followed by no hex number, is kept as written.
        if (value[i] == u'=' && i + 2 < value.size()) {
            bool ok = false;
            const int byte = value.sliced(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(byte);
                i += 2;
                continue;
            }
        }
        // Any other character goes in as a single Latin-1 byte.
        bytes += value[i].toLatin1();
    }
    return QString::fromUtf8(bytes);
}

// Splits a structured value at its unescaped ";" and undoes the escapes.
QStringList components(QStringView value)
{
    // Starts with one empty part, so an empty value still yields one component and index 0 always
    // exists.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash escapes the next character. "\n" or "\N" becomes a blank, and any other
        // escaped character is kept literally, so "Muster\;Bau;Eva" gives "Muster;Bau" and "Eva".
        // A backslash that is the last character is kept as it is.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            parts.back() += (next == u'n' || next == u'N') ? QChar(u' ') : next;
        } else if (c == u';') {
            parts.append(QString());
        } else {
            parts.back() += c;
        }
    }
    // Trimming each part also removes a blank left by an escaped line break at the part's edge.
    for (QString& p : parts)
        p = collapseBlanks(p);
    return parts;
}

// Where a property's name and parameters end: the first colon outside quotes
// ("ADR;LABEL=\"Hauptstraße 5\n10117 Berlin\":;;Hauptstraße 5;…").
qsizetype valueColon(const QString& line)
{
    // Each double quote flips the state, so a colon inside a quoted LABEL parameter is passed
    // over.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u':' && !quoted)
            return i;
    }
    return -1;
}

// The card's logical lines with their first physical line: folded lines
// (starting with a blank) and quoted-printable soft breaks joined.
std::vector<Property> readProperties(const QStringList& lines, int first)
{
    struct Logical {
        QString text;
        int line;
    };
    std::vector<Logical> logical;
    // The fold test comes before the soft-break test, so a physical line that starts with a blank
    // always continues the previous logical line.
    for (int i = first; i < lines.size(); ++i) {
        const QString& raw = lines[i];
        if ((raw.startsWith(u' ') || raw.startsWith(u'\t')) && !logical.empty()) {
            // Only the one blank or tab that marks the fold is dropped.
            logical.back().text += raw.mid(1);
            continue;
        }
        // A quoted-printable value that ends in "=" goes on in the next physical line: the "=" is
        // cut and that line is joined, trimmed. Only the part before the value colon is searched,
        // because the value itself may contain "QUOTED-PRINTABLE".
        if (!logical.empty() && logical.back().text.endsWith(u'=')
            && logical.back().text.left(valueColon(logical.back().text)).toUpper().contains(u"QUOTED-PRINTABLE")) {
            logical.back().text.chop(1);
            logical.back().text += raw.trimmed();
            continue;
        }
        logical.push_back({raw, i});
    }
    std::vector<Property> props;
    for (const Logical& l : logical) {
        const qsizetype colon = valueColon(l.text);
        // A line with no colon, or one that starts with a colon, has no name and is skipped.
        if (colon <= 0)
            continue;
        QString head = l.text.left(colon).trimmed().toUpper();
        // END ends the reading, so the properties of a later card in the same capture are never
        // read.
        if (head == u"END")
            break;
        const qsizetype dot = head.indexOf(u'.');
        const qsizetype semi = head.indexOf(u';');
        // A group prefix such as "ITEM1." is cut only when its dot comes before any semicolon, so
        // in "TEL;TYPE=X.Y" the dot stays.
        if (dot > 0 && (semi < 0 || dot < semi))
            head = head.mid(dot + 1);
        Property p;
        p.line = l.line;
        // The semicolon is searched again because cutting the group moved it. Whether a semicolon
        // exists does not change.
        p.name = semi < 0 ? head : head.left(head.indexOf(u';'));
        p.params = semi < 0 ? QString() : head.mid(head.indexOf(u';') + 1);
        // The value keeps its case and blanks; only the name and the parameters are upper case.
        p.value = l.text.mid(colon + 1);
        props.push_back(std::move(p));
    }
    // Decoding runs on the joined value, after the soft-break "=" signs are gone, so those signs
    // are not read as escapes.
    for (Property& p : props)
        if (p.params.contains(u"QUOTED-PRINTABLE"))
            p.value = decodeQuotedPrintable(p.value);
    return props;
}

// A substring test on the upper-cased parameters. It covers all three spellings and any order of
// the types.
bool hasType(const Property& p, QStringView type)
{
    // "TYPE=WORK,VOICE", "WORK;VOICE" (2.1), "TYPE=\"voice,work\"" (4.0)
    return p.params.contains(type);
}

Piece pieceOf(const Property& p, PieceClass kind, QString text, Hint hint = Hint::None)
{
    Piece piece;
    piece.line = p.line;
    piece.kind = kind;
    piece.hint = hint;
    piece.text = std::move(text);
    return piece;
}

// Gives the first property of the name whose parameters contain the type, else the first property
// of the name, else null. With an empty type it gives the first property of the name either way.
const Property* preferred(const std::vector<Property>& props, QStringView name, QStringView type)
{
    const Property* first = nullptr;
    for (const Property& p : props) {
        if (p.name != name)
            continue;
        if (hasType(p, type))
            return &p;
        if (!first)
            first = &p;
    }
    return first;
}

void addCompany(const std::vector<Property>& props, Pieces& out)
{
    const Property* org = preferred(props, u"ORG", u"WORK");
    if (!org)
        return;
    // The first unit is the firm and later units are parts of it: "Musterbau GmbH;Vertrieb" gives
    // a Company piece and a Text piece marked as a continuation. Empty units are skipped, so an
    // empty first unit means no Company piece.
    const QStringList units = components(org->value);
    for (qsizetype k = 0; k < units.size(); ++k) {
        if (units[k].isEmpty())
            continue;
        Piece piece = pieceOf(*org, PieceClass::Company, units[k], k == 0 ? Hint::Company : Hint::None);
        if (k > 0) {
            piece.kind = PieceClass::Text;
            piece.continuation = true;
        }
        out.push_back(std::move(piece));
    }
}

void addPerson(const std::vector<Property>& props, Pieces& out)
{
    QString name;
    const Property* n = preferred(props, u"N", u"");
    const Property* fn = preferred(props, u"FN", u"");
    // The piece takes its line from N whenever the card has one, even when the name then comes
    // from FN.
    const Property* source = n ? n : fn;
    if (!source)
        return;
    if (n) {
        // family; given; additional; prefixes; suffixes
        const QStringList c = components(n->value);
        // Reordered as prefix, given, additional, family, and the suffix is dropped.
        // "Muster;Eva;;Dr.;" becomes "Dr. Eva Muster" once the empty middle part collapses.
        // value() gives an empty string for a missing component.
        const QStringList order{c.value(3), c.value(1), c.value(2), c.value(0)};
        name = collapseBlanks(order.join(u' '));
    }
    if (name.isEmpty() && fn)
        name = collapseBlanks(components(fn->value).join(u' '));
    const Property* org = preferred(props, u"ORG", u"WORK");
    // No person piece is made when the name equals the first ORG unit, as on a card made for a
    // firm.
    if (name.isEmpty() || (org && components(org->value).value(0) == name))
        return;
    out.push_back(pieceOf(*source, PieceClass::Person, name, Hint::Contact));
}

void addAddress(const std::vector<Property>& props, Pieces& out)
{
    const Property* adr = preferred(props, u"ADR", u"WORK");
    if (!adr)
        return;
    // post box; extended; street; locality; region; postcode; country
    const QStringList c = components(adr->value);
    // When the street component is empty, the post box component is used instead.
    const QString street = c.value(2).isEmpty() ? c.value(0) : c.value(2);
    if (!street.isEmpty()) {
        Piece piece = pieceOf(*adr, isPostBox(street) ? PieceClass::PostBox : PieceClass::Street, street, Hint::Street);
        piece.value = street;
        piece.strongStreet = true;
        out.push_back(std::move(piece));
    }
    // Postcode and city are needed together. Without both, neither the place piece nor the country
    // piece is made.
    if (c.value(5).isEmpty() || c.value(3).isEmpty())
        return;
    Piece place = pieceOf(*adr, PieceClass::PostcodeCity, c.value(5) + u' ' + c.value(3), Hint::PostcodeCity);
    PostcodeCity pc;
    // When parsePostcode accepts the postcode, the piece takes the postcode and country that
    // parsePostcode returns. Otherwise the raw component becomes the value.
    if (parsePostcode(c.value(5), pc)) {
        place.value = pc.postcode;
        place.country = pc.country;
    } else {
        place.value = c.value(5);
    }
    place.city = c.value(3);
    out.push_back(std::move(place));
    if (!c.value(6).isEmpty()) {
        Piece country = pieceOf(*adr, PieceClass::Country, c.value(6), Hint::Country);
        // A country that parseCountry does not know keeps its text but gets no country code.
        if (!parseCountry(c.value(6), country.country))
            country.country.clear();
        out.push_back(std::move(country));
    }
}

void addChannels(const std::vector<Property>& props, Pieces& out)
{
    // Work numbers first: the first telephone piece becomes Telefon.
    for (const bool work : {true, false}) {
        // Each pass walks the whole card and takes only properties whose WORK type matches the
        // pass, so card order holds within the work numbers and within the rest.
        for (const Property& p : props) {
            if (p.name != u"TEL" || hasType(p, u"WORK") != work)
                continue;
            QString value = p.value.trimmed();
            // vCard 4.0 may write a number as a "tel:" URI. The prefix is cut, ignoring case,
            // before the number is searched.
            if (value.startsWith(u"tel:", Qt::CaseInsensitive))
                value = value.mid(4);
            const Found number = findPhoneNumber(value);
            if (number.value.isEmpty())
                continue;
            // When a property has both FAX and CELL, FAX wins.
            const bool fax = hasType(p, u"FAX");
            const bool cell = hasType(p, u"CELL");
            Piece piece = pieceOf(p, fax ? PieceClass::Fax : cell ? PieceClass::Mobile : PieceClass::Phone, value,
                                  fax ? Hint::Fax : cell ? Hint::Mobile : Hint::Phone);
            piece.value = number.value;
            out.push_back(std::move(piece));
        }
    }
    // Mail and web addresses follow the numbers, in card order.
    for (const Property& p : props) {
        Found found;
        PieceClass kind = PieceClass::Text;
        if (p.name == u"EMAIL") {
            found = findEmail(p.value);
            kind = PieceClass::Email;
        } else if (p.name == u"URL") {
            // components undoes escapes such as "\:" in a 3.0 URL, and the join puts back any
            // unescaped semicolons.
            found = findWebAddress(components(p.value).join(u';'), true);
            kind = PieceClass::Web;
        }
        if (found.value.isEmpty())
            continue;
        // The piece's text is the raw property value; only its value holds the address that was
        // found.
        Piece piece = pieceOf(p, kind, p.value, kind == PieceClass::Email ? Hint::Email : Hint::Web);
        piece.value = found.value;
        out.push_back(std::move(piece));
    }
}

}  // namespace

bool readVCard(const LineList& lines, Pieces& pieces)
{
    const QStringList& all = lines.lines();
    int begin = -1;
    // Only lines that trim to exactly 11 characters are compared, which turns most lines away
    // cheaply. The loop stops at the first card.
    for (int i = 0; i < all.size() && begin < 0; ++i)
        if (const QStringView t = QStringView(all[i]).trimmed(); t.size() == 11 && t.compare(u"BEGIN:VCARD", Qt::CaseInsensitive) == 0)
            begin = i;
    if (begin < 0)
        return false;
    const std::vector<Property> props = readProperties(all, begin + 1);
    // This call order fixes the order of the pieces: company, person, address, then numbers, mail
    // and web.
    addCompany(props, pieces);
    addPerson(props, pieces);
    addAddress(props, pieces);
    addChannels(props, pieces);
    // Returns true whenever a BEGIN line was found, even if the card yields no pieces. Pieces are
    // appended to the list, not put in its place.
    return true;
}

}  // namespace kolvara::extended
