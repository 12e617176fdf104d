#pragma once

// Message lengths at which block handling breaks: one byte short of a block,
// a full block, one byte over, two blocks, and around the read size of a hash
// run. One table for every engine's tests, so the lengths cannot drift apart
// between copies: add new block sizes here.

#include <array>
#include <cstddef>

namespace quendal::test {

// A hash run feeds its engine blocks of this size.
inline constexpr std::size_t HashRunBlock = 32768;

// Keccak rates, 200 - 2 * digest bytes: the sponge absorbs one rate per
// permutation.
inline constexpr std::size_t Keccak224Rate = 144;
inline constexpr std::size_t Keccak256Rate = 136;
inline constexpr std::size_t Keccak384Rate = 104;
inline constexpr std::size_t Keccak512Rate = 72;

// The lengths to try for an engine whose block is `block` bytes.
constexpr std::array<std::size_t, 7> boundaryLengths(std::size_t block)
{
    return {block - 1, block, block + 1, 2 * block,
            HashRunBlock - 1, HashRunBlock, HashRunBlock + 1};
}

}  // namespace quendal::test

namespace quendal::test {

// Skein block sizes: the Threefish state, 32, 64 or 128 bytes. Update keeps
// the last block of the message, even a full one, for Final.
inline constexpr std::size_t Skein256Block = 32;
inline constexpr std::size_t Skein512Block = 64;
inline constexpr std::size_t Skein1024Block = 128;

}  // namespace quendal::test
