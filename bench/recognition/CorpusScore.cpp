/*
 * Scores recognition against a labelled corpus. readCorpus turns a file of one JSON object per
 * line into captures. scoreCorpus runs dispatchRecognition on each one and compares every scored
 * field through sameValue, which normalises both sides first. It tallies the results per layout,
 * split into addresses and non-addresses. recordValue finds record members by name through the
 * column macro list, so scoredFields, the JSON field keys and the member names must be spelled
 * alike.
 */
#include "bench/recognition/CorpusScore.h"

#include "recognition/ModeDispatch.h"
#include "store/AddressColumns.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace kolvara::bench {

const QStringList& scoredFields()
{
    // The spelling and case, such as "FirmenBez2" and "plz", must match the record members
    // exactly; a name with no matching member reads as empty in recordValue.
    static const QStringList fields{"Firmenbez1", "FirmenBez2",       "FirmenBez3", "Anrede_AP1", "Titel_AP1",
                                    "Ansprechpartner1", "Strasse", "plz",        "Ort",        "Land",
                                    "Telefon",    "Fax",              "Email",      "Internet"};
    return fields;
}

void setFormKeywords(TGrundeinstellungen& settings)
{
    const char* keywords[] = {"Firma:", "Ansprechpartner:", "Straße:", "PLZ:", "Ort:",
                              "Land:",  "Telefon:",         "Fax:",    "E-Mail:", "Internet:"};
    // keyword() is numbered from 1, so keyword(1) gets "Firma:".
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QString::fromUtf8(keywords[n - 1]);
    settings.Schwelle = QStringLiteral("85");
}

std::vector<LabelledCapture> readCorpus(const QString& path, QString* error)
{
    std::vector<LabelledCapture> corpus;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return corpus;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        // A line that is not a JSON object gives an empty object, so a capture with id 0 and empty
        // text is still appended.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        LabelledCapture c;
        c.id = o.value("id").toInt();
        c.layout = o.value("layout").toString();
        c.address = o.value("address").toBool();
        c.text = o.value("text").toString();
        const QJsonObject f = o.value("fields").toObject();
        // A missing field becomes an empty string, so every capture holds every scored key and the
        // later at() calls find it.
        for (const QString& name : scoredFields())
            c.fields[name] = f.value(name).toString();
        corpus.push_back(std::move(c));
    }
    return corpus;
}

namespace {

QString normalised(const QString& field, const QString& value)
{
    QString v = value.simplified();
    if (field == u"Telefon" || field == u"Fax") {
        // A leading plus becomes "00" and every other digit is kept, including a bracketed zero:
        // "+49 (0)89 123" gives "0049089123".
        QString digits = v.startsWith(u'+') ? QStringLiteral("00") : QString();
        for (QChar c : v)
            if (c.isDigit())
                digits += c;
        return digits;
    }
    if (field == u"plz") {
        QString digits;
        for (QChar c : v)
            if (c.isDigit())
                digits += c;
        return digits;
    }
    if (field == u"Email" || field == u"Internet") {
        v = v.toLower();
        for (const char* scheme : {"https://", "http://"})
            if (v.startsWith(QLatin1String(scheme)))
                v = v.mid(int(qstrlen(scheme)));
        while (v.endsWith(u'/'))
            v.chop(1);
        return v;
    }
    if (field == u"Land") {
        // Both sides are looked up upper-cased, and a value not in the map is returned
        // upper-cased, so "d" still equals "D".
        static const std::map<QString, QString> codes{{"DE", "D"}, {"DEUTSCHLAND", "D"}, {"AT", "A"},
                                                      {"ÖSTERREICH", "A"}, {"SCHWEIZ", "CH"}, {"LI", "FL"}};
        const auto it = codes.find(v.toUpper());
        return it == codes.end() ? v.toUpper() : it->second;
    }
    return v;
}

}  // namespace

bool sameValue(const QString& field, const QString& truth, const QString& got, const QString& truePostcode)
{
    const QString t = normalised(field, truth);
    const QString g = normalised(field, got);
    // The postcode check uses the raw true value, so "80331" qualifies and "D-80331", with seven
    // characters, does not.
    if (field == u"Land" && g.isEmpty() && t == u"D" && truePostcode.size() == 5)
        return true;
    return t == g;
}

