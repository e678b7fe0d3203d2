#include "platform/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace kolvara {
namespace {

int offsetOn(int month)
{
    return QDateTime(QDate(2024, month, 1), QTime(12, 0)).offsetFromUtc();
}

// The zone is read once, not changed: local moments mean what they meant.
TEST(LocalTimeZone, NamingTheSystemZoneKeepsLocalTimeAsItWas)
{
    const QByteArray given = qgetenv("TZ");
    qunsetenv("TZ");
    tzset();
    const int winter = offsetOn(1);
    const int summer = offsetOn(7);

    readLocalTimeZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(offsetOn(1), winter);
    EXPECT_EQ(offsetOn(7), summer);

    // A zone the user chose stays chosen.
    qputenv("TZ", QByteArray("Europe/Berlin"));
    readLocalTimeZoneOnce();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("Europe/Berlin"));

    if (given.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", given);
    tzset();
}

}  // namespace
}  // namespace kolvara
