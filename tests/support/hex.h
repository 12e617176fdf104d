#pragma once
// Hexadecimal text of bytes, as published vectors and our digests are written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::test {

using Bytes = std::vector<std::uint8_t>;

// Pairs of hex digits, either case; a digit that is none fails the test.
Bytes fromHex(std::string_view hex);
// Upper case, no separators.
std::string toHex(const std::uint8_t *data, std::size_t size);
std::string toHex(const Bytes &bytes);

} // namespace quendal::test
