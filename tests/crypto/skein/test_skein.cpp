// Skein 1.3 against its published known answers, then the absorbing logic
// (block boundaries, chunkings, re-initialisation) against itself.
//
// Sources of the vectors:
//   [AppC]   The Skein Hash Function Family, version 1.3 (2010), Appendix C:
//            the nine test vectors, messages FF FE FD ... of 1, Nb and 2*Nb bytes.
//   [AppB]   Same paper, Appendix B, and skein_iv.h of the 1.3 reference code:
//            the initial chaining values of the common output lengths.
//   [Golden] skein_golden_kat.txt of the Skein 1.3 submission package,
//            entries with data = 'zero' (all-zero messages).
//   [Short]  ShortMsgKAT_224/256/384/512.txt of the Skein 1.3 NIST submission;
//            its SHA-3 API runs the Skein-512 state for these output lengths.

#include "crypto/skein/skein.h"
#include "tests/crypto/boundary_lengths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kestrow::skein;
using Bytes = std::vector<std::uint8_t>;

Bytes fromHex(const std::string &hex)
{
    Bytes out;
    auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9')
            return static_cast<std::uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f')
            return static_cast<std::uint8_t>(c - 'a' + 10);
        return static_cast<std::uint8_t>(c - 'A' + 10);
    };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return out;
}

