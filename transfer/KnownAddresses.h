#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

namespace kolvara {

// The addresses (street, postcode, city) a target system holds, for the
// question before a record is handed over twice. Values are compared as
// whole values, without regard to case and to blanks and control characters
// around them; looking one up costs the same with 100 rows as with 100,000.
class KnownAddresses {
public:
    void add(QStringView street, QStringView postcode, QStringView city);
    bool contains(QStringView street, QStringView postcode, QStringView city) const;
    qsizetype size() const { return m_keys.size(); }
    void clear() { m_keys.clear(); }

private:
    static QString key(QStringView street, QStringView postcode, QStringView city);

    QSet<QString> m_keys;
};

}  // namespace kolvara
