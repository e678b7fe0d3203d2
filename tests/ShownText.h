#pragma once

// A readable, single-line form of a text for the names of parameterised
// tests: the text in brackets, control characters as \t or \xNN.

#include <QString>

#include <string>

namespace kolvara::test {

inline std::string shown(const QString& text)
{
    QString out = QStringLiteral("[");
    for (const QChar c : text) {
        if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    out += u']';
    return out.toStdString();
}

}  // namespace kolvara::test