std::string toHex(const Bytes &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The three state sizes behind one interface, so each test is written once.
struct Skein256
{
    using State = Skein256State;
    static constexpr std::size_t Block = quendal::test::Skein256Block;
    static int init(State *s, std::size_t bits) { return skein256Init(s, bits); }
    static int update(State *s, const std::uint8_t *d, std::size_t n) { return skein256Update(s, d, n); }
    static int finish(State *s, std::uint8_t *out) { return skein256Final(s, out); }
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
    typename S::State state;
    EXPECT_EQ(S::init(&state, hashBits), 0);
    if (chunks.empty()) {
        EXPECT_EQ(S::update(&state, message.data(), message.size()), 0);
    } else {
        std::size_t pos = 0;
        for (std::size_t i = 0; pos < message.size(); ++i) {
            const std::size_t n = std::min(chunks[i % chunks.size()], message.size() - pos);
            EXPECT_EQ(S::update(&state, nullptr, 0), 0);
            EXPECT_EQ(S::update(&state, message.data() + pos, n), 0);
            pos += n;
        }
    }
    Bytes out((hashBits + 7) / 8);
    EXPECT_EQ(S::finish(&state, out.data()), 0);
    return out;
}

template<class S>
Bytes hashOnce(std::size_t hashBits, const Bytes &message)
{
    return hashChunked<S>(hashBits, message, {});
}

// ---------------------------------------------------------------------------
// Known answers

enum class Fill { Hex, Zero, Descending }; // Descending: FF FE FD ... 00 FF ...

struct KnownAnswer
{
    const char *source;
    int stateBits;
    std::size_t hashBits;
    Fill fill;
    std::size_t length; // bytes, for Zero and Descending
    const char *messageHex; // for Hex
    const char *digestHex;
};

Bytes messageOf(const KnownAnswer &v)
{
    switch (v.fill) {
    case Fill::Hex:
        return fromHex(v.messageHex);
    case Fill::Zero:
        return Bytes(v.length, 0);
    case Fill::Descending:
        break;
    }
    Bytes m(v.length);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>(0xFF - i);
    return m;
}

std::string PrintToString(const KnownAnswer &v)
{
    return std::string(v.source) + " Skein-" + std::to_string(v.stateBits) + "-" + std::to_string(v.hashBits)
        + ", " + std::to_string(messageOf(v).size()) + " bytes";
}

const KnownAnswer KnownAnswers[] = {
    // [AppC] C.1 Skein-256-256
    {"AppC", 256, 256, Fill::Descending, 1, nullptr,
        "0B98DCD198EA0E50A7A244C444E25C23DA30C10FC9A1F270A6637F1F34E67ED2"},
    {"AppC", 256, 256, Fill::Descending, 32, nullptr,
        "8D0FA4EF777FD759DFD4044E6F6A5AC3C774AEC943DCFC07927B723B5DBF408B"},
    {"AppC", 256, 256, Fill::Descending, 64, nullptr,
        "DF28E916630D0B44C4A849DC9A02F07A07CB30F732318256B15D865AC4AE162F"},
    // [AppC] C.2 Skein-512-512
    {"AppC", 512, 512, Fill::Descending, 1, nullptr,
        "71B7BCE6FE6452227B9CED6014249E5BF9A9754C3AD618CCC4E0AAE16B316CC8"
        "CA698D864307ED3E80B6EF1570812AC5272DC409B5A012DF2A579102F340617A"},
    {"AppC", 512, 512, Fill::Descending, 64, nullptr,
        "45863BA3BE0C4DFC27E75D358496F4AC9A736A505D9313B42B2F5EADA79FC17F"
        "63861E947AFB1D056AA199575AD3F8C9A3CC1780B5E5FA4CAE050E989876625B"},
    {"AppC", 512, 512, Fill::Descending, 128, nullptr,
        "91CCA510C263C4DDD010530A33073309628631F308747E1BCBAA90E451CAB92E"
        "5188087AF4188773A332303E6667A7A210856F742139000071F48E8BA2A5ADB7"},
    // [AppC] C.3 Skein-1024-1024
    {"AppC", 1024, 1024, Fill::Descending, 1, nullptr,
        "E62C05802EA0152407CDD8787FDA9E35703DE862A4FBC119CFF8590AFE79250B"
        "CCC8B3FAF1BD2422AB5C0D263FB2F8AFB3F796F048000381531B6F00D85161BC"
        "0FFF4BEF2486B1EBCD3773FABF50AD4AD5639AF9040E3F29C6C931301BF79832"
        "E9DA09857E831E82EF8B4691C235656515D437D2BDA33BCEC001C67FFDE15BA8"},
    {"AppC", 1024, 1024, Fill::Descending, 128, nullptr,
        "1F3E02C46FB80A3FCD2DFBBC7C173800B40C60C2354AF551189EBF433C3D85F9"
        "FF1803E6D920493179ED7AE7FCE69C3581A5A2F82D3E0C7A295574D0CD7D217C"
        "484D2F6313D59A7718EAD07D0729C24851D7E7D2491B902D489194E6B7D369DB"
        "0AB7AA106F0EE0A39A42EFC54F18D93776080985F907574F995EC6A37153A578"},
    {"AppC", 1024, 1024, Fill::Descending, 256, nullptr,
        "842A53C99C12B0CF80CF69491BE5E2F7515DE8733B6EA9422DFD676665B5FA42"
        "FFB3A9C48C217777950848CECDB48F640F81FB92BEF6F88F7A85C1F7CD1446C9"
        "161C0AFE8F25AE444F40D3680081C35AA43F640FD5FA3C3C030BCC06ABAC01D0"
        "98BCC984EBD8322712921E00B1BA07D6D01F26907050255EF2C8E24F716C52A5"},

    // [Golden] Skein-256: empty message, one byte, around the 32-byte block,
    // every output length at 128 bytes (264 and 512 bits need two output blocks)
    {"Golden", 256, 256, Fill::Zero, 0, nullptr,
        "C8877087DA56E072870DAA843F176E9453115929094C3A40C463A196C29BF7BA"},
    {"Golden", 256, 256, Fill::Zero, 1, nullptr,
        "34E2B65BF0BE667CA5DEBA82C37CB253EB9F8474F3426BA622A25219FD182433"},
    {"Golden", 256, 256, Fill::Zero, 32, nullptr,
        "0FED47EF57B61379E4A406A8FA3F8FB9D380DAFADA318FF1491D1108D6600A50"},
    {"Golden", 256, 256, Fill::Zero, 48, nullptr,
        "FBF567B14234F140C06454EB26B83968DF8A8CFCCE69AFDE33A232EB2226137C"},
    {"Golden", 256, 256, Fill::Zero, 64, nullptr,
        "3E0CA29E4863E8BE4D9F28777A7FDC676032C4D9F6904B1CB6AABB029F33741A"},
    {"Golden", 256, 256, Fill::Zero, 256, nullptr,
        "E00FA9CB56046CC2D2556E2ADF24E92F681AE3FE9BD8C2103780C29938D64FFE"},
    {"Golden", 256, 160, Fill::Zero, 128, nullptr, "2E693AA8CAFB42D90C808F7D2FB6C925DF618275"},
    {"Golden", 256, 224, Fill::Zero, 128, nullptr,
        "F4B52FCED0C88E95A3CA67B2D2D8D8D4D2DD16CAFC0DB7AECE570F53"},
    {"Golden", 256, 256, Fill::Zero, 128, nullptr,
        "35DA44B91BFB020E6E85592E3310A6E6D8939A64C778913003A61BC13583EDAF"},
    {"Golden", 256, 264, Fill::Zero, 128, nullptr,
        "7F3C240FC8FA57337CBC0D369119C0AF71282A53BDB581D0A2D43AD33659564F67"},
    {"Golden", 256, 512, Fill::Zero, 128, nullptr,
        "918A1B6D20015D0BF53CF4FDD39E28D8BC5504A96C1D310AD5ADB15DCDDEA270"
        "184F9467451CD97BC624D30883A006336457815A88A9FEB449460E4B42D966AC"},

    // [Golden] Skein-512
    {"Golden", 512, 512, Fill::Zero, 0, nullptr,
        "BC5B4C50925519C290CC634277AE3D6257212395CBA733BBAD37A4AF0FA06AF4"
        "1FCA7903D06564FEA7A2D3730DBDB80C1F85562DFCC070334EA4D1D9E72CBA7A"},
    {"Golden", 512, 512, Fill::Zero, 1, nullptr,
        "40285F433699A1D8C799B276CCF18010C9DC9D418B0E8A4ED987B44C61C01C5C"
        "CBCC0977B1D34A4D3665D20E12716DF934D208FEA6607F74968ED86BE3C99832"},
    {"Golden", 512, 512, Fill::Zero, 48, nullptr,
        "E5D37D8D3DDC6A9C5F0B5DF9B840EBD7343D25EC20B84892BCA40560395D90C7"
        "C7AB8E4B95FA2D7BD183F18D8FDFFC3B1E04EE73F6E2D17E92FC9C74183A1E8F"},
    {"Golden", 512, 512, Fill::Zero, 64, nullptr,
        "33F7457DE06569E7CF5FD1EDD50CCFE1D5F166429E75DDBE54A5B7E247030DD9"
        "12F0DC5AB6012F59CE9203ABD82B316DF67D5C6F009A18BA84DB030146DA99DB"},
    {"Golden", 512, 512, Fill::Zero, 96, nullptr,
        "24359E4DA39DB5B4995087C3173BD16DC73E65AB7EC1991F7FA8A3DB239397DC"
        "09C9461157D939B28FB8107A13B31A15158BD00F85433AD2AAE4A1B01B25E84D"},
    {"Golden", 512, 512, Fill::Zero, 256, nullptr,
        "D74F3B946A59D16A50FED34786ACB23AEB6069A1567BDCC2442A54C74A4D41A2"
        "4A62F3F1A76C6BB44BD54AEDF94B40F53D9335154530986CD4F5AA16F93D2D24"},
    {"Golden", 512, 160, Fill::Zero, 128, nullptr, "9CC1810DDFE971CF71FED0815DF862926C85CA6E"},
    {"Golden", 512, 224, Fill::Zero, 128, nullptr,
        "BEC6A37A9F086BB2397AE1BDF000EC5EB87AD58039F36123A27E0EF1"},
    {"Golden", 512, 256, Fill::Zero, 128, nullptr,
        "2D0E2E241972DF39BE822A8C682105C64747FAF8A10EC032881DE7DC67887CC2"},
    {"Golden", 512, 264, Fill::Zero, 128, nullptr,
        "24394DD21FBA42A1D5D2302A237FCFEA345E6E45C3C7D0EA9AB9AE374C9622C310"},
    {"Golden", 512, 384, Fill::Zero, 128, nullptr,
        "E63EA4698F314AD9F8F8CBD1F336E027955F8DCE78C3210AF9B1F46BD328367D"
        "8E88D431071C4385CD8B50D74862C248"},
    {"Golden", 512, 512, Fill::Zero, 128, nullptr,
        "FBE65B75D681B2FE354780BDDF82CCF164C5CB2827F8E4E7DE96235907443428"
        "957881C76CE46555E2BB9EE34F42F7A9B2E090B55D73C7A02506E17BBDFFA4F2"},
    {"Golden", 512, 1024, Fill::Zero, 128, nullptr,
        "4FC4315337416A601574C377205AC517235DAE3D39C8485EA51908AC86FB4355"
        "D85CE6BC6F2B6538D9BDB08B694F8FDA4E46642AEE61438428E6EE7EC1F94EAD"
        "C00996F3A441AAA91C96C19167F1AB210B6C99AB3D649592166F7420A994C9BD"
        "32BCCDE26391B09CEB815E2A12E3DF80605D7078FB1B8FCAF01B1754CC271B6E"},

    // [Golden] Skein-1024; 160, 224, 256 and 264 bits take the configuration route
    {"Golden", 1024, 1024, Fill::Zero, 0, nullptr,
        "0FFF9563BB3279289227AC77D319B6FFF8D7E9F09DA1247B72A0A265CD6D2A62"
        "645AD547ED8193DB48CFF847C06494A03F55666D3B47EB4C20456C9373C86297"
        "D630D5578EBD34CB40991578F9F52B18003EFA35D3DA6553FF35DB91B81AB890"
        "BEC1B189B7F52CB2A783EBB7D823D725B0B4A71F6824E88F68F982EEFC6D19C6"},
    {"Golden", 1024, 160, Fill::Zero, 128, nullptr, "7C943C8CD2BE404E87C3A0FDB50499A395447A84"},
    {"Golden", 1024, 224, Fill::Zero, 128, nullptr,
        "A7BF35943EF209C701C066DA52266970D244A58F08C27DE54BE74134"},
    {"Golden", 1024, 256, Fill::Zero, 128, nullptr,
        "35EB69E504AF454E834AF1A473418D69B72638DD7568957539AB6A154839F4E9"},
    {"Golden", 1024, 264, Fill::Zero, 128, nullptr,
        "EB10A24CCD60A8A1121B72AC094AE3583494007F57643452C63EAE9BFFCB4E4041"},
    {"Golden", 1024, 384, Fill::Zero, 128, nullptr,
        "B40D9E5110DF88376AA744D65544D26E8C5705B2D461EFF6FAED65EBCE94583F"
        "FC5399A5FAC00BFF1184523BC55BAC0A"},
    {"Golden", 1024, 512, Fill::Zero, 128, nullptr,
        "2DF89E1021071C136CA68C020D0A670D980DC7750D23BB084D7BFF10CA2F2F51"
        "FA1E584DA858DF1FC58287B7C6F2BEC2C48DCAAFCCD35F4682E68759B62B6A70"},
    {"Golden", 1024, 1024, Fill::Zero, 128, nullptr,
        "8118D174A0BC09505A2F677C6DCBC1B8C5A7C6720F6C59D60AFBC7CD6F64E20A"
        "92B64095C39EDB56A2F47C2683C5116FF358FD969E76D44C1F50C92B26171A33"
        "FA9EEBAF0D1F320D4144BC97EA00D59F00598643439CC13BBDADDDE6671A89E9"
        "A40D3002A29300E7C665B606D8B7167254787C867BE8141A56E8D1145865CCB9"},
    {"Golden", 1024, 1032, Fill::Zero, 128, nullptr,
        "2698D723406F914289D004A6176965FC2534E05092EA5EA88D7EE9218CC1077F"
        "A11A129B76AB3A24D06949C599D94729E8A3D29DC7C05B4AA5362CCDF3F2323A"
        "5B63F34EC5D71DA79EAF2CE5F5F989A17F80A937075E717EE8B637DB49C2608B"
        "B84F276C34D9375BC2D4A429F6630A245CF2017E7C2845E337F0A4F763C563AC"
        "4D"},

    // [Short] Skein-512 with 224, 256, 384 and 512 bits
    {"Short", 512, 224, Fill::Hex, 0, "", "1541AE9FC3EBE24EB758CCB1FD60C2C31A9EBFE65B220086E7819E25"},
    {"Short", 512, 224, Fill::Hex, 0, "CC", "23F031A6A4378039B66A5A178BAD217EAEC094B7FCBA663A47DDCF33"},
    {"Short", 512, 256, Fill::Hex, 0, "", "39CCC4554A8B31853B9DE7A1FE638A24CCE6B35A55F2431009E18780335D2621"},
    {"Short", 512, 256, Fill::Hex, 0, "C1ECFDFC",
        "2638B1711F1346D08BF02B5D1A575CD924140A608512AF5B8E4475632599A896"},
    {"Short", 512, 256, Fill::Hex, 0,
        "D4654BE288B9F3B711C2D02015978A8CC57471D5680A092AA534F7372C71CEAA"
        "B725A383C4FCF4D8DEAA57FCA3CE056F312961ECCF9B86F14981BA5BED6AB5B4"
        "498E1F6C82C6CAE6FC14845B3C8A",
        "1EE4600134EB024596BDE2CBEFA4FC7A28C4C5ED755C8AC56FE610F2ABB189C0"},
    {"Short", 512, 384, Fill::Hex, 0, "",
        "DD5AAF4589DC227BD1EB7BC68771F5BAEAA3586EF6C7680167A023EC8CE26980"
        "F06C4082C488B4AC9EF313F8CBE70808"},
    {"Short", 512, 512, Fill::Hex, 0, "CC",
        "26D8382EBDC39072293DDCDDA6568B4ADD2449A05424A12DFBF11595228E9FBF"
        "7C542F25EC0F7348B19AD23EF5E97D45E5CFF7BB9969BE332923F33BE53A6D09"},
    {"Short", 512, 512, Fill::Hex, 0, // 63 bytes: one short of a block
        "F57C64006D9EA761892E145C99DF1B24640883DA79D9ED5262859DCDA8C3C32E"
        "05B03D984F1AB4A230242AB6B78D368DC5AAA1E6D3498D53371E84B0C1D4BA",
        "AB7A725BD93AB805D89D81EB6766E46E1A0045E654B82B389E6B481EAA7D26FE"
        "39A471CCF99B6E87EB8E2A9C0D7CADAD4B2CB401FFE5BD85DE8D0235E8B5BDFD"},
    {"Short", 512, 512, Fill::Hex, 0,
        "E728DE62D75856500C4C77A428612CD804F30C3F10D36FB219C5CA0AA30726AB"
        "190E5F3F279E0733D77E7267C17BE27D21650A9A4D1E32F649627638DBADA970"
        "2C7CA303269ED14014B2F3CF8B894EAC8554",
        "ED3D326E1E618D140BC3AC49DB60C96B4D04252DE2D44DE3B414D8F96C05A6E3"
        "7C82B1DC515DF1CF784AADE0201259CAB249924776C7C4E0612240F30DDEFBDE"},
};

class SkeinKnownAnswer : public ::testing::TestWithParam<KnownAnswer>
{
protected:
    // The digest for the message fed in one piece, byte by byte, and split
    // in two at every position (which covers Nb - 1 then 1 byte and so on).
    template<class S>
    void check(const KnownAnswer &v)
    {
        const Bytes message = messageOf(v);
        const std::string expected = toHex(fromHex(v.digestHex));
        ASSERT_EQ(expected.size(), (v.hashBits + 7) / 8 * 2) << "malformed vector";

        EXPECT_EQ(toHex(hashOnce<S>(v.hashBits, message)), expected);
        EXPECT_EQ(toHex(hashChunked<S>(v.hashBits, message, {1})), expected) << "byte by byte";
        for (std::size_t split = 0; split <= message.size(); ++split) {
            typename S::State state;
            S::init(&state, v.hashBits);
            S::update(&state, message.data(), split);
            S::update(&state, nullptr, 0);
            S::update(&state, message.data() + split, message.size() - split);
            Bytes out((v.hashBits + 7) / 8);
            S::finish(&state, out.data());
            ASSERT_EQ(toHex(out), expected) << "split at " << split;
        }
    }
};

TEST_P(SkeinKnownAnswer, MatchesPublishedDigest)
{
    const KnownAnswer &v = GetParam();
    switch (v.stateBits) {
    case 256:
        check<Skein256>(v);
        break;
    case 512:
        check<Skein512>(v);
        break;
    case 1024:
        check<Skein1024>(v);
        break;
    default:
        FAIL() << "no state of " << v.stateBits << " bits";
    }
}

INSTANTIATE_TEST_SUITE_P(Published, SkeinKnownAnswer, ::testing::ValuesIn(KnownAnswers));

// ---------------------------------------------------------------------------
// Initial chaining values: Init (precomputed or not) and the configuration
// block run through ProcessBlock must both give the published value.

struct PublishedChain
{
    int stateBits;
    std::size_t hashBits;
    std::vector<std::uint64_t> words;
};

// [AppB] / skein_iv.h of the 1.3 reference code. Skein-512-128 and -160 are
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
    EXPECT_EQ(std::vector<std::uint64_t>(std::begin(state.chain), std::end(state.chain)), c.words)
        << "Init, " << c.hashBits << " bits";
    EXPECT_EQ(state.bufferedBytes, 0u);
    EXPECT_EQ(state.tweak[0], 0u);
    EXPECT_EQ(state.tweak[1], 0x7000000000000000u);

    // The configuration route by hand: schema "SHA3" v1, length, sequential.
    typename S::State byHand {};
    byHand.tweak[1] = 0xC400000000000000u;
    std::uint8_t config[S::Block] = {'S', 'H', 'A', '3', 1, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        config[8 + i] = static_cast<std::uint8_t>(std::uint64_t {c.hashBits} >> (8 * i));
    S::process(&byHand, config, 1, 32);
    EXPECT_EQ(std::vector<std::uint64_t>(std::begin(byHand.chain), std::end(byHand.chain)), c.words)
        << "configuration block, " << c.hashBits << " bits";
}

TEST(SkeinInit, ChainingValuesMatchPublishedOnes)
{
    for (const PublishedChain &c : PublishedChains) {
        SCOPED_TRACE("Skein-" + std::to_string(c.stateBits) + "-" + std::to_string(c.hashBits));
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
TYPED_TEST_SUITE(SkeinChunking, StateSizes);

Bytes patternMessage(std::size_t length)
{
    // 251 is prime, so the pattern never lines up with a block.
    Bytes m(length);
    for (std::size_t i = 0; i < length; ++i)
        m[i] = static_cast<std::uint8_t>(i % 251);
    return m;
}

TYPED_TEST(SkeinChunking, EveryChunkingGivesTheOneShotDigest)
{
    using S = TypeParam;
    constexpr std::size_t Nb = S::Block;
    constexpr std::size_t Run = quendal::test::HashRunBlock;
    const std::vector<std::vector<std::size_t>> chunkings
        = {{1}, {7}, {Nb - 1}, {Nb}, {Nb + 1}, {3 * Nb + 5}, {Run}, {Run - 1, 2}, {Nb, 1, Run}};

    std::vector<std::size_t> lengths = {0, 1, 2 * Run - 1, 2 * Run, 2 * Run + 1};
    for (std::size_t n : quendal::test::boundaryLengths(Nb))
        lengths.push_back(n);

    for (std::size_t length : lengths) {
        const Bytes message = patternMessage(length);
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
    const Bytes message = patternMessage(3 * Nb + 1);
    struct Case
    {
        std::size_t length, position, buffered;
        bool first;
    };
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
        EXPECT_EQ((state.tweak[1] & 0x4000000000000000u) != 0, c.first) << c.length << " bytes";
    }
}

TYPED_TEST(SkeinChunking, InitDiscardsWhatWasAbsorbed)
{
    using S = TypeParam;
    constexpr std::size_t Nb = S::Block;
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
    S::update(&state, message.data(), message.size());
    S::finish(&state, out.data());
    EXPECT_EQ(toHex(out), toHex(expected));
}

} // namespace
