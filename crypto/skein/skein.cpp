/*
 * Implements sequential Skein hashing once, as templates over the state record, and exposes it as
 * thin per-size functions. init loads a precomputed chaining value for the output length, or
 * derives it by compressing a configuration block. update buffers input so that the last message
 * block is always held back. finish compresses that block with the final flag, then produces the
 * output in counter mode from the message's chaining value. All block work goes through
 * processBlock, which hands the chain and tweak to internal::processBlocks, and calls must come in
 * the order init, any number of updates, finish.
 */
#define KESTROW_SKEIN_INTERNAL
#include "crypto/skein/skein.h"
#include "crypto/skein/threefish.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kestrow::skein {

static_assert(sizeof(std::size_t) == 8, "the state records hold 64-bit sizes");

namespace {

using internal::storeLe64;

// Configuration block word 0: the bytes "SHA3", then version 1 as a 16-bit
// number and two zero bytes, read as a little-endian word.
constexpr std::uint64_t SchemaAndVersion = 0x0000000133414853ULL;
// The configuration string is 32 bytes whatever the block size.
constexpr std::size_t ConfigBytes = 32;

// Both sizes come from the record's array extents, so for Skein512State ChainWords is 8 and
// BlockBytes is 64.
template<class State>
constexpr std::size_t ChainWords = std::extent_v<decltype(State::chain)>;
template<class State>
constexpr std::size_t BlockBytes = std::extent_v<decltype(State::buffer)>;

// Chaining values after the configuration block for the common output
// lengths, so that Init spares one Threefish call. Each equals what the
// configuration route computes (the tests hold both to the values published
// with Skein 1.3).
template<std::size_t Nw>
struct PrecomputedChain
{
    std::size_t hashBitLength;
    std::uint64_t chain[Nw];
};

// Lengths missing from a table, such as 512 bits on Skein-256, take the configuration route in
// init.
constexpr PrecomputedChain<4> Skein256Chains[] = {
    {128, {0xE1111906964D7260ULL, 0x883DAAA77C8D811CULL, 0x10080DF491960F7AULL, 0xCCF7DDE5B45BC1C2ULL}},
    {160, {0x1420231472825E98ULL, 0x2AC4E9A25A77E590ULL, 0xD47A58568838D63EULL, 0x2DD2E4968586AB7DULL}},
    {224, {0xC6098A8C9AE5EA0BULL, 0x876D568608C5191CULL, 0x99CB88D7D7F53884ULL, 0x384BDDB1AEDDB5DEULL}},
    {256, {0xFC9DA860D048B449ULL, 0x2FCA66479FA7D833ULL, 0xB33BC3896656840FULL, 0x6A54E920FDE8DA69ULL}},
};

constexpr PrecomputedChain<8> Skein512Chains[] = {
    {224,
        {0xCCD0616248677224ULL, 0xCBA65CF3A92339EFULL, 0x8CCD69D652FF4B64ULL, 0x398AED7B3AB890B4ULL,
            0x0F59D1B1457D2BD0ULL, 0x6776FE6575D4EB3DULL, 0x99FBC70E997413E9ULL, 0x9E2CFCCFE1C41EF7ULL}},
    {256,
        {0xCCD044A12FDB3E13ULL, 0xE83590301A79A9EBULL, 0x55AEA0614F816E6FULL, 0x2A2767A4AE9B94DBULL,
            0xEC06025E74DD7683ULL, 0xE7A436CDC4746251ULL, 0xC36FBAF9393AD185ULL, 0x3EEDBA1833EDFC13ULL}},
    {384,
        {0xA3F6C6BF3A75EF5FULL, 0xB0FEF9CCFD84FAA4ULL, 0x9D77DD663D770CFEULL, 0xD798CBF3B468FDDAULL,
            0x1BC4A6668A0E4465ULL, 0x7ED7D434E5807407ULL, 0x548FC1ACD4EC44D6ULL, 0x266E17546AA18FF8ULL}},
    {512,
        {0x4903ADFF749C51CEULL, 0x0D95DE399746DF03ULL, 0x8FD1934127C79BCEULL, 0x9A255629FF352CB1ULL,
            0x5DB62599DF6CA7B0ULL, 0xEABE394CA9D5C3F4ULL, 0x991112C71A75B523ULL, 0xAE18A40B660FCC33ULL}},
};

constexpr PrecomputedChain<16> Skein1024Chains[] = {
    {384,
        {0x5102B6B8C1894A35ULL, 0xFEEBC9E3FE8AF11AULL, 0x0C807F06E32BED71ULL, 0x60C13A52B41A91F6ULL,
            0x9716D35DD4917C38ULL, 0xE780DF126FD31D3AULL, 0x797846B6C898303AULL, 0xB172C2A8B3572A3BULL,
            0xC9BC8203A6104A6CULL, 0x65909338D75624F4ULL, 0x94BCC5684B3F81A0ULL, 0x3EBBF51E10ECFD46ULL,
            0x2DF50F0BEEB08542ULL, 0x3B5A65300DBC6516ULL, 0x484B9CD2167BBCE1ULL, 0x2D136947D4CBAFEAULL}},
    {512,
        {0xCAEC0E5D7C1B1B18ULL, 0xA01B0E045F03E802ULL, 0x33840451ED912885ULL, 0x374AFB04EAEC2E1CULL,
            0xDF25A0E2813581F7ULL, 0xE40040938B12F9D2ULL, 0xA662D539C2ED39B6ULL, 0xFA8B85CF45D8C75AULL,
            0x8316ED8E29EDE796ULL, 0x053289C02E9F91B8ULL, 0xC3F8EF1D6D518B73ULL, 0xBDCEC3C4D5EF332EULL,
            0x549A7E5222974487ULL, 0x670708725B749816ULL, 0xB9CD28FBF0581BD1ULL, 0x0E2940B815804974ULL}},
    {1024,
        {0xD593DA0741E72355ULL, 0x15B5E511AC73E00CULL, 0x5180E5AEBAF2C4F0ULL, 0x03BD41D3FCBCAFAFULL,
            0x1CAEC6FD1983A898ULL, 0x6E510B8BCDD0589FULL, 0x77E2BDFDC6394ADAULL, 0xC11E1DB524DCB0A3ULL,
            0xD6D14AF9C6329AB5ULL, 0x6A9B0BFC6EB67E0DULL, 0x9243C60DCCFF1332ULL, 0x1A1F1DDE743F02D4ULL,
            0x0996753C10ED0BB8ULL, 0x6572DD22F2B4969AULL, 0x61FD3062D00A579AULL, 0x1DE0536E8682E539ULL}},
};

template<std::size_t Nw>
void processBlock(
    SkeinState<Nw> *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd)
{
    internal::processBlocks<Nw>(state->chain, state->tweak, blocks, blockCount, byteCountAdd);
}

template<class State>
void startInput(State *state, std::uint64_t tweakWord1)
{
    // Each run (configuration, message, every output block) starts at byte position 0 with its own
    // type word, and any buffered bytes are dropped.
    state->tweak[0] = 0;
    state->tweak[1] = tweakWord1;
    state->bufferedBytes = 0;
}

template<class State, std::size_t N>
int init(State *state, std::size_t hashBitLength, const PrecomputedChain<ChainWords<State>> (&precomputed)[N])
{
    // Stored on both routes, because finish reads it to size the output.
    state->hashBitLength = hashBitLength;
    const auto *found = std::find_if(std::begin(precomputed), std::end(precomputed),
        [hashBitLength](const auto &row) { return row.hashBitLength == hashBitLength; });
    if (found != std::end(precomputed)) {
        std::memcpy(state->chain, found->chain, sizeof state->chain);
    } else {
        startInput(state, internal::TweakConfigStart);
        // The configuration run starts from a zeroed chain and replaces it with the chain the
        // message starts from.
        std::memset(state->chain, 0, sizeof state->chain);
        // Zero-filled to a whole block, but only ConfigBytes are counted: for Skein-1024 the block
        // is 128 bytes and the byte position becomes 32.
        std::uint8_t config[BlockBytes<State>] = {};
        storeLe64(config, SchemaAndVersion);
        storeLe64(config + 8, hashBitLength);
        storeLe64(config + 16, 0); // tree parameters: sequential
        processBlock(state, config, 1, ConfigBytes);
    }
    startInput(state, internal::TweakMessageStart);
    return 0;
}

template<class State>
int update(State *state, const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t Nb = BlockBytes<State>;
    // The last block of the message must reach Final, which marks it final:
    // so a block is processed here only when more bytes follow it.
    if (size > Nb - state->bufferedBytes) {
        // Reached only when the input overflows the buffer: with Nb 64 and 10 bytes buffered, 54
        // more bytes just fill it and skip this branch, while 55 complete and process this block
        // and leave 1 byte to buffer.
        if (state->bufferedBytes != 0) {
            const std::size_t fill = Nb - state->bufferedBytes;
            std::memcpy(state->buffer + state->bufferedBytes, data, fill);
            data += fill;
            size -= fill;
            processBlock(state, state->buffer, 1, Nb);
            state->bufferedBytes = 0;
        }
        if (size > Nb) {
            // (size - 1) / Nb holds back at least one byte: with Nb 64, 128 bytes process 1 block
            // and buffer 64, and 129 bytes process 2 blocks and buffer 1.
            const std::size_t blocks = (size - 1) / Nb;
            processBlock(state, data, blocks, Nb);
            data += blocks * Nb;
            size -= blocks * Nb;
        }
    }
    // Whatever remains fits, since it is at most Nb minus the bytes already buffered.
    if (size != 0) {
        std::memcpy(state->buffer + state->bufferedBytes, data, size);
        state->bufferedBytes += size;
    }
    return 0;
}

template<class State>
int finish(State *state, std::uint8_t *out)
{
    constexpr std::size_t Nb = BlockBytes<State>;
    constexpr std::size_t Nw = ChainWords<State>;

    // The final flag goes on the buffered block, which update keeps non-empty after any non-empty
    // input; for an empty message it is one zero block counted as 0 bytes.
    state->tweak[1] |= internal::TweakFlagFinal;
    std::memset(state->buffer + state->bufferedBytes, 0, Nb - state->bufferedBytes);
    processBlock(state, state->buffer, 1, state->bufferedBytes);

    // Output in counter mode: block i is the UBI of the 8-byte counter i
    // under the message's chaining value.
    const std::size_t outBytes = state->hashBitLength / 8 + (state->hashBitLength % 8 != 0);
    std::uint64_t messageChain[Nw];
    // Each output block is computed from the message chain, so it is saved here and restored after
    // every block.
    std::memcpy(messageChain, state->chain, sizeof messageChain);
    // Zeroed once: only the first 8 bytes change per block, so each counter block is the counter
    // followed by zeros.
    std::memset(state->buffer, 0, Nb);
    // One block of Nb bytes per counter value: 512 output bits on Skein-256 need 64 bytes, so
    // counters 0 and 1.
    for (std::uint64_t counter = 0, done = 0; done < outBytes; ++counter, done += Nb) {
        storeLe64(state->buffer, counter);
        startInput(state, internal::TweakOutputStart);
        processBlock(state, state->buffer, 1, sizeof counter);

        // The chain words, little-endian, are this block's output; the last copy is cut to the
        // bytes still needed.
        std::uint8_t block[Nb];
        for (std::size_t i = 0; i < Nw; ++i)
            storeLe64(block + 8 * i, state->chain[i]);
        std::memcpy(out + done, block, std::min<std::size_t>(Nb, outBytes - done));
        std::memcpy(state->chain, messageChain, sizeof messageChain);
    }
    return 0;
}

} // namespace

