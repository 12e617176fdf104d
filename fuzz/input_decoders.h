#pragma once
// The HEX and Base64 decoders the two encoding targets test: the input
// decoding of the main window, reached through one name so that the targets
// say what they check and not where it lives.

#include "app/hashrun/inputdecoding.h"

namespace quendal_fuzz::decoders {

using thisapp::decodeBase64;
using thisapp::isHexText;
using thisapp::parseHexBytes;

} // namespace quendal_fuzz::decoders
