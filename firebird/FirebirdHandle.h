#pragma once

namespace kolvara {

// The client library's handle of an attachment, transaction or statement,
// spelt without its header so that only this library's sources include it
// (FirebirdStatus.h checks that the two agree).
using FirebirdHandle = unsigned int;

}  // namespace kolvara
