#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace kolvara {

// The addresses (street, postcode, city) a target system holds, for the
// question before a record is handed over twice. Values are compared as
// whole values, without regard to case and to blanks and control characters
// around them. A target may hold millions of customers, so an address is
// kept as a 128-bit digest of its compared form (16 bytes, however long the
// text), most of them in one sorted array searched by halving: two different
// addresses sharing a digest is as unlikely as a hardware fault.
class KnownAddresses {
public:
    void add(QStringView street, QStringView postcode, QStringView city);
    bool contains(QStringView street, QStringView postcode, QStringView city) const;
    qsizetype size() const { return qsizetype(m_settled.size() + m_recent.size()); }
    void clear();

private:
    struct Digest {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        auto operator<=>(const Digest&) const = default;
    };
    struct DigestHash {
        std::size_t operator()(const Digest& d) const { return std::size_t(d.low); }
    };

    static QString key(QStringView street, QStringView postcode, QStringView city);
    static Digest digestOf(const QString& key);
    bool holds(const Digest& digest) const;
    // Moves the recent digests into the sorted array.
    void settle();

    std::vector<Digest> m_settled;
    std::unordered_set<Digest, DigestHash> m_recent;
};

}  // namespace kolvara
