#pragma once

#include <QString>
#include <QStringList>

namespace kolvara {

// The working line list: the captured text as an ordered list of lines,
// indices counted from 0. CR LF and a lone LF each end a line; a lone CR is
// part of its line. One empty piece after a final line break is no line.
class LineList {
public:
    LineList() = default;
    explicit LineList(const QString& text) { setText(text); }

    void setText(const QString& text);
    // All lines joined by CR LF, without a line break after the last one.
    QString text() const;

    int count() const { return int(m_lines.size()); }
    // Line i, or an empty text for an index that is not a line.
    QString get(int i) const;
    bool isLine(int i) const { return i >= 0 && i < count(); }
    void clear() { m_lines.clear(); }

    const QStringList& lines() const { return m_lines; }
    QStringList& lines() { return m_lines; }

    static QStringList splitLines(const QString& text);

private:
    QStringList m_lines;
};

}  // namespace kolvara
