/*
 * Builds one vCard per row. vCardOf gathers trimmed fields into a Card, which drops empty values
 * and folds each content line. writeVCards streams the cards through walkRows into a DeviceOutput.
 * Text is escaped before it reaches Card::add, so structured values keep their own ';' and ','
 * separators raw, while those inside a field come out as '\;' and '\,'. Names and addresses each
 * have a helper that decides which properties appear.
 */
#include "export/VCardWriter.h"

#include "store/AddressColumns.h"

#include <QStringList>

namespace kolvara {

namespace {

constexpr qsizetype kMaxLineOctets = 75;

bool isContinuationByte(char c)
{
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, and a fold never cuts just before
    // one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Backslash, comma, semicolon and line breaks are escaped in every text
// value, so one rule fits plain and structured properties alike.
QString escaped(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' || c == u',' || c == u';') {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            // A CR LF pair becomes a single \n rather than two; a lone CR or a lone LF also
            // becomes \n.
            if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString field(const AddressRow& row, int column)
{
    // Trimming makes a field that holds only blanks count as empty, so its property is dropped.
    return row.text(column).trimmed();
}

QStringList nonEmpty(const QStringList& values)
{
    QStringList kept;
    for (const QString& value : values) {
        if (!value.isEmpty())
            kept << value;
    }
    return kept;
}

QString joinedEscaped(const QStringList& values, QChar separator)
{
    QStringList parts;
    for (const QString& value : values)
        parts << escaped(value);
    return parts.join(separator);
}

// A card under construction: content lines, empty values left out.
class Card {
public:
    void add(const QString& nameAndParameters, const QString& escapedValue)
    {
        // Only the value is checked, after escaping. A structured value such as ";;;" is not empty
        // and would be kept, which is why addAddress checks its parts itself.
        if (!escapedValue.isEmpty())
            m_bytes += foldedLine((nameAndParameters + u':' + escapedValue).toUtf8());
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

struct PersonName {
    QString family;
    QString given;
};

// The last word is the family name, the words before it the given names.
PersonName splitName(const QString& name)
{
    const qsizetype lastSpace = name.lastIndexOf(u' ');
    // With no space, the whole name is the family name and the given name is empty. "Given Middle
    // Family" gives family "Family" and given "Given Middle"; trimmed() removes extra blanks
    // before the last word.
    if (lastSpace < 0)
        return {name, {}};
    return {name.mid(lastSpace + 1), name.left(lastSpace).trimmed()};
}

QString webAddress(const QString& value)
{
    if (value.isEmpty() || value.contains(QStringLiteral("://")))
        return value;
    return QStringLiteral("http://") + value;
}

void addNames(Card& card, const AddressRow& row, const QStringList& company)
{
    const QString contact = field(row, col::ANSPRECHPARTNER1);
    const QStringList prefixes = nonEmpty({field(row, col::ANREDE_AP1), field(row, col::TITEL_AP1)});
    // Without a contact the card describes the organisation. FN is the company lines joined by
    // blanks, or "Datensatz" with the record number when those are empty too; N is left out.
    if (contact.isEmpty()) {
        card.add(QStringLiteral("KIND"), QStringLiteral("org"));
        QString name = company.join(u' ');
        if (name.isEmpty())
            name = QStringLiteral("Datensatz %1").arg(row.text(col::DATENSATZNR));
        card.add(QStringLiteral("FN"), escaped(name));
        return;
    }
    // With salutation "Herr", title "Dr." and contact "Given Family", FN is "Herr Dr. Given
    // Family" and N is "Family;Given;;Herr,Dr.;". The prefixes are comma-joined inside their
    // component.
    card.add(QStringLiteral("FN"), escaped(nonEmpty(prefixes + QStringList{contact}).join(u' ')));
    const PersonName name = splitName(contact);
    card.add(QStringLiteral("N"), escaped(name.family) + u';' + escaped(name.given) + u';' + u';'
                                      + joinedEscaped(prefixes, u',') + u';');
}

void addAddress(Card& card, const AddressRow& row)
{
    const QStringList parts{field(row, col::STRASSE), field(row, col::ORT), field(row, col::PLZ),
                            field(row, col::LAND)};
    // When all four parts are empty there is no ADR at all; otherwise empty parts stay as empty
    // components so that every part keeps its position.
    if (nonEmpty(parts).isEmpty())
        return;
    // ADR components are post box, extended, street, locality, region, postal code and country;
    // box, extended and region stay empty here.
    card.add(QStringLiteral("ADR;TYPE=work"), QStringLiteral(";;%1;%2;;%3;%4")
                                                  .arg(escaped(parts[0]), escaped(parts[1]), escaped(parts[2]),
                                                       escaped(parts[3])));
}

}  // namespace

QByteArray foldedLine(QByteArrayView line)
{
    QByteArray out;
    // The reserve allows three extra bytes (CR LF and a blank) per 70 octets, plus the final CR
    // LF.
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    qsizetype start = 0;
    qsizetype room = kMaxLineOctets;
    while (line.size() - start > room) {
        // For 160 ASCII octets the pieces are 75, then 74, because the continuation blank counts,
        // and a last piece of 11.
        qsizetype end = start + room;
        // A cut that would land on a continuation byte backs up to the character's lead byte. The
        // condition end > start + 1 keeps every piece at least one octet long.
        while (end > start + 1 && isContinuationByte(line[end]))
            --end;
        out.append(line.sliced(start, end - start));
        out.append("\r\n ");
        start = end;
        room = kMaxLineOctets - 1;  // the leading blank counts
    }
    out.append(line.sliced(start));
    out.append("\r\n");
    return out;
}

QByteArray vCardOf(const AddressRow& row)
{
    const QStringList company = nonEmpty({field(row, col::FIRMENBEZ1), field(row, col::FIRMENBEZ2),
                                          field(row, col::FIRMENBEZ3)});
    Card card;
    // BEGIN and VERSION come first and END comes last; the other properties follow the order of
    // the calls in between.
    card.add(QStringLiteral("BEGIN"), QStringLiteral("VCARD"));
    card.add(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    addNames(card, row, company);
    // The company lines become ORG's semicolon-separated units, and with no company lines ORG is
    // dropped.
    card.add(QStringLiteral("ORG"), joinedEscaped(company, u';'));
    addAddress(card, row);
    card.add(QStringLiteral("TEL;TYPE=work,voice"), escaped(field(row, col::TELEFON)));
    card.add(QStringLiteral("TEL;TYPE=work,fax"), escaped(field(row, col::FAX)));
    card.add(QStringLiteral("EMAIL;TYPE=work"), escaped(field(row, col::EMAIL)));
    card.add(QStringLiteral("URL"), escaped(webAddress(field(row, col::INTERNET))));
    card.add(QStringLiteral("NOTE"), escaped(field(row, col::INFO)));
    card.add(QStringLiteral("CATEGORIES"),
             joinedEscaped(nonEmpty({field(row, col::ADRGRPZEICHEN1), field(row, col::ADRGRPZEICHEN2)}), u','));
    // The record number is neither escaped nor trimmed.
    card.add(QStringLiteral("X-KOLVARA-DATENSATZNR"), row.text(col::DATENSATZNR));
    card.add(QStringLiteral("END"), QStringLiteral("VCARD"));
    return card.bytes();
}

qint64 writeVCards(QIODevice& device, const RowSource& rows, const ExportProgress& progress)
{
    DeviceOutput out(device);
    // Cards follow one another directly, and each one ends with the CR LF of its END line.
    const qint64 written = walkRows(rows, progress, [&](const AddressRow& row) { out.append(vCardOf(row)); });
    out.flush();
    return written;
}

}  // namespace kolvara
