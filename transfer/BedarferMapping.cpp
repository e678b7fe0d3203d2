#include "transfer/BedarferMapping.h"

namespace kolvara {

namespace {

TargetValue stored(const AddressRow& row, int column)
{
    return row.text(column);
}

template <int Column>
TargetValue copied(const AddressRow& row, int)
{
    return stored(row, Column);
}

template <int Value>
TargetValue constant(const AddressRow&, int)
{
    return Value;
}

TargetValue text(const char* value)
{
    return QString::fromUtf8(value);
}

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

}  // namespace

QString trimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrBlank(text[begin]))
        ++begin;
    while (end > begin && isControlOrBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString targetStreet(const AddressRow& row)
{
    return row.text(col::STRASSE) + u' ' + row.text(col::HAUSNUMMER);
}

QString attentionLine(const AddressRow& row)
{
    return trimControls(row.text(col::ANREDE) + u' ' + row.text(col::TITEL) + u' ' + row.text(col::VORNAME) + u' '
                        + row.text(col::NAME));
}

QString letterSalutation(const AddressRow& row)
{
    const QString name = row.text(col::NAME);
    if (name.isEmpty())
        return QStringLiteral("Sehr geehrte Damen und Herren,");
    const QString anrede = row.text(col::ANREDE);
    const QString person = trimControls(anrede + u' ' + name);
    const QString opening = anrede == u"Frau" ? QStringLiteral("Sehr geehrte ") : QStringLiteral("Sehr geehrter ");
    return opening + person + u',';
}

const std::array<BedarferColumn, kBedarferColumnCount>& bedarferColumns()
{
    static const std::array<BedarferColumn, kBedarferColumnCount> columns{{
        {"BEDARFERNR", [](const AddressRow&, int number) -> TargetValue { return number; }},
        {"ANREDE", [](const AddressRow&, int) { return text("Firma"); }},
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
             if (row.isNull(col::UEBERNAHMEDAT))
                 return std::monostate{};
             return row.storedAt();
         }},
        {"BRIEFANR1", [](const AddressRow& row, int) -> TargetValue { return letterSalutation(row); }},
        {"SPRACHCODE", constant<1>},
        {"GSNR", constant<1>},
        {"BEDSTATUS", constant<1>},
        {"WAEHRCODE", [](const AddressRow&, int) { return text("EUR"); }},
        {"MWSTCODE", constant<1>},
    }};
    return columns;
}

std::array<TargetValue, kBedarferColumnCount> bedarferValues(const AddressRow& row, int customerNumber)
{
    std::array<TargetValue, kBedarferColumnCount> values;
    const auto& columns = bedarferColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        values[i] = columns[i].value(row, customerNumber);
    return values;
}

}  // namespace kolvara
