/*
 * Turns a stored address record into the values of one new BEDARFER customer row. A fixed table
 * pairs each column name with a function from the record and the drawn customer number to a value.
 * bedarferValues walks that table in order, and the target builds its insert statement from the
 * same table, so the positions of names and values match. targetStreet is also used by the
 * transfer's duplicate check.
 */
#include "transfer/BedarferMapping.h"

#include "recognition/TextOps.h"

namespace kolvara {

namespace {

// Column is a col:: index fixed at compile time, so each instantiation is a plain function that
// fits BedarferColumn's function pointer.
template <int Column>
TargetValue copied(const AddressRow& row, int)
{
    return row.text(Column);
}

template <int Value>
TargetValue constant(const AddressRow&, int)
{
    return Value;
}

TargetValue constantText(const char* value)
{
    return QString::fromUtf8(value);
}

}  // namespace

QString targetStreet(const AddressRow& row)
{
    // Example: street "Hauptstr." and house number "5" give "Hauptstr. 5"; an empty house number
    // leaves a trailing blank.
    return row.text(col::STRASSE) + u' ' + row.text(col::HAUSNUMMER);
}

QString attentionLine(const AddressRow& row)
{
    // Trimming removes codes 0 to 32 at both ends, as everywhere else.
    return text::trimmed(row.text(col::ANREDE) + u' ' + row.text(col::TITEL) + u' ' + row.text(col::VORNAME) + u' '
                        + row.text(col::NAME));
}

QString letterSalutation(const AddressRow& row)
{
    const QString name = row.text(col::NAME);
    if (name.isEmpty())
        return QStringLiteral("Sehr geehrte Damen und Herren,");
    const QString anrede = row.text(col::ANREDE);
    const QString person = text::trimmed(anrede + u' ' + name);
    // Example: NAME "Muster" with ANREDE "Frau" gives "Sehr geehrte Frau Muster,"; with an empty
    // ANREDE the trim leaves "Sehr geehrter Muster,".
    const QString opening = anrede == u"Frau" ? QStringLiteral("Sehr geehrte ") : QStringLiteral("Sehr geehrter ");
    return opening + person + u',';
}

const std::array<BedarferColumn, kBedarferColumnCount>& bedarferColumns()
{
    // Built once on first call. This order is the order of the insert's columns and of the bound
    // values, and kBedarferColumnCount must equal the number of entries.
    static const std::array<BedarferColumn, kBedarferColumnCount> columns{{
        {"BEDARFERNR", [](const AddressRow&, int number) -> TargetValue { return number; }},
        {"ANREDE", [](const AddressRow&, int) { return constantText("Firma"); }},
        {"TITEL", copied<col::TITEL>},
        {"FIRMA1", copied<col::FIRMENBEZ1>},
        {"FIRMA2", copied<col::FIRMENBEZ2>},
        {"FIRMA3", copied<col::FIRMENBEZ3>},
        {"STRASSE", [](const AddressRow& row, int) -> TargetValue { return targetStreet(row); }},
        {"PLZ", copied<col::PLZ>},
        {"ORT", copied<col::ORT>},
        {"LAND",
         [](const AddressRow& row, int) -> TargetValue {
             const QString land = row.text(col::LAND);
             return land.isEmpty() ? QStringLiteral("D") : land;
         }},
        {"TELEFON", copied<col::TELEFON>},
        {"TELEFAX", copied<col::FAX>},
        {"ZUHAENDEN", [](const AddressRow& row, int) -> TargetValue { return attentionLine(row); }},
        {"HOMEPAGE", copied<col::INTERNET>},
        {"EMAIL", copied<col::EMAIL>},
        {"GRKENN", copied<col::ADRGRPZEICHEN1>},
        {"MATCHCODE", copied<col::ADRGRPZEICHEN2>},
        {"INFORMATION", copied<col::INFO>},
        {"NEUDAT",
         [](const AddressRow& row, int) -> TargetValue {
             // A null takeover date leaves NEUDAT without a value; otherwise the row's storedAt()
             // moment is written.
             if (row.isNull(col::UEBERNAHMEDAT))
                 return std::monostate{};
             return row.storedAt();
         }},
        {"BRIEFANR1", [](const AddressRow& row, int) -> TargetValue { return letterSalutation(row); }},
        {"SPRACHCODE", constant<1>},
        {"GSNR", constant<1>},
        {"BEDSTATUS", constant<1>},
        {"WAEHRCODE", [](const AddressRow&, int) { return constantText("EUR"); }},
        {"MWSTCODE", constant<1>},
    }};
    return columns;
}

std::array<TargetValue, kBedarferColumnCount> bedarferValues(const AddressRow& row, int customerNumber)
{
    std::array<TargetValue, kBedarferColumnCount> values;
    const auto& columns = bedarferColumns();
    // Every function gets the same customer number; only BEDARFERNR uses it.
    for (std::size_t i = 0; i < columns.size(); ++i)
        values[i] = columns[i].value(row, customerNumber);
    return values;
}

}  // namespace kolvara
