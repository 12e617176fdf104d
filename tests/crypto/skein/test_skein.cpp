// Skein 1.3 against its published known answers, then the absorbing logic
// (block boundaries, chunkings, re-initialisation) against itself.
//
// The known answers are the Skein rows of tests/crypto/known_answers.h
// (Appendix C of the 1.3 paper, skein_golden_kat.txt, the Skein-512
// ShortMsgKAT files), output lengths without a catalogue row included. The
// initial chaining values below are from the same paper, Appendix B, and
// skein_iv.h of the 1.3 reference code.

#include "crypto/skein/skein.h"
#include "tests/crypto/boundary_lengths.h"
#include "tests/crypto/known_answers.h"
#include "tests/support/messages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kestrow::skein;
using quendal::test::Bytes;
using quendal::test::fromHex;
using quendal::test::KnownAnswer;
using quendal::test::messageOf;
using quendal::test::patternMessage;
using quendal::test::skeinShapeOf;
using quendal::test::toHex;

// The three state sizes behind one interface, so each test is written once.
struct Skein256
{
    using State = Skein256State;
    // Block size of this variant in bytes. It serves as Nb in the block-boundary arithmetic and as
    // the size of the hand-built configuration block.
    static constexpr std::size_t Block = quendal::test::Skein256Block;
    static int init(State *s, std::size_t bits) { return skein256Init(s, bits); }
    static int update(State *s, const std::uint8_t *d, std::size_t n) { return skein256Update(s, d, n); }
    static int finish(State *s, std::uint8_t *out) { return skein256Final(s, out); }
    // Exposes the raw block compression, so checkChain can run a configuration block on a zeroed
    // state without Init.
    static void process(State *s, const std::uint8_t *b, std::size_t n, std::size_t add)
    {
        skein256ProcessBlock(s, b, n, add);
    }
};
struct Skein512
{
    using State = Skein512State;
    static constexpr std::size_t Block = quendal::test::Skein512Block;
    static int init(State *s, std::size_t bits) { return skein512Init(s, bits); }
    static int update(State *s, const std::uint8_t *d, std::size_t n) { return skein512Update(s, d, n); }
    static int finish(State *s, std::uint8_t *out) { return skein512Final(s, out); }
    static void process(State *s, const std::uint8_t *b, std::size_t n, std::size_t add)
    {
        skein512ProcessBlock(s, b, n, add);
    }
};
struct Skein1024
{
    using State = Skein1024State;
    static constexpr std::size_t Block = quendal::test::Skein1024Block;
    static int init(State *s, std::size_t bits) { return skein1024Init(s, bits); }
    static int update(State *s, const std::uint8_t *d, std::size_t n) { return skein1024Update(s, d, n); }
    static int finish(State *s, std::uint8_t *out) { return skein1024Final(s, out); }
    static void process(State *s, const std::uint8_t *b, std::size_t n, std::size_t add)
    {
        skein1024ProcessBlock(s, b, n, add);
    }
};

// Hashes `message` fed as Update calls of the given sizes (cycled), with an
// empty Update before each one; an empty list means one Update of everything.
template<class S>
Bytes hashChunked(std::size_t hashBits, const Bytes &message, const std::vector<std::size_t> &chunks)
{
    // The state is not value-initialised here; only Init prepares it before the Updates.
    typename S::State state;
    EXPECT_EQ(S::init(&state, hashBits), 0);
    if (chunks.empty()) {
        EXPECT_EQ(S::update(&state, message.data(), message.size()), 0);
    } else {
        std::size_t pos = 0;
        // i counts Update calls and picks chunk sizes in a cycle. The loop ends once pos reaches
        // the message size, so an empty message gets no data Update at all. For example, 10 bytes
        // with chunks {3, 5} give Updates of 3, 5 and 2 bytes, the last one clamped by the min.
        for (std::size_t i = 0; pos < message.size(); ++i) {
            const std::size_t n = std::min(chunks[i % chunks.size()], message.size() - pos);
            // A zero-length Update with a null pointer comes before every chunk. It must return 0
            // and leave the absorbed state unchanged, since the digest still has to match.
            EXPECT_EQ(S::update(&state, nullptr, 0), 0);
            EXPECT_EQ(S::update(&state, message.data() + pos, n), 0);
            pos += n;
        }
    }
    // The output buffer is hashBits rounded up to whole bytes: 160 bits gives 20 bytes, and 1 bit
    // would give 1.
    Bytes out((hashBits + 7) / 8);
    EXPECT_EQ(S::finish(&state, out.data()), 0);
    return out;
}

