/*
 * Converts between QDateTime and ISC_TIMESTAMP by shifting the Julian day number and scaling
 * milliseconds to the engine's tenths of a millisecond.
 */
#include "firebird/FirebirdTimestamp.h"

namespace kolvara {

namespace {

// Days between Firebird's day zero (17 Nov 1858) and the Julian day count.
constexpr qint64 kJulianDayOfDateZero = 2400001;

}  // namespace

ISC_TIMESTAMP toIscTimestamp(const QDateTime& value)
{
    ISC_TIMESTAMP stamp;
    stamp.timestamp_date = static_cast<ISC_DATE>(value.date().toJulianDay() - kJulianDayOfDateZero);
    // Example: 12:00 is 43,200,000 ms and is stored as 432,000,000.
    stamp.timestamp_time = static_cast<ISC_TIME>(value.time().msecsSinceStartOfDay()) * 10;
    return stamp;
}

QDateTime fromIscTimestamp(const ISC_TIMESTAMP& stamp)
{
    const QDate date = QDate::fromJulianDay(stamp.timestamp_date + kJulianDayOfDateZero);
    // Integer division drops the tenth of a millisecond.
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(stamp.timestamp_time / 10));
    return QDateTime(date, time);
}

}  // namespace kolvara
