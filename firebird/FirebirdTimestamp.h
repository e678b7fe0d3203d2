#pragma once

#include <ibase.h>

#include <QDateTime>

namespace kolvara {

// TIMESTAMP values as the client library hands them over: local date and
// time, to the millisecond (the engine keeps tenths of milliseconds).
ISC_TIMESTAMP toIscTimestamp(const QDateTime& value);
QDateTime fromIscTimestamp(const ISC_TIMESTAMP& stamp);

}  // namespace kolvara