template<class S>
Bytes hashOnce(std::size_t hashBits, const Bytes &message)
{
    // The empty chunk list takes the single-Update branch of hashChunked.
    return hashChunked<S>(hashBits, message, {});
}

// ---------------------------------------------------------------------------
// Known answers

std::vector<const KnownAnswer *> skeinAnswers()
{
    // Holds pointers into the static KnownAnswers table, so they stay valid for the whole
    // parameterised run. Rows whose skeinShapeOf has a first member of 0 are left out.
    std::vector<const KnownAnswer *> rows;
    for (const KnownAnswer &row : quendal::test::KnownAnswers)
        if (skeinShapeOf(row).first != 0)
            rows.push_back(&row);
    return rows;
}

std::string answerName(const ::testing::TestParamInfo<const KnownAnswer *> &info)
{
    // gtest names may hold only letters, digits and underscores, so every other character becomes
    // '_'. The row index is appended to keep rows from the same source apart, e.g.
    // "skein_golden_kat.txt" as row 3 becomes "skein_golden_kat_txt_3".
    std::string name = info.param->source;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + std::to_string(info.index);
}

class SkeinKnownAnswer : public ::testing::TestWithParam<const KnownAnswer *>
{
protected:
    // The digest for the message fed in one piece, byte by byte, and split
    // in two at every position (which covers Nb - 1 then 1 byte and so on).
    template<class S>
    void check(const KnownAnswer &v, std::size_t hashBits)
    {
        const Bytes message = messageOf(v);
        // Round-trips the published digest through fromHex and toHex, so it is in the exact form
        // toHex gives the computed digests.
        const std::string expected = toHex(fromHex(v.digest));
        // Catches a catalogue row whose digest length disagrees with its output size: 160 bits
        // must come with 20 bytes, which is 40 hex digits.
        ASSERT_EQ(expected.size(), (hashBits + 7) / 8 * 2) << "malformed vector";

        EXPECT_EQ(toHex(hashOnce<S>(hashBits, message)), expected);
        EXPECT_EQ(toHex(hashChunked<S>(hashBits, message, {1})), expected) << "byte by byte";
        // split runs from 0 to the full size inclusive, so an empty first half and an empty second
        // half are both tried. An empty null Update sits between the halves.
        for (std::size_t split = 0; split <= message.size(); ++split) {
            typename S::State state;
            S::init(&state, hashBits);
            S::update(&state, message.data(), split);
            S::update(&state, nullptr, 0);
            S::update(&state, message.data() + split, message.size() - split);
            Bytes out((hashBits + 7) / 8);
            S::finish(&state, out.data());
            // ASSERT ends the check at the first failing split instead of reporting every later
            // one.
            ASSERT_EQ(toHex(out), expected) << "split at " << split;
        }
    }
};

TEST_P(SkeinKnownAnswer, MatchesPublishedDigest)
{
    const KnownAnswer &v = *GetParam();
    // The state size picks the variant the same check runs with; the output size is passed through
    // unchanged.
    const auto [stateBits, hashBits] = skeinShapeOf(v);
    switch (stateBits) {
    case 256:
        check<Skein256>(v, static_cast<std::size_t>(hashBits));
        break;
    case 512:
        check<Skein512>(v, static_cast<std::size_t>(hashBits));
        break;
    case 1024:
        check<Skein1024>(v, static_cast<std::size_t>(hashBits));
        break;
    // Reached only if skeinAnswers let through a row whose state size is none of the three
    // variants.
    default:
        FAIL() << "no state of " << stateBits << " bits";
    }
}

// Each Skein row becomes one test instance, named by answerName.
INSTANTIATE_TEST_SUITE_P(Published, SkeinKnownAnswer, ::testing::ValuesIn(skeinAnswers()), answerName);

// ---------------------------------------------------------------------------
// Initial chaining values: Init (precomputed or not) and the configuration
// block run through ProcessBlock must both give the published value.

