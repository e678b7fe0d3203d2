#include "recognition/TextPreparation.h"

#include "recognition/TextOps.h"

#include <algorithm>

namespace kolvara {

using namespace text;

void separatorSplit(LineList& lines, QChar separator)
{
    // Building the result front to back gives the same list as splitting
    // from the last line up, without shifting the list on every insert.
    QStringList result;
    result.reserve(lines.count() * 2);
    for (const QString& line : lines.lines()) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0) {
            result.append(line);
            continue;
        }
        result.append(trimmed(QStringView(line).first(at)));
        QString right = trimmed(QStringView(line).sliced(at + 1));
        if (!right.isEmpty())
            result.append(std::move(right));
    }
    lines.lines() = std::move(result);
}

void lineCleanup(LineList& lines)
{
    QStringList kept;
    kept.reserve(lines.count());
    for (const QString& line : lines.lines()) {
        QString cleaned = line.contains(u'<') ? removeTags(line) : trimmed(line);
        if (cleaned.contains(u'\n') || cleaned.contains(u'\r')) {
            cleaned.remove(u'\n');
            cleaned.remove(u'\r');
        }
        if (!trimmedView(cleaned).isEmpty())
            kept.append(std::move(cleaned));
    }
    lines.lines() = std::move(kept);
}

namespace {

struct FactPass {
    const char16_t* keyword;
    const char16_t* label;
    // A letter of the keyword that few lines hold: a line without it is passed
    // over by a quick search. A letter beyond ASCII stands in the line as written
    // (only a..z are folded), an ASCII letter, given small, in either case.
    char16_t probe;
};

constexpr FactPass factPasses[] = {
    {u"Firmengründung", u"Gründ ", u'ü'},
    {u"Gründung", u"Gründ ", u'ü'},
    {u"Beschäftigte", u" AnzMA ", u'ä'},
    {u"Mitarbeiter", u" AnzMA ", u'b'},
    {u"Geschäftsführer", u" GF ", u'ä'},
    {u"GF", u" GF ", u'f'},
};

}  // namespace

void collectCompanyFacts(const LineList& lines, TAdresse& adresse)
{
    for (std::size_t pass = 0; pass < std::size(factPasses); ++pass) {
        // "Gründung" only counts when no line spoke of "Firmengründung".
        if (pass == 1 && !adresse.Info.isEmpty())
            continue;
        const QStringView keyword(factPasses[pass].keyword);
        const char16_t probe = factPasses[pass].probe;
        for (const QString& line : lines.lines()) {
            if (indexOfUnit(line, probe) < 0 && (probe >= 128 || indexOfUnit(line, char16_t(probe - 32)) < 0))
                continue;
            const qsizetype p = keywordPosition(line, keyword);
            if (p == 0)
                continue;
            adresse.Info += QStringView(factPasses[pass].label);
            adresse.Info += trimmedView(QStringView(line).sliced(p - 1 + keyword.size()));
        }
    }
}

}  // namespace kolvara
