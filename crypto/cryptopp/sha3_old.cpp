#include "crypto/cryptopp/sha3_old.h"

#include <crypto++/misc.h>

#include <cstring>

namespace CryptoPP {

namespace {

// The Keccak submission's first pad byte; FIPS 202 SHA3 uses 0x06.
constexpr byte SubmissionPadByte = 0x01;
// The last bit of the pad10*1 rule, at the end of the block.
constexpr byte FinalPadBit = 0x80;

constexpr word64 RoundConstants[24] = {
    0x0000000000000001,
    0x0000000000008082,
    0x800000000000808A,
    0x8000000080008000,
    0x000000000000808B,
    0x0000000080000001,
    0x8000000080008081,
    0x8000000000008009,
    0x000000000000008A,
    0x0000000000000088,
    0x0000000080008009,
    0x000000008000000A,
    0x000000008000808B,
    0x800000000000008B,
    0x8000000000008089,
    0x8000000000008003,
    0x8000000000008002,
    0x8000000000000080,
    0x000000000000800A,
    0x800000008000000A,
    0x8000000080008081,
    0x8000000000008080,
    0x0000000080000001,
    0x8000000080008008,
};

// The 25 lanes, named as in the Keccak team's code: row b, g, k, m, s (y = 0..4),
// column a, e, i, o, u (x = 0..4). Named members rather than an array, so that
// in the inlined rounds each lane becomes a local the compiler can hold in a
// register, not an indexed memory slot.
struct Lanes
{
    word64 ba, be, bi, bo, bu;
    word64 ga, ge, gi, go, gu;
    word64 ka, ke, ki, ko, ku;
    word64 ma, me, mi, mo, mu;
    word64 sa, se, si, so, su;
};

inline word64 rotl(word64 x, unsigned int n)
{
    return (x << n) | (x >> (64 - n));
}

// The state's bytes are the lanes in little-endian order on any host.
inline word64 loadLane(const byte *p)
{
    word64 v;
    std::memcpy(&v, p, sizeof v);
    return ConditionalByteReverse(LITTLE_ENDIAN_ORDER, v);
}

inline void storeLane(byte *p, word64 v)
{
    v = ConditionalByteReverse(LITTLE_ENDIAN_ORDER, v);
    std::memcpy(p, &v, sizeof v);
}

// One round: theta, then rho and pi folded into the choice of the five lanes
// that feed each output row, then chi and iota. Six lanes (be, bi, go, ki, mi,
// sa) are held complemented, the Keccak team's "lane complementing": chi then
// needs one NOT per row instead of five.
__attribute__((always_inline)) inline void keccakRound(const Lanes &a, Lanes &e, word64 rc)
{
    // Theta: c<x> is the parity of column x, d<x> what it adds to that column.
    const word64 c0 = a.ba ^ a.ga ^ a.ka ^ a.ma ^ a.sa;
    const word64 c1 = a.be ^ a.ge ^ a.ke ^ a.me ^ a.se;
    const word64 c2 = a.bi ^ a.gi ^ a.ki ^ a.mi ^ a.si;
    const word64 c3 = a.bo ^ a.go ^ a.ko ^ a.mo ^ a.so;
    const word64 c4 = a.bu ^ a.gu ^ a.ku ^ a.mu ^ a.su;

    const word64 d0 = c4 ^ rotl(c1, 1);
    const word64 d1 = c0 ^ rotl(c2, 1);
    const word64 d2 = c1 ^ rotl(c3, 1);
    const word64 d3 = c2 ^ rotl(c4, 1);
    const word64 d4 = c3 ^ rotl(c0, 1);

    word64 b0, b1, b2, b3, b4;

    b0 = a.ba ^ d0;
    b1 = rotl(a.ge ^ d1, 44);
    b2 = rotl(a.ki ^ d2, 43);
    b3 = rotl(a.mo ^ d3, 21);
    b4 = rotl(a.su ^ d4, 14);
    e.ba = b0 ^ (b1 | b2) ^ rc;
    e.be = b1 ^ (~b2 | b3);
    e.bi = b2 ^ (b3 & b4);
    e.bo = b3 ^ (b4 | b0);
    e.bu = b4 ^ (b0 & b1);

    b0 = rotl(a.bo ^ d3, 28);
    b1 = rotl(a.gu ^ d4, 20);
    b2 = rotl(a.ka ^ d0, 3);
    b3 = rotl(a.me ^ d1, 45);
    b4 = rotl(a.si ^ d2, 61);
    e.ga = b0 ^ (b1 | b2);
    e.ge = b1 ^ (b2 & b3);
    e.gi = b2 ^ (b3 | ~b4);
    e.go = b3 ^ (b4 | b0);
    e.gu = b4 ^ (b0 & b1);

    b0 = rotl(a.be ^ d1, 1);
    b1 = rotl(a.gi ^ d2, 6);
    b2 = rotl(a.ko ^ d3, 25);
    b3 = rotl(a.mu ^ d4, 8);
    b4 = rotl(a.sa ^ d0, 18);
    e.ka = b0 ^ (b1 | b2);
    e.ke = b1 ^ (b2 & b3);
    e.ki = b2 ^ (~b3 & b4);
    e.ko = ~b3 ^ (b4 | b0);
    e.ku = b4 ^ (b0 & b1);

    b0 = rotl(a.bu ^ d4, 27);
    b1 = rotl(a.ga ^ d0, 36);
    b2 = rotl(a.ke ^ d1, 10);
    b3 = rotl(a.mi ^ d2, 15);
    b4 = rotl(a.so ^ d3, 56);
    e.ma = b0 ^ (b1 & b2);
    e.me = b1 ^ (b2 | b3);
    e.mi = b2 ^ (~b3 | b4);
    e.mo = ~b3 ^ (b4 & b0);
    e.mu = b4 ^ (b0 | b1);

    b0 = rotl(a.bi ^ d2, 62);
    b1 = rotl(a.go ^ d3, 55);
    b2 = rotl(a.ku ^ d4, 39);
    b3 = rotl(a.ma ^ d0, 41);
    b4 = rotl(a.se ^ d1, 2);
    e.sa = b0 ^ (~b1 & b2);
    e.se = ~b1 ^ (b2 | b3);
    e.si = b2 ^ (b3 & b4);
    e.so = b3 ^ (b4 | b0);
    e.su = b4 ^ (b0 & b1);
}

// Keccak-f[1600] over the 200 state bytes. Rounds go in pairs, a -> e -> a,
// so no round copies lanes back.
void keccakF1600(byte *s)
{
    Lanes a;
    Lanes e;

    a.ba = loadLane(s + 0 * 8);
    a.be = loadLane(s + 1 * 8);
    a.bi = loadLane(s + 2 * 8);
    a.bo = loadLane(s + 3 * 8);
    a.bu = loadLane(s + 4 * 8);
    a.ga = loadLane(s + 5 * 8);
    a.ge = loadLane(s + 6 * 8);
    a.gi = loadLane(s + 7 * 8);
    a.go = loadLane(s + 8 * 8);
    a.gu = loadLane(s + 9 * 8);
    a.ka = loadLane(s + 10 * 8);
    a.ke = loadLane(s + 11 * 8);
    a.ki = loadLane(s + 12 * 8);
    a.ko = loadLane(s + 13 * 8);
    a.ku = loadLane(s + 14 * 8);
    a.ma = loadLane(s + 15 * 8);
    a.me = loadLane(s + 16 * 8);
    a.mi = loadLane(s + 17 * 8);
    a.mo = loadLane(s + 18 * 8);
    a.mu = loadLane(s + 19 * 8);
    a.sa = loadLane(s + 20 * 8);
    a.se = loadLane(s + 21 * 8);
    a.si = loadLane(s + 22 * 8);
    a.so = loadLane(s + 23 * 8);
    a.su = loadLane(s + 24 * 8);

    a.be = ~a.be;
    a.bi = ~a.bi;
    a.go = ~a.go;
    a.ki = ~a.ki;
    a.mi = ~a.mi;
    a.sa = ~a.sa;

    for (int round = 0; round < 24; round += 2) {
        keccakRound(a, e, RoundConstants[round]);
        keccakRound(e, a, RoundConstants[round + 1]);
    }

    a.be = ~a.be;
    a.bi = ~a.bi;
    a.go = ~a.go;
    a.ki = ~a.ki;
    a.mi = ~a.mi;
    a.sa = ~a.sa;

    storeLane(s + 0 * 8, a.ba);
    storeLane(s + 1 * 8, a.be);
    storeLane(s + 2 * 8, a.bi);
    storeLane(s + 3 * 8, a.bo);
    storeLane(s + 4 * 8, a.bu);
    storeLane(s + 5 * 8, a.ga);
    storeLane(s + 6 * 8, a.ge);
    storeLane(s + 7 * 8, a.gi);
    storeLane(s + 8 * 8, a.go);
    storeLane(s + 9 * 8, a.gu);
    storeLane(s + 10 * 8, a.ka);
    storeLane(s + 11 * 8, a.ke);
    storeLane(s + 12 * 8, a.ki);
    storeLane(s + 13 * 8, a.ko);
    storeLane(s + 14 * 8, a.ku);
    storeLane(s + 15 * 8, a.ma);
    storeLane(s + 16 * 8, a.me);
    storeLane(s + 17 * 8, a.mi);
    storeLane(s + 18 * 8, a.mo);
    storeLane(s + 19 * 8, a.mu);
    storeLane(s + 20 * 8, a.sa);
    storeLane(s + 21 * 8, a.se);
    storeLane(s + 22 * 8, a.si);
    storeLane(s + 23 * 8, a.so);
    storeLane(s + 24 * 8, a.su);
}

} // namespace

SHA3_1::SHA3_1(unsigned int digestSize)
    : digestSize(digestSize)
    , counter(0)
{
    Restart();
}

std::string SHA3_1::AlgorithmName() const
{
    return "SHA-3-OLD-" + std::to_string(8 * digestSize);
}

void SHA3_1::Update(const byte *input, size_t length)
{
    if (length == 0)
        return;

    const unsigned int r = rate();
    byte *const bytes = state.BytePtr();

    // A full block is permuted at once, even at the end of the input: the
    // padding then goes into a fresh block, as the sponge requires.
    size_t spaceLeft;
    while (length >= (spaceLeft = r - counter)) {
        xorbuf(bytes + counter, input, spaceLeft);
        keccakF1600(bytes);
        input += spaceLeft;
        length -= spaceLeft;
        counter = 0;
    }

    if (length != 0) {
        xorbuf(bytes + counter, input, length);
        counter += static_cast<word32>(length);
    }
}

void SHA3_1::Restart()
{
    std::memset(state.BytePtr(), 0, state.SizeInBytes());
    counter = 0;
}

unsigned int SHA3_1::OptimalDataAlignment() const
{
    // One 64-bit lane.
    return 8;
}

void SHA3_1::TruncatedFinal(byte *hash, size_t size)
{
    PadAndSqueeze(SubmissionPadByte, hash, size);
}

void SHA3_1::PadAndSqueeze(byte padByte, byte *hash, size_t size)
{
    // Refuse before touching the state, so a bad size loses no message.
    ThrowIfInvalidTruncatedSize(size);

    byte *const bytes = state.BytePtr();
    // With counter == rate - 1 both land on the last byte of the block.
    bytes[counter] ^= padByte;
    bytes[rate() - 1] ^= FinalPadBit;
    keccakF1600(bytes);

    // Every digest is shorter than the rate: one squeeze suffices.
    if (size != 0)
        std::memcpy(hash, bytes, size);

    Restart();
}

} // namespace CryptoPP
