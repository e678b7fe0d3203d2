#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace kolvara {

// An INI file as a list of lines, so that a change touches one line and keeps
// everything else (other sections, unknown keys, comments, blank lines) as it
// was. Reading rules:
// - a line whose first non-blank character is ';' is a comment;
// - "[name]" starts a section; the name is matched without regard to case,
//   blanks around it do not count; lines before the first section belong to
//   no section; of several sections with the same name only the first counts;
// - "key=value" is split at the first '='; the key is matched without regard
//   to case, blanks around it do not count; the first occurrence of a key in
//   its section wins; other lines are kept and ignored;
// - blanks (spaces, tabs) around a value do not count, then one pair of
//   enclosing single or double quotes is removed (see iniValueText).
class IniDocument {
public:
    enum class LineEnding { LF, CRLF };

    IniDocument() = default;

    // Lines may end with CR LF, LF or CR. The document keeps the style of
    // its first line break (LF when there is none) and whether the text ended
    // with a line break.
    static IniDocument parse(QStringView text);
    // The lines joined with the document's line ending.
    QString toString() const;

    bool hasSection(QStringView section) const;
    // The value of the key after the reading rules; nothing when the section
    // or the key is absent.
    std::optional<QString> value(QStringView section, QStringView key) const;
    // All entries of the section in file order, as (key, value) after the
    // reading rules; a key that occurs again is left out (the first counts).
    QList<std::pair<QString, QString>> entries(QStringView section) const;

    // Writes "key=value": an existing key has the line of its first
    // occurrence replaced in place (keeping the key's spelling in the file);
    // a new key goes after the last non-blank, non-comment line of the
    // section; a missing section is appended at the end of the document.
    // The value is written as given; a line break in it would break the file,
    // so CR and LF are removed first. Section and key names that could not be
    // read back (empty, holding a line break, '=' in a key, ']' in a section,
    // blanks around them, a key starting with ';' or '[') throw
    // std::invalid_argument.
    void setValue(QStringView section, QStringView key, QStringView value);

    LineEnding lineEnding() const { return m_lineEnding; }
    const QStringList& lines() const { return m_lines; }

private:
    // Index of the first header line of the section, or -1.
    qsizetype findSection(QStringView section) const;
    // One past the last line of the section starting at header line h.
    qsizetype sectionEnd(qsizetype h) const;

    QStringList m_lines;
    LineEnding m_lineEnding = LineEnding::LF;
    bool m_finalLineBreak = true;
};

// A raw value after the reading rules: blanks (spaces, tabs) around it
// removed, then one pair of enclosing single or double quotes.
QStringView iniValueText(QStringView raw);

// A whole number as the settings file stores it: decimal with an optional
// sign, or hexadecimal after "0x" / "0X"; ASCII digits only, nothing else in
// the text. A number outside the 32-bit signed range is no number.
std::optional<int> parseIniInt(QStringView text);

// A Boolean: true for a non-zero whole number (parseIniInt), false for zero,
// nothing otherwise.
std::optional<bool> parseIniBool(QStringView text);

// The value without its CR and LF characters.
QString withoutLineBreaks(QStringView value);

// Reads and decodes an INI file (decodeText). Nothing when the file is
// missing or cannot be read; error (if given) then tells why.
std::optional<IniDocument> loadIniFile(const QString& path, QString* error = nullptr);

}  // namespace kolvara
