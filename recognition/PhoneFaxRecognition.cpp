/*
 * Finds telephone and fax numbers in the line list by keyword and digit tests and cuts each number
 * out of its line from the first number marker on. It also derives the country from an
 * international prefix. Both scans stop at the first empty line and keep the last matching line,
 * storing its index in ZTelefon or ZFax.
 */
#include "recognition/PhoneFaxRecognition.h"

#include "recognition/TextOps.h"

namespace kolvara {

using namespace text;

namespace {

qsizetype numberStart(const QString& line)
{
    // Markers are tried by priority, not by their place in the line: in "+49 (0)30 1234" the
    // number starts at "(", giving "(0)301234".
    for (const char16_t* marker : {u"(", u"+", u"0"}) {
        if (const qsizetype p = positionOf(marker, line))
            return p;
    }
    return 0;
}

bool isFaxLine(const QString& line)
{
    return keywordTest(line, u"fax") && digitCount(line).count > 5;
}

bool isTelephoneLine(const QString& line)
{
    if ((keywordTest(line, u"tel.") || keywordTest(line, u"fon")) && digitCount(line).count > 5)
        return true;
    // Lines naming "Telefon", "+49" or "0049" pass without the check for more than five digits.
    return keywordTest(line, u"Telefon") || keywordTest(line, u"+49") || keywordTest(line, u"0049");
}

struct DiallingCode {
    const char16_t* code;
    const char16_t* land;
};

constexpr DiallingCode diallingCodes[] = {
    {u"49", u"D"}, {u"33", u"F"}, {u"43", u"A"}, {u"41", u"CH"}, {u"34", u"E"}, {u"39", u"I"},
};

}  // namespace

QString numberText(const QString& line)
{
    const qsizetype start = numberStart(line);
    if (start == 0)
        return {};
    return removeChar(QStringView(line).sliced(start - 1), u' ');
}

void recogniseFax(const LineList& lines, TAdresse& adresse)
{
    for (int i = 0; i < lines.count(); ++i) {
        const QString& line = lines.lines()[i];
        if (line.isEmpty())
            return;
        if (isFaxLine(line) && numberStart(line) > 0) {
            adresse.Fax = numberText(line);
            adresse.ZFax = i;
        }
    }
}

void recogniseTelephone(const LineList& lines, TAdresse& adresse)
{
    for (int i = 0; i < lines.count(); ++i) {
        const QString& line = lines.lines()[i];
        // Everything from the first fax mention on belongs to the fax number.
        if (line.isEmpty() || keywordTest(line, u"fax"))
            return;
        if (isTelephoneLine(line) && numberStart(line) > 0) {
            adresse.Telefon = numberText(line);
            adresse.ZTelefon = i;
        }
    }
}

void countryFromDiallingCode(const QString& telefon, TAdresse& adresse)
{
    if (telefon.isEmpty())
        return;
    QStringView prefix;
    // The prefix is three characters in the plus form and four in the double-zero form. "+4930..."
    // gives "+49" and Land "D", and "0041..." gives "0041" and "CH". A code not in the table, such
    // as "+1...", leaves Land unchanged.
    if (telefon.startsWith(u'+'))
        prefix = QStringView(telefon).first(qMin<qsizetype>(3, telefon.size()));
    else if (telefon.startsWith(u"00"))
        prefix = QStringView(telefon).first(qMin<qsizetype>(4, telefon.size()));
    else
        return;
    for (const DiallingCode& row : diallingCodes) {
        const QStringView code(row.code);
        const bool plusForm = prefix.size() == 3 && prefix[0] == u'+' && prefix.sliced(1) == code;
        const bool zeroForm = prefix.size() == 4 && prefix.startsWith(u"00") && prefix.sliced(2) == code;
        if (plusForm || zeroForm) {
            adresse.Land = QString::fromUtf16(row.land);
            return;
        }
    }
}

}  // namespace kolvara
