#pragma once
// Skein 1.3 (the revision with key-schedule parity 0x1BD11BDAA9FC1A22), plain
// sequential hashing of whole bytes: no key, no personalisation, no tree.
// Call Init once with the output length in bits, Update any number of times,
// Final once. The functions never fail; the int results are status codes kept
// for callers that check them, always 0.

#include <cstddef>
#include <cstdint>

namespace kestrow::skein {

// The three state sizes differ only in chain (Nw words) and buffer
// (Nb = 8 * Nw bytes). tweak[0] is the byte position within the current input,
// tweak[1] the flags and block type. The byte position lives in one word, so
// messages are limited to 2^64 - 1 bytes.
template<std::size_t Nw>
struct SkeinState
{
    std::size_t hashBitLength;
    std::size_t bufferedBytes;
    std::uint64_t tweak[2];
    std::uint64_t chain[Nw];
    std::uint8_t buffer[8 * Nw];
};

using Skein256State = SkeinState<4>;
using Skein512State = SkeinState<8>;
using Skein1024State = SkeinState<16>;

// Prepares the state for a new message; discards anything absorbed before.
int skein256Init(Skein256State *state, std::size_t hashBitLength);
// Absorbs size bytes; data may be null when size is 0.
int skein256Update(Skein256State *state, const std::uint8_t *data, std::size_t size);
// Writes (hashBitLength + 7) / 8 bytes to out. A new message needs a new Init.
int skein256Final(Skein256State *state, std::uint8_t *out);
// Compresses blockCount consecutive 32-byte blocks, adding byteCountAdd to the
// byte position before each one. blockCount must be at least 1.
void skein256ProcessBlock(
    Skein256State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd);

int skein512Init(Skein512State *state, std::size_t hashBitLength);
int skein512Update(Skein512State *state, const std::uint8_t *data, std::size_t size);
int skein512Final(Skein512State *state, std::uint8_t *out);
void skein512ProcessBlock(
    Skein512State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd);

int skein1024Init(Skein1024State *state, std::size_t hashBitLength);
int skein1024Update(Skein1024State *state, const std::uint8_t *data, std::size_t size);
int skein1024Final(Skein1024State *state, std::uint8_t *out);
void skein1024ProcessBlock(
    Skein1024State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd);

} // namespace kestrow::skein
