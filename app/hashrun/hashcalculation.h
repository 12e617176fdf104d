#pragma once
// The worker's part of a hash run: the input text becomes a stream of bytes
// (as they are, or decoded from HEX or Base64) and the hash object reads it.

#include "app/hashrun/inputdecoding.h"
#include "crypto/api/hash.h"
#include "foundation/util/result.h"

#include <memory>
#include <string>

namespace thisapp {

// Hashes `text` read in the given format with the callback. A missing
// hash object gives 5/4006, HEX that does not parse its code (5/500 or
// 5/502), Base64 that the strict check refuses 5/503; a non-zero result is
// logged under the tag "calculateHash".
kestrow::Result calculateHashOfText(EInputFormat inputFormat, const std::string &text,
    const std::shared_ptr<kestrow::crypto::IHash> &hash, kestrow::crypto::IHashCallback *callback);

} // namespace thisapp
