#pragma once
// Messages for tests that compare one way of hashing with another.

#include <cstddef>

#include "tests/support/hex.h"

namespace quendal::test {

// Bytes with a period of 251, a prime, so no block size lines up with the
// pattern and a misplaced byte changes the digest.
Bytes patternMessage(std::size_t length);

} // namespace quendal::test
