#pragma once

// Message lengths at which block handling breaks: one byte short of a block,
// a full block, one byte over, two blocks, and around the read size of a hash
// run. One table for every engine's tests, so the lengths cannot drift apart
// between copies: add new block sizes here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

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
    return {block - 1, block, block + 1, 2 * block, HashRunBlock - 1, HashRunBlock, HashRunBlock + 1};
}

} // namespace quendal::test

namespace quendal::test {

// Skein block sizes: the Threefish state, 32, 64 or 128 bytes. Update keeps
// the last block of the message, even a full one, for Final.
inline constexpr std::size_t Skein256Block = 32;
inline constexpr std::size_t Skein512Block = 64;
inline constexpr std::size_t Skein1024Block = 128;

} // namespace quendal::test

namespace quendal::test {

// The blocks of the other engines: 64 bytes for MD4, MD5, SHA-1,
// SHA-224/256, RIPEMD, SM3, Tiger and Whirlpool; 128 for SHA-384/512; 16 for
// MD2; 32 for Panama. Adler32 and CRC32 have none.
inline constexpr std::size_t Md4FamilyBlock = 64;
inline constexpr std::size_t Sha512Block = 128;
inline constexpr std::size_t Md2Block = 16;
inline constexpr std::size_t PanamaBlock = 32;

// Every block of this table, for tests that run all algorithms over the
// same lengths.
inline constexpr std::size_t AllBlocks[] = {
    Keccak224Rate,
    Keccak256Rate,
    Keccak384Rate,
    Keccak512Rate,
    Skein256Block,
    Skein512Block,
    Skein1024Block,
    Md4FamilyBlock,
    Sha512Block,
    Md2Block,
    PanamaBlock,
};

// The boundary lengths of every block, ascending, each once.
inline std::vector<std::size_t> allBoundaryLengths()
{
    std::vector<std::size_t> lengths;
    for (std::size_t block : AllBlocks)
        for (std::size_t length : boundaryLengths(block))
            lengths.push_back(length);
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

} // namespace quendal::test
