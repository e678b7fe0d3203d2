#include "recognition/extended/WrappedText.h"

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
    return l.text.size() >= wrapWidth && !l.text.contains(u'\t') && !l.text.contains(u"   ")
        && !l.text.contains(u'\u203A');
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
// its end ("… schriftlich an", "… im Sinne der"), or a small word at the start
// of the next.
bool runsOn(const SourceLine& line, const SourceLine& next)
{
    if (!isWide(line) || next.line != line.line + 1 || next.text.isEmpty())
        return false;
    const QStringView first = QStringView(next.text).first(std::max<qsizetype>(0, next.text.indexOf(u' ')));
    const QStringView last = QStringView(line.text).sliced(line.text.lastIndexOf(u' ') + 1);
    return line.text.endsWith(u',') || isSmallWord(last) || isSmallWord(first.isEmpty() ? next.text : first);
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
// Musterbau GmbH hat ihren Sitz …").
bool joinsNext(const SourceLine& line, const SourceLine& next)
{
    return isWide(line) && !next.text.contains(line.text) && next.line == line.line + 1 && !next.text.contains(u'\t') && !next.text.contains(u'\u203A')
        && (!endsSentence(line.text) || isWide(next));
}

}  // namespace

void joinWrappedLines(std::vector<SourceLine>& lines)
{
    if (!isWrappedParagraph(lines))
        return;
    std::vector<SourceLine> joined;
    joined.reserve(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0 || !joinsNext(lines[k - 1], lines[k])) {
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
