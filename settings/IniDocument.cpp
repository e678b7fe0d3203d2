/*
 * Keeps an INI text as its list of lines and answers every query by classifying the lines again,
 * so reading never changes the stored text. parse splits the text into lines and remembers the
 * style of the first line break and whether the text ended with one; toString joins the lines
 * back. findSection and sectionEnd mark off the lines of a section, which value, entries and
 * setValue then scan. setValue edits, inserts or appends single lines, so all other lines stay as
 * they were. The free functions turn raw values into text, numbers and Booleans.
 */
#include "settings/IniDocument.h"

#include "platform/TextDecoding.h"
#include "platform/TextTrim.h"

#include <limits>
#include <stdexcept>

namespace kolvara {

namespace {

// Only space and tab count as blanks, so any other whitespace stays part of a name or value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    return trimmedBy(s, isBlank);
}

enum class LineKind { Other, Blank, Comment, Section, Entry };

struct LineInfo {
    LineKind kind = LineKind::Other;
    QStringView name;      // section name or key, blanks removed
    QStringView rawValue;  // everything after the first '=' of an entry
};

// The checks run in this order, so ";a=b" is a comment and "[x]=1" is a section, never an entry. A
// header without ']' and a line without '=' are Other. Text after ']' is ignored, so "[ab] x"
// names section "ab".
LineInfo classify(QStringView line)
{
    const QStringView t = trimBlanks(line);
    if (t.isEmpty())
        return {LineKind::Blank, {}, {}};
    if (t.front() == u';')
        return {LineKind::Comment, {}, {}};
    if (t.front() == u'[') {
        const qsizetype close = t.indexOf(u']');
        if (close < 0)
            return {};
        return {LineKind::Section, trimBlanks(t.sliced(1, close - 1)), {}};
    }
    // The entry is split on the untrimmed line, so rawValue keeps the blanks after '=';
    // iniValueText removes them later.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    return {LineKind::Entry, trimBlanks(line.first(eq)), line.sliced(eq + 1)};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(QStringView s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

void checkName(QStringView name, bool isKey)
{
    // Each rule follows from classify: a key holding '=' would be split too early, a key starting
    // with ';' or '[' would read back as a comment or a section, and a section name holding ']'
    // would be cut short.
    const bool bad = name.isEmpty() || hasLineBreak(name) || trimBlanks(name).size() != name.size()
        || (isKey ? (name.contains(u'=') || name.front() == u';' || name.front() == u'[')
                  : name.contains(u']'));
    if (bad) {
        throw std::invalid_argument(std::string(isKey ? "INI key name not writable: " : "INI section name not writable: ")
                                    + name.toString().toStdString());
    }
}

}  // namespace

// A lone CR, a lone LF and a CR LF pair each end one line; skipping the LF makes the pair count as
// one break. Breaks of another style later in the text are accepted, but toString writes them in
// the first style.
IniDocument IniDocument::parse(QStringView text)
{
    IniDocument doc;
    bool endingKnown = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        doc.m_lines.append(text.sliced(start, i - start).toString());
        const bool crlf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
        if (!endingKnown) {
            doc.m_lineEnding = crlf ? LineEnding::CRLF : LineEnding::LF;
            endingKnown = true;
        }
        if (crlf)
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes a final line with no break after it: "a\nb" gives lines a
    // and b with m_finalLineBreak false, while "a\n" gives only a.
    if (start < n) {
        doc.m_lines.append(text.sliced(start).toString());
        doc.m_finalLineBreak = false;
    }
    return doc;
}

QString IniDocument::toString() const
{
    const QString eol = m_lineEnding == LineEnding::CRLF ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = m_lines.join(eol);
    // An empty document stays empty instead of becoming a lone line break. "a\n\n" parses to a and
    // an empty line, and the join plus the final break gives the same text back.
    if (m_finalLineBreak && !m_lines.isEmpty())
        text += eol;
    return text;
}

qsizetype IniDocument::findSection(QStringView section) const
{
    const QStringView wanted = trimBlanks(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const LineInfo info = classify(m_lines[i]);
        if (info.kind == LineKind::Section && sameName(info.name, wanted))
            return i;
    }
    return -1;
}

// Stops at the next header of any name. Lines under a later header with the same name are never
// reached, because findSection always returns the first one.
qsizetype IniDocument::sectionEnd(qsizetype h) const
{
    qsizetype i = h + 1;
    while (i < m_lines.size() && classify(m_lines[i]).kind != LineKind::Section)
        ++i;
    return i;
}

bool IniDocument::hasSection(QStringView section) const
{
    return findSection(section) >= 0;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype h = findSection(section);
    if (h < 0)
        return std::nullopt;
    const QStringView wanted = trimBlanks(key);
    const qsizetype end = sectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        const LineInfo info = classify(m_lines[i]);
        if (info.kind == LineKind::Entry && sameName(info.name, wanted))
            return iniValueText(info.rawValue).toString();
    }
    return std::nullopt;
}