struct PublishedChain
{
    // Selects the variant in ChainingValuesMatchPublishedOnes. The word count follows it: 4, 8 or
    // 16 words for 256, 512 or 1024 bits.
    int stateBits;
    std::size_t hashBits;
    std::vector<std::uint64_t> words;
};

// Appendix B of the 1.3 paper and skein_iv.h of its reference code. Skein-512-128 and -160 are
// not precomputed by our Init, so they check its configuration route.
const PublishedChain PublishedChains[] = {
    {256, 128, {0xE1111906964D7260, 0x883DAAA77C8D811C, 0x10080DF491960F7A, 0xCCF7DDE5B45BC1C2}},
    {256, 160, {0x1420231472825E98, 0x2AC4E9A25A77E590, 0xD47A58568838D63E, 0x2DD2E4968586AB7D}},
    {256, 224, {0xC6098A8C9AE5EA0B, 0x876D568608C5191C, 0x99CB88D7D7F53884, 0x384BDDB1AEDDB5DE}},
    {256, 256, {0xFC9DA860D048B449, 0x2FCA66479FA7D833, 0xB33BC3896656840F, 0x6A54E920FDE8DA69}},
    {512, 128,
        {0xA8BC7BF36FBF9F52, 0x1E9872CEBD1AF0AA, 0x309B1790B32190D3, 0xBCFBB8543F94805C, 0x0DA61BCD6E31B11B,
            0x1A18EBEAD46A32E3, 0xA2CC5B18CE84AA82, 0x6982AB289D46982D}},
    {512, 160,
        {0x28B81A2AE013BD91, 0xC2F11668B5BDF78F, 0x1760D8F3F6A56F12, 0x4FB747588239904F, 0x21EDE07F7EAF5056,
            0xD908922E63ED70B8, 0xB8EC76FFECCB52FA, 0x01A47BB8A3F27A6E}},
    {512, 224,
        {0xCCD0616248677224, 0xCBA65CF3A92339EF, 0x8CCD69D652FF4B64, 0x398AED7B3AB890B4, 0x0F59D1B1457D2BD0,
            0x6776FE6575D4EB3D, 0x99FBC70E997413E9, 0x9E2CFCCFE1C41EF7}},
    {512, 256,
        {0xCCD044A12FDB3E13, 0xE83590301A79A9EB, 0x55AEA0614F816E6F, 0x2A2767A4AE9B94DB, 0xEC06025E74DD7683,
            0xE7A436CDC4746251, 0xC36FBAF9393AD185, 0x3EEDBA1833EDFC13}},
    {512, 384,
        {0xA3F6C6BF3A75EF5F, 0xB0FEF9CCFD84FAA4, 0x9D77DD663D770CFE, 0xD798CBF3B468FDDA, 0x1BC4A6668A0E4465,
            0x7ED7D434E5807407, 0x548FC1ACD4EC44D6, 0x266E17546AA18FF8}},
    {512, 512,
        {0x4903ADFF749C51CE, 0x0D95DE399746DF03, 0x8FD1934127C79BCE, 0x9A255629FF352CB1, 0x5DB62599DF6CA7B0,
            0xEABE394CA9D5C3F4, 0x991112C71A75B523, 0xAE18A40B660FCC33}},
    {1024, 384,
        {0x5102B6B8C1894A35, 0xFEEBC9E3FE8AF11A, 0x0C807F06E32BED71, 0x60C13A52B41A91F6, 0x9716D35DD4917C38,
            0xE780DF126FD31D3A, 0x797846B6C898303A, 0xB172C2A8B3572A3B, 0xC9BC8203A6104A6C,
            0x65909338D75624F4, 0x94BCC5684B3F81A0, 0x3EBBF51E10ECFD46, 0x2DF50F0BEEB08542,
            0x3B5A65300DBC6516, 0x484B9CD2167BBCE1, 0x2D136947D4CBAFEA}},
    {1024, 512,
        {0xCAEC0E5D7C1B1B18, 0xA01B0E045F03E802, 0x33840451ED912885, 0x374AFB04EAEC2E1C, 0xDF25A0E2813581F7,
            0xE40040938B12F9D2, 0xA662D539C2ED39B6, 0xFA8B85CF45D8C75A, 0x8316ED8E29EDE796,
            0x053289C02E9F91B8, 0xC3F8EF1D6D518B73, 0xBDCEC3C4D5EF332E, 0x549A7E5222974487,
            0x670708725B749816, 0xB9CD28FBF0581BD1, 0x0E2940B815804974}},
    {1024, 1024,
        {0xD593DA0741E72355, 0x15B5E511AC73E00C, 0x5180E5AEBAF2C4F0, 0x03BD41D3FCBCAFAF, 0x1CAEC6FD1983A898,
            0x6E510B8BCDD0589F, 0x77E2BDFDC6394ADA, 0xC11E1DB524DCB0A3, 0xD6D14AF9C6329AB5,
            0x6A9B0BFC6EB67E0D, 0x9243C60DCCFF1332, 0x1A1F1DDE743F02D4, 0x0996753C10ED0BB8,
            0x6572DD22F2B4969A, 0x61FD3062D00A579A, 0x1DE0536E8682E539}},
};

