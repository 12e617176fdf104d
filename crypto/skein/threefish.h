#pragma once
// Threefish-256/-512/-1024 of Skein 1.3 as the UBI compression: encrypt each
// block under the chaining value and tweak, xor the block back in. Internal to
// crypto/skein: callers use skein.h.

#ifndef KESTROW_SKEIN_INTERNAL
#error "crypto/skein/threefish.h is internal; include crypto/skein/skein.h"
#endif

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kestrow::skein::internal {

inline constexpr std::uint64_t KeyScheduleParity = 0x1BD11BDAA9FC1A22ULL;
inline constexpr std::uint64_t TweakFlagFirst = 0x4000000000000000ULL;
inline constexpr std::uint64_t TweakFlagFinal = 0x8000000000000000ULL;
// Second tweak word at the start of each input: type in bits 56..61.
inline constexpr std::uint64_t TweakConfigStart = 0xC400000000000000ULL; // type 4, first, final
inline constexpr std::uint64_t TweakMessageStart = 0x7000000000000000ULL; // type 48, first
inline constexpr std::uint64_t TweakOutputStart = 0xFF00000000000000ULL; // type 63, first, final

template<std::size_t Nw>
struct Threefish;

// Rotation constants of Skein 1.3, indexed [round mod 8][word pair], and the
// word permutation applied after every round.
template<>
struct Threefish<4>
{
    static constexpr std::size_t Rounds = 72;
    static constexpr std::size_t RoundsPerPass = 72; // fully unrolled
    static constexpr std::uint8_t Rotation[8][2]
        = {{14, 16}, {52, 57}, {23, 40}, {5, 37}, {25, 33}, {46, 12}, {58, 22}, {32, 32}};
    static constexpr std::uint8_t Permutation[4] = {0, 3, 2, 1};
};

template<>
struct Threefish<8>
{
    static constexpr std::size_t Rounds = 72;
    static constexpr std::size_t RoundsPerPass = 72; // fully unrolled
    static constexpr std::uint8_t Rotation[8][4] = {{46, 36, 19, 37}, {33, 27, 14, 42}, {17, 49, 36, 39},
        {44, 9, 54, 56}, {39, 30, 34, 24}, {13, 50, 10, 17}, {25, 29, 39, 43}, {8, 35, 56, 22}};
    static constexpr std::uint8_t Permutation[8] = {2, 1, 4, 7, 6, 5, 0, 3};
};

template<>
struct Threefish<16>
{
    static constexpr std::size_t Rounds = 80;
    // Sixteen words do not fit the registers anyway; ten passes of eight
    // unrolled rounds keep the code small at no measurable cost.
    static constexpr std::size_t RoundsPerPass = 8;
    static constexpr std::uint8_t Rotation[8][8]
        = {{24, 13, 8, 47, 8, 17, 22, 37}, {38, 19, 10, 55, 49, 18, 23, 52}, {33, 4, 51, 13, 34, 41, 59, 17},
            {5, 20, 48, 41, 47, 28, 16, 25}, {41, 9, 37, 31, 12, 47, 44, 30}, {16, 34, 56, 51, 4, 53, 42, 41},
            {31, 44, 47, 46, 19, 42, 44, 25}, {9, 48, 35, 52, 23, 31, 37, 20}};
    static constexpr std::uint8_t Permutation[16] = {0, 9, 2, 13, 6, 11, 4, 15, 10, 7, 12, 3, 14, 5, 8, 1};
};

inline std::uint64_t loadLe64(const std::uint8_t *p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

inline void storeLe64(std::uint8_t *p, std::uint64_t v)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, sizeof v);
}

// The words are never moved for the permutation: instead this tells, for the
// state before round `round`, in which slot of x[] each logical word sits.
// Evaluated at compile time, so every access below has a constant index and
// the compiler keeps x[] in registers.
template<std::size_t Nw>
constexpr std::array<std::uint8_t, Nw> slotsBeforeRound(std::size_t round)
{
    std::array<std::uint8_t, Nw> slots {};
    for (std::size_t i = 0; i < Nw; ++i)
        slots[i] = static_cast<std::uint8_t>(i);
    for (std::size_t r = 0; r < round; ++r) {
        std::array<std::uint8_t, Nw> next {};
        for (std::size_t i = 0; i < Nw; ++i)
            next[i] = slots[Threefish<Nw>::Permutation[i]];
        slots = next;
    }
    return slots;
}

template<std::size_t Nw>
constexpr bool slotsAreIdentity(std::size_t round)
{
    const auto slots = slotsBeforeRound<Nw>(round);
    for (std::size_t i = 0; i < Nw; ++i)
        if (slots[i] != i)
            return false;
    return true;
}

template<unsigned Rot>
[[gnu::always_inline]] inline void mix(std::uint64_t &a, std::uint64_t &b)
{
    static_assert(Rot > 0 && Rot < 64);
    a += b;
    b = ((b << Rot) | (b >> (64 - Rot))) ^ a;
}

template<std::size_t Nw, std::size_t Round, std::size_t... J>
[[gnu::always_inline]] inline void mixRound(std::uint64_t *x, std::index_sequence<J...>)
{
    constexpr auto slots = slotsBeforeRound<Nw>(Round);
    (mix<Threefish<Nw>::Rotation[Round % 8][J]>(x[slots[2 * J]], x[slots[2 * J + 1]]), ...);
}

