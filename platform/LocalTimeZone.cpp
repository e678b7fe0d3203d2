#include "platform/LocalTimeZone.h"

#include <QByteArray>

#include <ctime>

namespace kolvara {

void readLocalTimeZoneOnce()
{
    // ":/etc/localtime" is the C library's own default, spelled out; Qt
    // reads it as the system zone too.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

}  // namespace kolvara