QList<std::pair<QString, QString>> IniDocument::entries(QStringView section) const
{
    QList<std::pair<QString, QString>> result;
    const qsizetype h = findSection(section);
    if (h < 0)
        return result;
    const qsizetype end = sectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        const LineInfo info = classify(m_lines[i]);
        if (info.kind != LineKind::Entry)
            continue;
        // Searches the keys gathered so far, without regard to case, so the first occurrence and
        // its spelling are kept.
        bool seen = false;
        for (const auto& entry : result) {
            if (sameName(entry.first, info.name)) {
                seen = true;
                break;
            }
        }
        if (!seen)
            result.append({info.name.toString(), iniValueText(info.rawValue).toString()});
    }
    return result;
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value)
{
    // Names are checked before any change, so a throw leaves the document as it was.
    checkName(section, false);
    checkName(key, true);
    const QString clean = withoutLineBreaks(value);

    const qsizetype h = findSection(section);
    if (h < 0) {
        // A new section is set off by one blank line, unless the document is empty or already ends
        // in a blank line.
        if (!m_lines.isEmpty() && !trimBlanks(m_lines.last()).isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section.toString() + u']');
        m_lines.append(key.toString() + u'=' + clean);
        return;
    }
    const qsizetype end = sectionEnd(h);
    qsizetype insertAt = h + 1;
    for (qsizetype i = h + 1; i < end; ++i) {
        const LineInfo info = classify(m_lines[i]);
        if (info.kind == LineKind::Entry && sameName(info.name, key)) {
            // The key keeps its spelling from the file, but the blanks around it and the old
            // value, quotes included, are replaced: " Port = '8' " set to 9 becomes "Port=9".
            QString line = info.name.toString() + u'=' + clean;
            m_lines[i] = std::move(line);
            return;
        }
        // insertAt is the line after the last line that is neither blank nor comment, so trailing
        // blanks and comments stay before the next header. With "[S]", "a=1", "", "; x", a new key
        // goes straight after "a=1".
        if (info.kind != LineKind::Blank && info.kind != LineKind::Comment)
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, key.toString() + u'=' + clean);
}

QStringView iniValueText(QStringView raw)
{
    QStringView t = trimBlanks(raw);
    // Quotes come off only when the text has at least two characters and both ends hold the same
    // quote mark. A lone quote or two different marks are left in place, and a pair of quotes
    // alone gives empty text.
    if (t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front())
        t = t.sliced(1, t.size() - 2);
    return t;
}

std::optional<int> parseIniInt(QStringView text)
{
    constexpr qint64 maxInt = std::numeric_limits<int>::max();
    qint64 value = 0;
    // At least one character must follow "0x", so "0x" alone takes the decimal path and fails at
    // the x. Hexadecimal takes no sign.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        for (const QChar c : text.sliced(2)) {
            const char16_t u = c.unicode();
            int digit;
            if (u >= u'0' && u <= u'9')
                digit = u - u'0';
            else if (u >= u'a' && u <= u'f')
                digit = u - u'a' + 10;
            else if (u >= u'A' && u <= u'F')
                digit = u - u'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
            // The check runs after each digit, so a long input stops at once and qint64 cannot
            // overflow; "0x80000000" is refused.
            if (value > maxInt)
                return std::nullopt;
        }
        return int(value);
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // The limit is one above the int maximum so that "-2147483648" fits. "2147483648" passes
        // this check but is refused once the sign is known.
        if (value > maxInt + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > maxInt)
        return std::nullopt;
    return int(value);
}

std::optional<bool> parseIniBool(QStringView text)
{
    // Any whole number is accepted: "0x10" and "-1" are true, while "true" or "yes" give nothing.
    const std::optional<int> number = parseIniInt(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

QString withoutLineBreaks(QStringView value)
{
    QString result = value.toString();
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

std::optional<IniDocument> loadIniFile(const QString& path, QString* error)
{
    // The decoded text is parsed, but the encoding that readTextFile found is not kept in the
    // document.
    const std::optional<DecodedText> decoded = readTextFile(path, error);
    if (!decoded)
        return std::nullopt;
    return IniDocument::parse(decoded->text);
}

}  // namespace kolvara