// Adds subkey number passSubkey + Local before round Round. When the whole
// cipher is one pass (Wrap), ks and ts are the plain Nw + 1 key words and 3
// tweak words and every index is a constant; otherwise they are extended
// copies positioned at the pass's first subkey.
template<std::size_t Nw, bool Wrap, std::size_t Round, std::size_t Local, std::size_t... I>
[[gnu::always_inline]] inline void injectSubkey(std::uint64_t *x, const std::uint64_t *ks,
    const std::uint64_t *ts, std::uint64_t s, std::index_sequence<I...>)
{
    constexpr auto slots = slotsBeforeRound<Nw>(Round);
    constexpr std::size_t keyWrap = Wrap ? Nw + 1 : ~std::size_t {0};
    constexpr std::size_t tweakWrap = Wrap ? 3 : ~std::size_t {0};
    ((x[slots[I]] += ks[(Local + I) % keyWrap]), ...);
    x[slots[Nw - 3]] += ts[Local % tweakWrap];
    x[slots[Nw - 2]] += ts[(Local + 1) % tweakWrap];
    x[slots[Nw - 1]] += s;
}

template<std::size_t Nw, bool Wrap, std::size_t Round>
[[gnu::always_inline]] inline void roundStep(
    std::uint64_t *x, const std::uint64_t *ks, const std::uint64_t *ts, std::uint64_t passSubkey)
{
    mixRound<Nw, Round>(x, std::make_index_sequence<Nw / 2> {});
    if constexpr ((Round + 1) % 4 == 0) {
        constexpr std::size_t local = (Round + 1) / 4;
        injectSubkey<Nw, Wrap, Round + 1, local>(
            x, ks, ts, passSubkey + local, std::make_index_sequence<Nw> {});
    }
}

template<std::size_t Nw, bool Wrap, std::size_t... R>
[[gnu::always_inline]] inline void runPass(std::uint64_t *x, const std::uint64_t *ks, const std::uint64_t *ts,
    std::uint64_t passSubkey, std::index_sequence<R...>)
{
    (roundStep<Nw, Wrap, R>(x, ks, ts, passSubkey), ...);
}

// The block function of Skein: for each block, bump the position, encrypt it
// under key = chain and the tweak, chain = ciphertext ^ block, clear "first".
template<std::size_t Nw>
[[gnu::always_inline]] inline void processBlocks(std::uint64_t *chain, std::uint64_t *tweak,
    const std::uint8_t *blocks, std::size_t blockCount, std::size_t byteCountAdd)
{
    using Tf = Threefish<Nw>;
    constexpr std::size_t Subkeys = Tf::Rounds / 4 + 1;
    constexpr std::size_t PassSubkeys = Tf::RoundsPerPass / 4;
    static_assert(Tf::Rounds % Tf::RoundsPerPass == 0 && Tf::RoundsPerPass % 4 == 0);
    // Passes reuse one body, so the slots must be back in place after each.
    static_assert(slotsAreIdentity<Nw>(Tf::RoundsPerPass));
    // With several passes, key and tweak words are laid out so that subkey s
    // starts at index s: no modulo inside the loop.
    constexpr bool Wrap = Tf::RoundsPerPass == Tf::Rounds;
    constexpr std::size_t KeyWords = Wrap ? Nw + 1 : Subkeys - 1 + Nw;
    constexpr std::size_t TweakWords = Wrap ? 3 : Subkeys + 1;

    std::uint64_t t0 = tweak[0];
    std::uint64_t t1 = tweak[1];
    do {
        t0 += byteCountAdd;

        std::uint64_t ks[KeyWords];
        std::uint64_t parity = KeyScheduleParity;
        for (std::size_t i = 0; i < Nw; ++i) {
            ks[i] = chain[i];
            parity ^= chain[i];
        }
        ks[Nw] = parity;
        for (std::size_t i = Nw + 1; i < KeyWords; ++i)
            ks[i] = ks[i - (Nw + 1)];
        std::uint64_t ts[TweakWords];
        ts[0] = t0;
        ts[1] = t1;
        ts[2] = t0 ^ t1;
        for (std::size_t i = 3; i < TweakWords; ++i)
            ts[i] = ts[i - 3];

        std::uint64_t w[Nw];
        for (std::size_t i = 0; i < Nw; ++i)
            w[i] = loadLe64(blocks + 8 * i);

        std::uint64_t x[Nw];
        for (std::size_t i = 0; i < Nw; ++i)
            x[i] = w[i] + ks[i];
        x[Nw - 3] += ts[0];
        x[Nw - 2] += ts[1];

        for (std::size_t pass = 0; pass < Tf::Rounds / Tf::RoundsPerPass; ++pass) {
            const std::size_t first = pass * PassSubkeys;
            runPass<Nw, Wrap>(
                x, ks + first, ts + first, first, std::make_index_sequence<Tf::RoundsPerPass> {});
        }

        for (std::size_t i = 0; i < Nw; ++i)
            chain[i] = x[i] ^ w[i];

        t1 &= ~TweakFlagFirst;
        blocks += 8 * Nw;
    } while (--blockCount != 0);
    tweak[0] = t0;
    tweak[1] = t1;
}

} // namespace kestrow::skein::internal
