#include "recognition/extended/WrappedText.h"

#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"

#include <algorithm>
#include <utility>

namespace kolvara::extended {

namespace {

// Wrapped at 45 columns or more, a line rarely keeps fewer characters before
// its break; an address block's lines are mostly shorter.
constexpr qsizetype wrapWidth = 35;

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Whether the line as copied (before a heading or a list's number was cut
// off) reaches the width a paragraph is wrapped at. A line of a layout (a
// tab, a column gap, separators between fields) or a search hit's address
// line ("www.musterbau.de › kontakt") is none of a paragraph's, nor a chat
// message ("[9:51] Uwe: …"), sent as it was typed.
bool isWide(const SourceLine& l, const LineList& raw)
{
    static const QStringView layoutMarks[] = {u"\t", u"   ", u"\u203A", u" \u00B7 ", u" \u2022 ", u" | ", u" \u2027 "};
    const QString& copied = raw.lines()[l.line];
    // A list's item ("• Musterbau GmbH, Hauptstraße 5, …") starts a line of its own.
    const bool listItem = copied.size() > 2 && isListBullet(copied[0]) && copied[1] == u' ' && copied[2].isLetter();
    return copied.size() >= wrapWidth && !copied.startsWith(u'[') && !listItem && l.text.contains(u' ')
        && std::none_of(std::begin(layoutMarks), std::end(layoutMarks), [&](QStringView m) { return containsExact(l.text, m); });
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

// "… Imbergstraße 31C, 5020⏎Salzburg", "… Schönkirchner Straße⏎1, 2230 …": a postcode
// before its place, a street before its number.
bool splitsAddress(QStringView last, QStringView first)
{
    const auto digits = [](QStringView w) { return std::all_of(w.begin(), w.end(), isAsciiDigit); };
    if ((last.size() == 4 || last.size() == 5) && digits(last))
        return true;
    return first.size() > 1 && first.size() <= 5 && first.endsWith(u',') && digits(first.first(1))
        && !hasDigit(last);
}

// "…, 10117 Berlin": the line's last two words are a postcode and a capitalised place.
bool endsWithPostcodeAndPlace(QStringView t)
{
    const qsizetype blank = t.lastIndexOf(u' ');
    // ("3100 St.⏎Pölten": a place cut after its abbreviation goes on.)
    if (blank < 5 || !startsUpper(t.sliced(blank + 1)) || t.endsWith(u'.') || t.endsWith(u'-'))
        return false;
    const qsizetype before = t.first(blank).lastIndexOf(u' ');
    const QStringView code = t.sliced(before + 1, blank - before - 1);
    return (code.size() == 4 || code.size() == 5) && std::all_of(code.begin(), code.end(), isAsciiDigit);
}

// A letter's salutation, its closing and the signature below it ("Mit freundlichen Grüßen⏎i. A. Eva Muster")
// frame its paragraphs: they count neither as a paragraph's lines nor against them.
std::ptrdiff_t framingLines(const std::vector<SourceLine>& lines)
{
    std::ptrdiff_t framing = 0;
    std::size_t closing = lines.size();
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (startsWithGreeting(lines[k].text)) {
            ++framing;
            closing = k > 0 ? k : closing;
        }
    const std::size_t signature = closing < lines.size() ? lines.size() - closing - 1 : 0;
    return framing + (signature <= 2 ? std::ptrdiff_t(signature) : 0);
}

class WrapReading {
public:
    WrapReading(const std::vector<SourceLine>& lines, const LineList& raw, std::ptrdiff_t framing)
        : m_lines(lines), m_counted(std::ptrdiff_t(lines.size()) - framing)
    {
        // A table's row, written as one labelled line a cell, is none either.
        m_wide.reserve(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const bool cell = (k > 0 && lines[k - 1].line == lines[k].line)
                || (k + 1 < lines.size() && lines[k + 1].line == lines[k].line);
            m_wide.push_back(!cell && isWide(lines[k], raw));
        }
    }

    // Most lines are wide, and one visibly runs on into the next.
    bool isParagraph() const
    {
        const auto wide = std::count(m_wide.begin(), m_wide.end(), true);
        if (wide < 2 || wide * 2 < m_counted)
            return false;
        for (std::size_t k = 0; k + 1 < m_lines.size(); ++k)
            if (runsOn(k))
                return true;
        return false;
    }

    // A wide line goes on in the next unless a sentence ends it before a
    // short line ("… elektronisch an post@musterbau.de.⏎- 3 -"); a table's
    // cells never, nor a search hit's title that its text repeats
    // ("Musterbau GmbH⏎Die Musterbau GmbH hat ihren Sitz …"). A short line
    // after it is the paragraph's last only where the break runs on or
    // nothing follows it ("Musterbau GmbH, Hauptstraße 5,⏎10117 Berlin").
    bool joinsNext(std::size_t k) const
    {
        const SourceLine& line = m_lines[k];
        const SourceLine& next = m_lines[k + 1];
        if (!m_wide[k] || next.line != line.line + 1 || next.text.contains(line.text) || next.text.contains(u'\t')
            || isWebAddressLine(next.text))
            return false;
        // "… 18:00 Uhr⏎Veranstaltungsort: Musterbau GmbH, …": a line opened by a label and its colon is a
        // field of its own.
        // ("Ihr Ansprechpartner ist Herr …" goes on a sentence: its verb is no colon.)
        if (const LabelMatch label = matchLabel(next.text); label.hint != Hint::None && label.colon) {
            const qsizetype colon = indexOfChar(next.text, u':');
            if (colon > 0 && (label.value.isEmpty() || next.text.constData() + colon < label.value.data()))
                return false;
        }
        // "… Hauptstraße 5, 10117 Berlin⏎Anmeldung bis …": after the postcode and its place a capitalised
        // word opens what follows the address.
        if (endsWithPostcodeAndPlace(line.text) && startsUpper(next.text))
            return false;
        if (m_wide[k + 1])
            return true;
        if (endsSentence(line.text))
            return false;
        return k + 2 == m_lines.size() || m_lines[k + 2].line != next.line + 1 || runsOn(k);
    }

private:
    // Whether line k visibly goes on in the next: a comma or a small word at
    // its end ("… schriftlich an", "… im Sinne der"), a small word at the
    // start of the next, a postcode or street cut from its place or number,
    // a bracket left open, a name cut before its legal form, or a sentence's
    // words without the sentence's end.
    bool runsOn(std::size_t k) const
    {
        const SourceLine& line = m_lines[k];
        const SourceLine& next = m_lines[k + 1];
        if (!m_wide[k] || next.line != line.line + 1 || next.text.isEmpty())
            return false;
        const QStringView first = QStringView(next.text).first(std::max<qsizetype>(0, next.text.indexOf(u' ')));
        const QStringView last = QStringView(line.text).sliced(line.text.lastIndexOf(u' ') + 1);
        if (line.text.endsWith(u',') || isSmallWord(last) || isSmallWord(first.isEmpty() ? next.text : first)
            || splitsAddress(last, first))
            return true;
        // "… (nachfolgend⏎„Anbieter“)": a bracket closed on the next line; "… Kirchstraße 12, 38120 Braunschweig⏎
        // (nachfolgend …": one opened with a small word.
        if (line.text.count(u'(') > line.text.count(u')') || (first.startsWith(u'(') && isSmallWord(first.sliced(1))))
            return true;
        // "… Vertragspartner ist Triesner⏎Holzbau AG, Landstrasse 110": a name cut before its legal form.
        const QStringView head = QStringView(next.text).first(std::min<qsizetype>(next.text.size(), 40));
        if (startsUpper(last) && hasLegalForm(head.first(head.indexOf(u',') < 0 ? head.size() : head.indexOf(u','))))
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

    const std::vector<SourceLine>& m_lines;
    std::ptrdiff_t m_counted;
    std::vector<bool> m_wide;
};

}  // namespace

bool isListBullet(QChar c)
{
    static const char16_t bullets[] = {u'-', u'*', 0x00BB, 0x203A, 0x2022, 0x25B6, 0x25BA, 0x25B8, 0x25A0, 0x25AA, 0x2192, 0x2013};
    return std::find(std::begin(bullets), std::end(bullets), c.unicode()) != std::end(bullets);
}

void joinWrappedLines(std::vector<SourceLine>& lines, const LineList& raw)
{
    // Most captures end here: an address block's lines are short.
    const auto copiedWide = std::count_if(lines.begin(), lines.end(), [&](const SourceLine& l) {
        return raw.lines()[l.line].size() >= wrapWidth;
    });
    if (copiedWide < 2)
        return;
    const std::ptrdiff_t framing = framingLines(lines);
    if (copiedWide * 2 < std::ptrdiff_t(lines.size()) - framing)
        return;
    const WrapReading reading(lines, raw, framing);
    if (!reading.isParagraph())
        return;
    std::vector<SourceLine> joined;
    joined.reserve(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0 || !reading.joinsNext(k - 1)) {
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