template<class S>
void checkChain(const PublishedChain &c)
{
    typename S::State state;
    ASSERT_EQ(S::init(&state, c.hashBits), 0);
    // The whole chaining value must match word for word; copying it into a vector lets gtest print
    // both sides on failure.
    EXPECT_EQ(std::vector<std::uint64_t>(std::begin(state.chain), std::end(state.chain)), c.words)
        << "Init, " << c.hashBits << " bits";
    // After Init, nothing is buffered and the position in tweak[0] is 0.
    EXPECT_EQ(state.bufferedBytes, 0u);
    EXPECT_EQ(state.tweak[0], 0u);
    // This value includes the 0x4000000000000000 bit that UpdateHoldsBackTheLastBlock checks as
    // its first flag.
    EXPECT_EQ(state.tweak[1], 0x7000000000000000u);

    // The configuration route by hand: schema "SHA3" v1, length, sequential.
    typename S::State byHand {};
    // Value-initialised above, so the chain starts all zero; only the second tweak word is set
    // before the single configuration block is processed.
    byHand.tweak[1] = 0xC400000000000000u;
    // Bytes 0 to 7 are the schema and version as written. Aggregate initialisation zero-fills the
    // rest of the Block-sized array, which the loop then partly overwrites.
    std::uint8_t config[S::Block] = {'S', 'H', 'A', '3', 1, 0, 0, 0};
    // Writes the output length in bits, little-endian, into bytes 8 to 15. For 256 bits, byte 8 is
    // 0x00, byte 9 is 0x01 and the rest stay 0.
    for (int i = 0; i < 8; ++i)
        config[8 + i] = static_cast<std::uint8_t>(std::uint64_t {c.hashBits} >> (8 * i));
    // Passes 1 and 32 to ProcessBlock. The resulting chain must equal what Init gives, whether
    // Init uses a precomputed value or not.
    S::process(&byHand, config, 1, 32);
    EXPECT_EQ(std::vector<std::uint64_t>(std::begin(byHand.chain), std::end(byHand.chain)), c.words)
        << "configuration block, " << c.hashBits << " bits";
}

TEST(SkeinInit, ChainingValuesMatchPublishedOnes)
{
    for (const PublishedChain &c : PublishedChains) {
        SCOPED_TRACE("Skein-" + std::to_string(c.stateBits) + "-" + std::to_string(c.hashBits));
        // Any state size other than 256 or 512 goes to the 1024-bit variant; the table holds only
        // those three.
        if (c.stateBits == 256)
            checkChain<Skein256>(c);
        else if (c.stateBits == 512)
            checkChain<Skein512>(c);
        else
            checkChain<Skein1024>(c);
    }
}

// ---------------------------------------------------------------------------
// Consistency where no published vector exists: long messages around the
// hash run's 32,768-byte reads, fed in other chunkings.

template<class S>
class SkeinChunking : public ::testing::Test
{
};
using StateSizes = ::testing::Types<Skein256, Skein512, Skein1024>;
// Every TYPED_TEST below runs once for each of the three state sizes.
TYPED_TEST_SUITE(SkeinChunking, StateSizes);

