#include "transfer/KnownAddresses.h"

#include "recognition/TextOps.h"

namespace kolvara {

QString KnownAddresses::key(QStringView street, QStringView postcode, QStringView city)
{
    // A separator no address contains keeps "a"+"bc" apart from "ab"+"c".
    constexpr QChar separator(0x1F);
    return text::trimmed(street).toCaseFolded() + separator + text::trimmed(postcode).toCaseFolded() + separator
        + text::trimmed(city).toCaseFolded();
}

void KnownAddresses::add(QStringView street, QStringView postcode, QStringView city)
{
    m_keys.insert(key(street, postcode, city));
}

bool KnownAddresses::contains(QStringView street, QStringView postcode, QStringView city) const
{
    return m_keys.contains(key(street, postcode, city));
}

}  // namespace kolvara
