#include "transfer/KnownAddresses.h"

#include "recognition/TextOps.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>

namespace kolvara {

namespace {

// Recent digests cost a hash node each, several times a settled one; beyond
// this many they are sorted into the array, which costs a pass over it.
constexpr std::size_t kRecentLimit = 65536;

}  // namespace

QString KnownAddresses::key(QStringView street, QStringView postcode, QStringView city)
{
    // A separator no address contains keeps "a"+"bc" apart from "ab"+"c".
    constexpr QChar separator(0x1F);
    return text::trimmed(street).toCaseFolded() + separator + text::trimmed(postcode).toCaseFolded() + separator
        + text::trimmed(city).toCaseFolded();
}

KnownAddresses::Digest KnownAddresses::digestOf(const QString& key)
{
    const QByteArray bytes = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(key.utf16()), key.size() * qsizetype(sizeof(char16_t))),
        QCryptographicHash::Blake2s_128);
    Digest digest;
    std::memcpy(&digest.high, bytes.constData(), sizeof digest.high);
    std::memcpy(&digest.low, bytes.constData() + sizeof digest.high, sizeof digest.low);
    return digest;
}

bool KnownAddresses::holds(const Digest& digest) const
{
    return m_recent.contains(digest) || std::binary_search(m_settled.begin(), m_settled.end(), digest);
}

void KnownAddresses::add(QStringView street, QStringView postcode, QStringView city)
{
    const Digest digest = digestOf(key(street, postcode, city));
    if (holds(digest))
        return;
    m_recent.insert(digest);
    if (m_recent.size() >= kRecentLimit)
        settle();
}

bool KnownAddresses::contains(QStringView street, QStringView postcode, QStringView city) const
{
    return holds(digestOf(key(street, postcode, city)));
}

void KnownAddresses::settle()
{
    const auto middle = m_settled.insert(m_settled.end(), m_recent.begin(), m_recent.end());
    std::sort(middle, m_settled.end());
    std::inplace_merge(m_settled.begin(), middle, m_settled.end());
    m_recent.clear();
}

void KnownAddresses::clear()
{
    m_settled = {};
    m_recent = {};
}

}  // namespace kolvara
