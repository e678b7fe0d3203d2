#pragma once

#include "store/AddressRow.h"

#include <functional>

namespace kolvara {

class FirebirdAttachment;

// How many threads read a whole-table scan.
enum class ScanReaders { AsCoresAllow, One, Two };

// Every row of the address table in record-number order, read in one pass
// without keeping them (export, transfer), on one reader thread or two while
// take() runs on the calling thread. Two only with a core to spare, unless
// told. Failures throw FirebirdError.
void scanAddressRows(FirebirdAttachment& attachment, const std::function<void(const AddressRow&)>& take,
                     ScanReaders readers = ScanReaders::AsCoresAllow);

}  // namespace kolvara
