#pragma once
// The hash object of the Skein engines. Its engines report failures as
// results and throw nothing of their own; whatever else escapes a run (a
// failed block allocation, a throwing stream or callback) still ends the run
// through the same end-of-run step as any other failure.

#include "crypto/api/hash_object.h"

namespace kestrow::skein::internal {

template<class Engine>
using Hash = crypto::internal::HashObject<Engine, crypto::internal::AnyExceptionResult>;

} // namespace kestrow::skein::internal