namespace {

QString recordValue(const TAdresse& a, const QString& name)
{
    // The record fields by name, from the one list of the table's columns.
#define KOLVARA_NO_FIELD(...)
// The column list macro expands to one {name, member pointer} pair for each record field, and
// KOLVARA_NO_FIELD drops the other columns.
#define KOLVARA_RECORD_FIELD(column, kind, width, member) {#member, &TAdresse::member},
    static const struct {
        const char* name;
        QString TAdresse::*member;
    } fields[] = {KOLVARA_ADDRESS_COLUMNS(KOLVARA_NO_FIELD, KOLVARA_RECORD_FIELD)};
#undef KOLVARA_RECORD_FIELD
#undef KOLVARA_NO_FIELD
    // A linear search over the table; an unknown name gives an empty string.
    for (const auto& f : fields)
        if (name == QLatin1String(f.name))
            return a.*f.member;
    return {};
}

void showWrong(const LabelledCapture& c, const DispatchResult& r, const TAdresse& a)
{
    std::fprintf(stderr, "---- #%d %s %s, recognised %d\n%s\n", c.id, qPrintable(c.layout),
                 c.address ? "address" : "no address", int(r.recognised), qPrintable(c.text));
    // A non-address case is wrong only because it was accepted, so no field lines follow.
    if (!c.address)
        return;
    for (const QString& name : scoredFields()) {
        const QString got = recordValue(a, name);
        if (!sameValue(name, c.fields.at(name), got, c.fields.at("plz")))
            std::fprintf(stderr, "  %-16s want [%s] got [%s]\n", qPrintable(name), qPrintable(c.fields.at(name)),
                         qPrintable(got));
    }
}

QString percent(int part, int whole)
{
    // A zero whole prints a dash instead of dividing by zero; the width of five keeps the table's
    // columns aligned.
    return whole == 0 ? QStringLiteral("    -") : QString::asprintf("%5.1f", 100.0 * part / whole);
}

}  // namespace

CorpusScore scoreCorpus(const std::vector<LabelledCapture>& corpus, const TGrundeinstellungen& settings,
                        const QString& onlyLayout, int show)
{
    CorpusScore score;
    SilentHooks hooks;
    int shown = 0;
    for (const LabelledCapture& c : corpus) {
        if (!onlyLayout.isEmpty() && c.layout != onlyLayout)
            continue;
        LineList lines(c.text);
        TAdresse a;
        const DispatchResult r = dispatchRecognition(lines, a, settings, QString(), hooks);
        // operator[] creates the layout's entry on first use, in the address map or the
        // non-address map.
        LayoutScore& s = (c.address ? score.addresses : score.nonAddresses)[c.layout];
        ++s.cases;
        s.accepted += r.recognised ? 1 : 0;
        bool allRight = r.recognised;
        if (c.address) {
            for (const QString& name : scoredFields()) {
                // When recognition refused the capture, every field counts as wrong, even one
                // whose true value is empty.
                const bool right = r.recognised && sameValue(name, c.fields.at(name), recordValue(a, name), c.fields.at("plz"));
                s.fieldCorrect[name] += right ? 1 : 0;
                allRight = allRight && right;
            }
            s.fullyCorrect += allRight ? 1 : 0;
        }
        // An address case is wrong unless recognition accepted it and every field matched; a
        // non-address case is wrong when it was accepted.
        const bool wrong = c.address ? !allRight : r.recognised;
        if (wrong && shown < show) {
            ++shown;
            showWrong(c, r, a);
        }
    }
    return score;
}

QString CorpusScore::table() const
{
    QString out = QStringLiteral("layout        cases accepted% correct%");
    for (const QString& name : scoredFields())
        out += u' ' + name.left(7).rightJustified(7);
    out += u'\n';
    LayoutScore total;
    auto row = [&](const QString& layout, const LayoutScore& s) {
        out += layout.leftJustified(13) + QString::asprintf(" %5d ", s.cases) + percent(s.accepted, s.cases)
            + QStringLiteral("    ") + percent(s.fullyCorrect, s.cases) + QStringLiteral("   ");
        for (const QString& name : scoredFields())
            out += QStringLiteral("  ") + percent(s.fieldCorrect.count(name) ? s.fieldCorrect.at(name) : 0, s.cases) + u' ';
        out += u'\n';
    };
    // std::map yields layouts in sorted order, and the total sums them field by field for the
    // closing row.
    for (const auto& [layout, s] : addresses) {
        row(layout, s);
        total.cases += s.cases;
        total.accepted += s.accepted;
        total.fullyCorrect += s.fullyCorrect;
        for (const auto& [name, n] : s.fieldCorrect)
            total.fieldCorrect[name] += n;
    }
    row(QStringLiteral("ALL ADDRESSES"), total);
    out += QStringLiteral("non-addresses cases wrongly accepted%\n");
    int cases = 0, accepted = 0;
    for (const auto& [layout, s] : nonAddresses) {
        out += layout.leftJustified(13) + QString::asprintf(" %5d ", s.cases) + percent(s.accepted, s.cases) + u'\n';
        cases += s.cases;
        accepted += s.accepted;
    }
    // The non-address summary gives only the share wrongly accepted across all layouts.
    out += QStringLiteral("ALL NON-ADDR.") + QString::asprintf(" %5d ", cases) + percent(accepted, cases) + u'\n';
    return out;
}

}  // namespace kolvara::bench