TYPED_TEST(SkeinChunking, EveryChunkingGivesTheOneShotDigest)
{
    using S = TypeParam;
    constexpr std::size_t Nb = S::Block;
    constexpr std::size_t Run = quendal::test::HashRunBlock;
    // hashChunked cycles each list, so {Run - 1, 2} and {Nb, 1, Run} make the chunk edges drift
    // across block and run boundaries instead of lining up with them.
    const std::vector<std::vector<std::size_t>> chunkings
        = {{1}, {7}, {Nb - 1}, {Nb}, {Nb + 1}, {3 * Nb + 5}, {Run}, {Run - 1, 2}, {Nb, 1, Run}};

    // Lengths just below, at and just above two hash runs, plus 0 and 1. Length 0 takes the path
    // where no data Update is made.
    std::vector<std::size_t> lengths = {0, 1, 2 * Run - 1, 2 * Run, 2 * Run + 1};
    for (std::size_t n : quendal::test::boundaryLengths(Nb))
        lengths.push_back(n);

    for (std::size_t length : lengths) {
        const Bytes message = patternMessage(length);
        // An output size of 8 * Nb bits makes the digest one block long. The one-shot digest is
        // the reference, as no published vector exists for these messages.
        const Bytes expected = hashOnce<S>(8 * Nb, message);
        for (const auto &chunks : chunkings) {
            ASSERT_EQ(toHex(hashChunked<S>(8 * Nb, message, chunks)), toHex(expected))
                << length << " bytes in chunks of " << chunks[0] << "...";
        }
    }
}

// Update keeps the last block, even a full one, for Final; only blocks with
// more input behind them are processed.
TYPED_TEST(SkeinChunking, UpdateHoldsBackTheLastBlock)
{
    using S = TypeParam;
    constexpr std::size_t Nb = S::Block;
    // 3 * Nb + 1 bytes covers the longest case; the other cases feed a prefix of it.
    const Bytes message = patternMessage(3 * Nb + 1);
    struct Case
    {
        std::size_t length, position, buffered;
        bool first;
    };
    // For example, Nb + 1 bytes processes the first block, leaving the position at Nb, 1 byte
    // buffered and the first flag cleared. Exactly Nb bytes processes nothing and buffers the
    // whole block for Final.
    const Case cases[] = {
        {0, 0, 0, true},
        {Nb - 1, 0, Nb - 1, true},
        {Nb, 0, Nb, true},
        {Nb + 1, Nb, 1, false},
        {2 * Nb, Nb, Nb, false},
        {3 * Nb + 1, 3 * Nb, 1, false},
    };
    for (const Case &c : cases) {
        typename S::State state;
        S::init(&state, 8 * Nb);
        S::update(&state, message.data(), c.length);
        EXPECT_EQ(state.tweak[0], c.position) << c.length << " bytes";
        EXPECT_EQ(state.bufferedBytes, c.buffered) << c.length << " bytes";
        // The 0x4000000000000000 bit of tweak[1] stays set until a block has been processed.
        EXPECT_EQ((state.tweak[1] & 0x4000000000000000u) != 0, c.first) << c.length << " bytes";
    }
}

TYPED_TEST(SkeinChunking, InitDiscardsWhatWasAbsorbed)
{
    using S = TypeParam;
    constexpr std::size_t Nb = S::Block;
    // 2 * Nb + 3 bytes of junk processes at least one block and leaves a partial one buffered. So
    // the chain, position and buffer all differ from a fresh state when Init runs again.
    const Bytes junk = patternMessage(2 * Nb + 3);
    const Bytes message = patternMessage(Nb + 9);
    const Bytes expected = hashOnce<S>(8 * Nb, message);

    typename S::State state;
    S::init(&state, 8 * Nb);
    S::update(&state, junk.data(), junk.size());
    S::init(&state, 8 * Nb);
    S::update(&state, message.data(), message.size());
    Bytes out(Nb);
    S::finish(&state, out.data());
    EXPECT_EQ(toHex(out), toHex(expected));

    // And a finished state serves a new message after Init.
    S::init(&state, 8 * Nb);
    // This Init follows a Final, so it must also clear whatever Final left in the state.
    S::update(&state, message.data(), message.size());
    S::finish(&state, out.data());
    EXPECT_EQ(toHex(out), toHex(expected));
}

} // namespace