// The exported functions only fix the state size and pick the table; the templates above do the
// work.
void skein256ProcessBlock(
    Skein256State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd)
{
    processBlock(state, blocks, blockCount, byteCountAdd);
}

void skein512ProcessBlock(
    Skein512State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd)
{
    processBlock(state, blocks, blockCount, byteCountAdd);
}

void skein1024ProcessBlock(
    Skein1024State *state, const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd)
{
    processBlock(state, blocks, blockCount, byteCountAdd);
}

int skein256Init(Skein256State *state, std::size_t hashBitLength)
{
    return init(state, hashBitLength, Skein256Chains);
}
int skein256Update(Skein256State *state, const std::uint8_t *data, std::size_t size)
{
    return update(state, data, size);
}
int skein256Final(Skein256State *state, std::uint8_t *out)
{
    return finish(state, out);
}

int skein512Init(Skein512State *state, std::size_t hashBitLength)
{
    return init(state, hashBitLength, Skein512Chains);
}
int skein512Update(Skein512State *state, const std::uint8_t *data, std::size_t size)
{
    return update(state, data, size);
}
int skein512Final(Skein512State *state, std::uint8_t *out)
{
    return finish(state, out);
}

int skein1024Init(Skein1024State *state, std::size_t hashBitLength)
{
    return init(state, hashBitLength, Skein1024Chains);
}
int skein1024Update(Skein1024State *state, const std::uint8_t *data, std::size_t size)
{
    return update(state, data, size);
}
int skein1024Final(Skein1024State *state, std::uint8_t *out)
{
    return finish(state, out);
}

} // namespace kestrow::skein
