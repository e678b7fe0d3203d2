#pragma once

namespace kolvara {

// Unless the environment names a time zone, the C library looks at
// /etc/localtime again at every conversion between local time and UTC: two
// microseconds a time, more than reading a row's other values from the
// database. Naming the system's zone file once makes it read the file once.
// The running program then keeps the zone it started with. Call it at the
// start of main, before any thread starts (it sets an environment variable).
void readLocalTimeZoneOnce();

}  // namespace kolvara
