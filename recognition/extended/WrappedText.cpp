#include "recognition/extended/WrappedText.h"

#include "recognition/extended/LineClassifier.h"

#include <algorithm>
#include <utility>

namespace kolvara::extended {

namespace {

// Wrapped at 45 columns or more, a line rarely keeps fewer characters before
// its break; an address block's lines are mostly shorter.
constexpr qsizetype wrapWidth = 35;

// A line of a layout (a tab, a column gap) or a search hit's address line
// ("www.musterbau.de › kontakt") is none of a paragraph's.
bool isWide(const SourceLine& l)
{
    static const QStringView layoutMarks[] = {u"\t", u"   ", u"\u203A", u" \u00B7 ", u" \u2022 ", u" | ", u" \u2027 "};
    return l.text.size() >= wrapWidth && l.text.contains(u' ')
        && std::none_of(std::begin(layoutMarks), std::end(layoutMarks), [&](QStringView m) { return l.text.contains(m); });
}

// "www.musterbau.de › kontakt", "www.musterbau.de/impressum" below a search hit's title.
bool isWebAddressLine(const QString& t)
{
    return t.contains(u'\u203A') || (!t.contains(u' ') && t.contains(u'/'));
}

// "an", "der", "einzureichen": a word in small letters only; "gGmbH", "e-mail:" or "i." are none.
bool isSmallWord(QStringView w)
{
    return w.size() > 1 && w.front().isLower()
        && std::all_of(w.begin(), w.end(), [](QChar c) { return c.isLetter() && !c.isUpper(); });
}

bool endsSentence(const QString& t)
{
    return t.endsWith(u'.') || t.endsWith(u'!') || t.endsWith(u'?');
}

// Whether the line visibly goes on in the next: a comma or a small word at
// its end ("… schriftlich an", "… im Sinne der"), a small word at the start
// of the next, or a sentence's words without the sentence's end.
bool runsOn(const SourceLine& line, const SourceLine& next)
{
    if (!isWide(line) || next.line != line.line + 1 || next.text.isEmpty())
        return false;
    const QStringView first = QStringView(next.text).first(std::max<qsizetype>(0, next.text.indexOf(u' ')));
    const QStringView last = QStringView(line.text).sliced(line.text.lastIndexOf(u' ') + 1);
    if (line.text.endsWith(u',') || isSmallWord(last) || isSmallWord(first.isEmpty() ? next.text : first))
        return true;
    // "… sind bis zum 15.09.2024 schriftlich an Sozialmedizinisches⏎Zentrum …": a sentence cut off.
    if (endsSentence(line.text) || line.text.endsWith(u':'))
        return false;
    int small = 0;
    for (qsizetype from = 0; from < line.text.size() && small < 2;) {
        qsizetype to = line.text.indexOf(u' ', from);
        if (to < 0)
            to = line.text.size();
        small += isSentenceWord(QStringView(line.text).sliced(from, to - from)) ? 1 : 0;
        from = to + 1;
    }
    return small >= 2;
}

bool isWrappedParagraph(const std::vector<SourceLine>& lines)
{
    if (lines.size() < 2)
        return false;
    const auto wide = std::count_if(lines.begin(), lines.end(), isWide);
    if (wide < 2 || wide * 2 < std::ptrdiff_t(lines.size()))
        return false;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        if (runsOn(lines[k], lines[k + 1]))
            return true;
    return false;
}

// A wide line goes on in the next unless a sentence ends it before a short
// line ("… elektronisch an post@musterbau.de.⏎- 3 -"); a table's cells never,
// nor a search hit's title that its text repeats ("Musterbau GmbH⏎Die
// Musterbau GmbH hat ihren Sitz …"). A short line after it is the
// paragraph's last only where the break runs on or nothing follows it
// ("Musterbau GmbH, Hauptstraße 5,⏎10117 Berlin").
bool joinsNext(const std::vector<SourceLine>& lines, std::size_t k)
{
    const SourceLine& line = lines[k - 1];
    const SourceLine& next = lines[k];
    if (!isWide(line) || next.line != line.line + 1 || next.text.contains(line.text) || next.text.contains(u'\t')
        || isWebAddressLine(next.text))
        return false;
    if (isWide(next))
        return true;
    if (endsSentence(line.text))
        return false;
    return k + 1 == lines.size() || lines[k + 1].line != next.line + 1 || runsOn(line, next);
}

}  // namespace

void joinWrappedLines(std::vector<SourceLine>& lines)
{
    if (!isWrappedParagraph(lines))
        return;
    std::vector<SourceLine> joined;
    joined.reserve(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0 || !joinsNext(lines, k)) {
            joined.push_back(lines[k]);
            continue;
        }
        QString& text = joined.back().text;
        // "Datenschutz-⏎Grundverordnung": a word broken at its hyphen stays one word.
        if (!(text.endsWith(u'-') && text.size() > 1 && text[text.size() - 2].isLetter()))
            text += u' ';
        text += lines[k].text;
    }
    lines = std::move(joined);
}

}  // namespace kolvara::extended
