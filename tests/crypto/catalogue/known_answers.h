/*
 * Holds the table of published message and digest pairs that the known-answer test checks each
 * catalogue algorithm against. An entry does not store its message. It stores a fill kind, a unit
 * and a repeat count, from which messageOf builds the bytes, so a million-byte input costs one
 * character in the table. The constexpr helpers below fill the KnownAnswer fields for the usual
 * shapes, and one macro writes the Keccak entries once for the Keccak ids and again for the
 * pre-standard SHA-3 ids. answersFor picks out the entries of one algorithm, and the test then
 * runs each through the hash object in several chunkings.
 */
#pragma once
// Published known answers for every algorithm of the catalogue, each with
// where it was published. None of these digests was produced by our code.
//
// Sources:
//   [FIPS180]  NIST FIPS 180-4 example values (csrc.nist.gov, Cryptographic
//              Standards and Guidelines, examples SHA1.pdf ... SHA512.pdf):
//              "abc", the two-block messages of 448 and 896 bits, and the
//              one million "a" of FIPS 180-2 Appendices A.3, B.3, C.3.
//   [CAVP]     NIST CAVP SHAVS byte-oriented ShortMsg files (shabytetestvectors),
//              entry Len = 0.
//   [FIPS202]  NIST FIPS 202 example values, SHA3-nnn_Msg0.pdf and
//              SHA3-nnn_1600.pdf (1600 bits of A3).
//   [KeccakKAT] The Keccak team's round-3 known answers, KeccakKAT-3.zip,
//              ShortMsgKAT_nnn.txt, entry "Len = bits"; the pre-standard
//              SHA-3 digests are these Keccak digests.
//   [Skein13]  The Skein Hash Function Family v1.3, Appendix C (messages
//              FF FE FD ...).
//   [SkeinKAT] skein_golden_kat.txt of the Skein 1.3 submission, entries with
//              data = 'zero'; [SkeinShort] its ShortMsgKAT_nnn.txt (Skein-512).
//   [Tiger]    Anderson and Biham, Tiger test results page; the one million
//              "a" is the NESSIE vector quoted there.
//   [Whirlpool] ISO/IEC 10118-3:2004 / NESSIE Whirlpool test vectors.
//   [RIPEMD]   Bosselaers, "The hash function RIPEMD-160" page
//              (homes.esat.kuleuven.be/~bosselae/ripemd160.html), the tables
//              for RIPEMD-128, -160, -256 and -320.
//   [SM3]      GB/T 32905-2016 (GM/T 0004-2012) Annex A, examples 1 and 2.
//   [RFC1319], [RFC1320], [RFC1321]  the test suites of MD2, MD4, MD5.
//   [Panama]   Daemen and Clapp's Panama reference implementation, in its
//              little-endian form (as quoted, "Source: Panama reference
//              implementation", in Crypto++'s TestVectors/panama.txt).
//   [RFC1950]  Adler-32 starts at 1, so the empty message gives 00000001.
//   [zlib]     zlib's unit tests test_adler32 / test_crc32 (zlib-ng test/),
//              entries with an initial value of 1 (Adler-32) or 0 (CRC-32).
//   [Wikipedia] The Adler-32 article's worked example "Wikipedia".
//   [CRCcat]   Greg Cook's catalogue of CRC algorithms, CRC-32/ISO-HDLC,
//              check = 0xCBF43926 (the CRC of "123456789").

#include <cstddef>

#include "crypto/cryptopp/catalogue.h"

namespace quendal::test {

using Alg = kestrow::crypto::ECryptoHashAlgorithm;

// Tells messageOf how to turn unit and repeat into bytes; each helper below picks one kind.
enum class Fill {
    // For example, "abcd" with a repeat of 16 gives the 64 bytes "abcdabcd...abcd"; text() uses a
    // repeat of one.
    Text, // unit as ASCII text, repeated
    // For example, unit "A3" with a repeat of 200 gives 200 bytes, 1600 bits; unit "00" with a
    // repeat of 128 gives 128 zero bytes; an empty unit gives the empty message.
    Hex, // unit as hexadecimal bytes, repeated
    // The unit is unused and left empty. One byte is FF alone, and 256 bytes run from FF down to
    // 00, the longest run used here.
    Descending, // FF FE FD ... (repeat = length), as in the Skein paper
};

// One published vector, as a plain aggregate, so that the whole KnownAnswers array can be built at
// compile time.
struct KnownAnswer
{
    // answersFor selects entries by this field, so an entry filed under the wrong id is checked
    // against the wrong function.
    Alg algorithm;
    // Label shown by SCOPED_TRACE when a check fails; its leading word matches a tag in the source
    // list above.
    const char *source;
    // Chooses how unit and repeat become the message bytes.
    Fill fill;
    // ASCII text for Text, hexadecimal digit pairs for Hex, empty for Descending.
    const char *unit;
    // How many times the unit is laid down; for Descending, the message length in bytes.
    std::size_t repeat;
    // Expected digest as uppercase hex. It is compared as a string with getDigestAsHex, so case
    // and length must match exactly, and its length must be twice the digest size.
    const char *digest;
};

// One copy of the text; an empty string gives the empty message, as the empty and "Len=0" entries
// use.
constexpr KnownAnswer text(Alg a, const char *source, const char *message, const char *digest)
{
    return {a, source, Fill::Text, message, 1, digest};
}
// The unit repeated the given number of times: "a" with 1000000 gives the million-byte input, and
// "1234567890" with 8 gives 80 bytes.
constexpr KnownAnswer repeated(
    Alg a, const char *source, const char *unit, std::size_t times, const char *digest)
{
    // Fill stays Text, so repeated differs from text only in the count.
    return {a, source, Fill::Text, unit, times, digest};
}
// The bytes once, written as hex digits: "CC" is one byte, and the 272 hex digits of KeccakMsg1088
// are 136 bytes.
constexpr KnownAnswer hex(Alg a, const char *source, const char *bytes, const char *digest)
{
    // Fill::Hex with a repeat of one; the macro's Keccak entries and the empty-message SHA-3 and
    // Skein entries come through here.
    return {a, source, Fill::Hex, bytes, 1, digest};
}
// Zero bytes of the given count: a length of 128 gives the 1024-bit Skein entries, and a length of
// 0 gives the empty message.
constexpr KnownAnswer zeros(Alg a, const char *source, std::size_t length, const char *digest)
{
    // The zeros are the unit "00" repeated, so zeros needs no fill kind of its own.
    return {a, source, Fill::Hex, "00", length, digest};
}
// A descending run of the given length starting at FF; the Skein paper's messages of 1, 64, 128
// and 256 bytes are built this way.
constexpr KnownAnswer descending(Alg a, const char *source, std::size_t length, const char *digest)
{
    // The unit is the empty string because Descending builds its bytes from repeat alone.
    return {a, source, Fill::Descending, "", length, digest};
}

// 56 characters, the 448-bit message. With one padding byte and an 8-byte length, 56 + 1 + 8 = 65
// bytes overflow a 64-byte block, so SHA-1 and SHA-256 need two blocks.
inline constexpr const char *Fips448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// 112 characters, the 896-bit message. With SHA-384 and SHA-512's 128-byte blocks and 16-byte
// length, 112 + 1 + 16 = 129 bytes need two blocks.
inline constexpr const char *Fips896 = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklm"
                                       "nopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";
// 62 characters: upper case, then lower case, then the digits.
inline constexpr const char *AlphaNumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// 26 characters, used by the MD2, MD4 and MD5 entries.
inline constexpr const char *Lowercase = "abcdefghijklmnopqrstuvwxyz";
// 43 bytes, used by the Panama entries.
inline constexpr const char *QuickFox = "The quick brown fox jumps over the lazy dog";
// A 100-byte line of zlib's tests.
inline constexpr const char *ZlibLong
    = "e$98KNzqaV)Y:2X?]77].{gKRD4G5{mHZk,Z)SpU%L3FSgv!Wb8MLAFdi{+fp)c,@8m6v)yXg@]HBDFk?.4&}g5_udE*JHCiH=aL";

// Keccak round-3 messages shared by the Keccak and pre-standard SHA-3 rows.
inline constexpr const char *KeccakMsg512
    = "E926AE8B0AF6E53176DBFFCC2A6B88C6BD765F939D3D178A9BDE9EF3AA131C61E31C1E42CDFAF4B4"
      "DCDE579A37E150EFBEF5555B4C1CB40439D835A724E2FAE7";
// One byte short of the rate, the message and Keccak's padding fit together in a single 136-byte
// block.
inline constexpr const char *KeccakMsg1080 = // 135 bytes: the SHA3-256 rate - 1
    "B771D5CEF5D1A41A93D15643D7181D2A2EF0A8E84D91812F20ED21F147BEF732BF3A60EF4067C373"
    "4B85BC8CD471780F10DC9E8291B58339A677B960218F71E793F2797AEA349406512829065D37BB55"
    "EA796FA4F56FD8896B49B2CD19B43215AD967C712B24E5032D065232E02C127409D2ED4146B9D75D"
    "763D52DB98D949D3B0FED6A8052FBB";
// At exactly the rate the message fills its block, so the padding needs a second one.
inline constexpr const char *KeccakMsg1088 = // 136 bytes: the SHA3-256 rate
    "B32D95B0B9AAD2A8816DE6D06D1F86008505BD8C14124F6E9A163B5A2ADE55F835D0EC3880EF5070"
    "0D3B25E42CC0AF050CCD1BE5E555B23087E04D7BF9813622780C7313A1954F8740B6EE2D3F71F768"
    "DD417F520482BD3A08D4F222B4EE9DBD015447B33507DD50F3AB4247C5DE9A8ABD62A8DECEA01E3B"
    "87C8B927F5B08BEB37674C6F8E380C04";
// Like the 256-bit case: one byte short of SHA3-512's 72-byte rate, so the padding fits in the
// single block.
inline constexpr const char *KeccakMsg568 = // 71 bytes: the SHA3-512 rate - 1
    "13BD2811F6ED2B6F04FF3895ACEED7BEF8DCD45EB121791BC194A0F806206BFFC3B9281C2B308B1A"
    "729CE008119DD3066E9378ACDCC50A98A82E20738800B6CDDBE5FE9694AD6D";
// Exactly one 72-byte block of message; the padding goes into a second block.
inline constexpr const char *KeccakMsg576 = // 72 bytes: the SHA3-512 rate
    "1EED9CBA179A009EC2EC5508773DD305477CA117E6D569E66B5F64C6BC64801CE25A8424CE4A26D5"
    "75B8A6FB10EAD3FD1992EDDDEEC2EBE7150DC98F63ADC3237EF57B91397AA8A7";
// One byte past the rate, so the second block holds one message byte and then the padding.
inline constexpr const char *KeccakMsg584 = // 73 bytes: the SHA3-512 rate + 1
    "BA5B67B5EC3A3FFAE2C19DD8176A2EF75C0CD903725D45C9CB7009A900C0B0CA7A2967A95AE68269"
    "A6DBF8466C7B6844A1D608AC661F7EFF00538E323DB5F2C644B78B2D48DE1A08AA";

// The Keccak-224 ... -512 answers, for the Keccak row and the pre-standard row.
#define QUENDAL_KECCAK_ANSWERS(k224, k256, k384, k512)                                                       \
    hex(k224, "KeccakKAT 224 Len=0", "", "F71837502BA8E10837BDD8D365ADB85591895602FC552B48B7390ABD"),        \
        hex(k224, "KeccakKAT 224 Len=8", "CC", "A9CAB59EB40A10B246290F2D6086E32E3689FAF1D26B470C899F2802"),  \
        hex(k224, "KeccakKAT 224 Len=32", "C1ECFDFC",                                                        \
            "E405869DA1464A705700A3CBCE131AABEEBA9C8D2FE6576B21BCBE16"),                                     \
        hex(k256, "KeccakKAT 256 Len=0", "",                                                                 \
            "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470"),                             \
        hex(k256, "KeccakKAT 256 Len=8", "CC",                                                               \
            "EEAD6DBFC7340A56CAEDC044696A168870549A6A7F6F56961E84A54BD9970B8A"),                             \
        hex(k256, "KeccakKAT 256 Len=1080 (rate - 1)", KeccakMsg1080,                                        \
            "BD6F5492582A7C1B116304DE28314DF9FFFE95B0DA11AF52FE9440A717A34859"),                             \
        hex(k256, "KeccakKAT 256 Len=1088 (rate)", KeccakMsg1088,                                            \
            "E717A7769448ABBE5FEF8187954A88AC56DED1D22E63940AB80D029585A21921"),                             \
        hex(k384, "KeccakKAT 384 Len=0", "",                                                                 \
            "2C23146A63A29ACF99E73B88F8C24EAA7DC60AA771780CCC006AFBFA8FE2479B2DD2B21362337441AC12B515911957" \
            "FF"),                                                                                           \
        hex(k384, "KeccakKAT 384 Len=8", "CC",                                                               \
            "1B84E62A46E5A201861754AF5DC95C4A1A69CAF4A796AE405680161E29572641F5FA1E8641D7958336EE7B11C58F73" \
            "E9"),                                                                                           \
        hex(k384, "KeccakKAT 384 Len=512", KeccakMsg512,                                                     \
            "14AA679B0C11F9C363F549330261B45E1E90CE31F4A1B0CE5CB9EB81BD6079A3742D8602356C50985D0D3E540FDFDC" \
            "FB"),                                                                                           \
        hex(k512, "KeccakKAT 512 Len=0", "",                                                                 \
            "0EAB42DE4C3CEB9235FC91ACFFE746B29C29A8C366B7C60E4E67C466F36A4304"                               \
            "C00FA9CAF9D87976BA469BCBE06713B435F091EF2769FB160CDAB33D3670680E"),                             \
        hex(k512, "KeccakKAT 512 Len=8", "CC",                                                               \
            "8630C13CBD066EA74BBE7FE468FEC1DEE10EDC1254FB4C1B7C5FD69B646E4416"                               \
            "0B8CE01D05A0908CA790DFB080F4B513BC3B6225ECE7A810371441A5AC666EB9"),                             \
        hex(k512, "KeccakKAT 512 Len=568 (rate - 1)", KeccakMsg568,                                          \
            "48FC282F37A3E1FB5DF4D2DA1F7197EC899AE573CA08DF550E61EE847EEB1D24"                               \
            "C074FF46BCAEE224EC7D8CEA4256154F0C4D434E682834F6D827BFBDF75112F5"),                             \
        hex(k512, "KeccakKAT 512 Len=576 (rate)", KeccakMsg576,                                              \
            "6B4B0F126863552A6F40F45E295DC79B9BA2A88EA7C3B2F607AC1A8431A97844"                               \
            "C2A7B664443FB23C05739DF5494FE9824DB80B7F3E67872142F17E2C5544E1EF"),                             \
        hex(k512, "KeccakKAT 512 Len=584 (rate + 1)", KeccakMsg584,                                          \
            "7EEC7B730056B1BD4F6FFC186FB45591E50CD93CF6E4FC958889F82D3F32C5C7"                               \
            "4D03A4BCF7D2754298F134698AF4559B0E29BAAA365CC00DB0D51D407179C56D")

// Grouped by algorithm, and each id of the catalogue has at least one entry, which
// PublishedAnswersInEveryChunking requires. The Keccak macro is expanded twice, giving the four
// pre-standard SHA-3 ids the same messages and digests as Keccak. The FIPS 202 1600-bit entries
// are written as aggregates because hex() fixes the repeat at one. inline constexpr keeps a single
// array for every file that includes this header.
inline constexpr KnownAnswer KnownAnswers[] = {
    // SHA-1
    text(Alg::SHA1, "CAVP SHA1ShortMsg Len=0", "", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"),
    text(Alg::SHA1, "FIPS180 abc", "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"),
    text(Alg::SHA1, "FIPS180 448 bits", Fips448, "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"),
    repeated(Alg::SHA1, "FIPS180 one million a", "a", 1000000, "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"),

    // SHA-2
    text(Alg::SHA224, "CAVP SHA224ShortMsg Len=0", "",
        "D14A028C2A3A2BC9476102BB288234C415A2B01F828EA62AC5B3E42F"),
    text(Alg::SHA224, "FIPS180 abc", "abc", "23097D223405D8228642A477BDA255B32AADBCE4BDA0B3F7E36C9DA7"),
    text(
        Alg::SHA224, "FIPS180 448 bits", Fips448, "75388B16512776CC5DBA5DA1FD890150B0C6455CB4F58B1952522525"),
    repeated(Alg::SHA224, "FIPS180 one million a", "a", 1000000,
        "20794655980C91D8BBB4C1EA97618A4BF03F42581948B2EE4EE7AD67"),
    text(Alg::SHA256, "CAVP SHA256ShortMsg Len=0", "",
        "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"),
    text(Alg::SHA256, "FIPS180 abc", "abc",
        "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"),
    text(Alg::SHA256, "FIPS180 448 bits", Fips448,
        "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"),
    repeated(Alg::SHA256, "FIPS180 one million a", "a", 1000000,
        "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"),
    text(Alg::SHA384, "CAVP SHA384ShortMsg Len=0", "",
        "38B060A751AC96384CD9327EB1B1E36A21FDB71114BE07434C0CC7BF63F6E1DA274EDEBFE76F65FBD51AD2F14898B95B"),
    text(Alg::SHA384, "FIPS180 abc", "abc",
        "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7"),
    text(Alg::SHA384, "FIPS180 896 bits", Fips896,
        "09330C33F71147E83D192FC782CD1B4753111B173B3B05D22FA08086E3B0F712FCC7C71A557E2DB966C3E9FA91746039"),
    repeated(Alg::SHA384, "FIPS180 one million a", "a", 1000000,
        "9D0E1809716474CB086E834E310A4A1CED149E9C00F248527972CEC5704C2A5B07B8B3DC38ECC4EBAE97DDD87F3D8985"),
    text(Alg::SHA512, "CAVP SHA512ShortMsg Len=0", "",
        "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
        "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E"),
    text(Alg::SHA512, "FIPS180 abc", "abc",
        "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
        "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"),
    text(Alg::SHA512, "FIPS180 896 bits", Fips896,
        "8E959B75DAE313DA8CF4F72814FC143F8F7779C6EB9F7FA17299AEADB6889018"
        "501D289E4900F7E4331B99DEC4B5433AC7D329EEB6DD26545E96E55B874BE909"),
    repeated(Alg::SHA512, "FIPS180 one million a", "a", 1000000,
        "E718483D0CE769644E2E42C7BC15B4638E1F98B13B2044285632A803AFA973EB"
        "DE0FF244877EA60A4CB0432CE577C31BEB009C5C2C49AA2E4EADB217AD8CC09B"),

    // Keccak, and the pre-standard SHA-3 that is the same function
    QUENDAL_KECCAK_ANSWERS(Alg::Keccak224, Alg::Keccak256, Alg::Keccak384, Alg::Keccak512),
    QUENDAL_KECCAK_ANSWERS(Alg::SHA3_224_Old, Alg::SHA3_256_Old, Alg::SHA3_384_Old, Alg::SHA3_512_Old),

    // FIPS 202 SHA-3
    hex(Alg::SHA3_224, "FIPS202 SHA3-224_Msg0", "",
        "6B4E03423667DBB73B6E15454F0EB1ABD4597F9A1B078E3F5B5A6BC7"),
    {Alg::SHA3_224, "FIPS202 SHA3-224_1600", Fill::Hex, "A3", 200,
        "9376816ABA503F72F96CE7EB65AC095DEEE3BE4BF9BBC2A1CB7E11E0"},
    hex(Alg::SHA3_256, "FIPS202 SHA3-256_Msg0", "",
        "A7FFC6F8BF1ED76651C14756A061D662F580FF4DE43B49FA82D80A4B80F8434A"),
    {Alg::SHA3_256, "FIPS202 SHA3-256_1600", Fill::Hex, "A3", 200,
        "79F38ADEC5C20307A98EF76E8324AFBFD46CFD81B22E3973C65FA1BD9DE31787"},
    hex(Alg::SHA3_384, "FIPS202 SHA3-384_Msg0", "",
        "0C63A75B845E4F7D01107D852E4C2485C51A50AAAA94FC61995E71BBEE983A2AC3713831264ADB47FB6BD1E058D5F004"),
    {Alg::SHA3_384, "FIPS202 SHA3-384_1600", Fill::Hex, "A3", 200,
        "1881DE2CA7E41EF95DC4732B8F5F002B189CC1E42B74168ED1732649CE1DBCDD76197A31FD55EE989F2D7050DD473E8F"},
    hex(Alg::SHA3_512, "FIPS202 SHA3-512_Msg0", "",
        "A69F73CCA23A9AC5C8B567DC185A756E97C982164FE25859E0D1DCC1475C80A6"
        "15B2123AF1F5F94C11E3E9402C3AC558F500199D95B6D3E301758586281DCD26"),
    {Alg::SHA3_512, "FIPS202 SHA3-512_1600", Fill::Hex, "A3", 200,
        "E76DFAD22084A8B1467FCF2FFA58361BEC7628EDF5F3FDC0E4805DC48CAEECA8"
        "1B7C13C30ADF52A3659584739A2DF46BE589C51CA1A4A8416DF6545A1CE8BA00"},

    // Tiger
    text(Alg::Tiger192, "Tiger empty", "", "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3"),
    text(Alg::Tiger192, "Tiger abc", "abc", "2AAB1484E8C158F2BFB8C5FF41B57A525129131C957B5F93"),
    text(Alg::Tiger192, "Tiger \"Tiger\"", "Tiger", "DD00230799F5009FEC6DEBC838BB6A27DF2B9D6F110C7937"),
    text(Alg::Tiger192, "Tiger 64 bytes", "ABCDEFGHIJKLMNOPQRSTUVWXYZ=abcdefghijklmnopqrstuvwxyz+0123456789",
        "48CEEB6308B87D46E95D656112CDF18D97915F9765658957"),
    repeated(Alg::Tiger192, "Tiger (NESSIE) one million a", "a", 1000000,
        "6DB0E2729CBEAD93D715C6A7D36302E9B3CEE0D2BC314B41"),

    // Whirlpool
    text(Alg::Whirlpool, "Whirlpool empty", "",
        "19FA61D75522A4669B44E39C1D2E1726C530232130D407F89AFEE0964997F7A7"
        "3E83BE698B288FEBCF88E3E03C4F0757EA8964E59B63D93708B138CC42A66EB3"),
    text(Alg::Whirlpool, "Whirlpool abc", "abc",
        "4E2448A4C6F486BB16B6562C73B4020BF3043E3A731BCE721AE1B303D97E6D4C"
        "7181EEBDB6C57E277D0E34957114CBD6C797FC9D95D8B582D225292076D4EEF5"),
    text(Alg::Whirlpool, "Whirlpool message digest", "message digest",
        "378C84A4126E2DC6E56DCC7458377AAC838D00032230F53CE1F5700C0FFB4D3B"
        "8421557659EF55C106B4B52AC5A4AAA692ED920052838F3362E86DBD37A8903E"),
    repeated(Alg::Whirlpool, "Whirlpool one million a", "a", 1000000,
        "0C99005BEB57EFF50A7CF005560DDF5D29057FD86B20BFD62DECA0F1CCEA4AF5"
        "1FC15490EDDC47AF32BB2B66C34FF9AD8C6008AD677F77126953B226E4ED8B01"),

    // RIPEMD
    text(Alg::RIPEMD128, "RIPEMD empty", "", "CDF26213A150DC3ECB610F18F6B38B46"),
    text(Alg::RIPEMD128, "RIPEMD abc", "abc", "C14A12199C66E4BA84636B0F69144C77"),
    text(Alg::RIPEMD128, "RIPEMD message digest", "message digest", "9E327B3D6E523062AFC1132D7DF9D1B8"),
    repeated(Alg::RIPEMD128, "RIPEMD one million a", "a", 1000000, "4A7F5723F954EBA1216C9D8F6320431F"),
    text(Alg::RIPEMD160, "RIPEMD empty", "", "9C1185A5C5E9FC54612808977EE8F548B2258D31"),
    text(Alg::RIPEMD160, "RIPEMD abc", "abc", "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"),
    text(Alg::RIPEMD160, "RIPEMD message digest", "message digest",
        "5D0689EF49D2FAE572B881B123A85FFA21595F36"),
    repeated(
        Alg::RIPEMD160, "RIPEMD one million a", "a", 1000000, "52783243C1697BDBE16D37F97F68F08325DC1528"),
    text(Alg::RIPEMD256, "RIPEMD empty", "",
        "02BA4C4E5F8ECD1877FC52D64D30E37A2D9774FB1E5D026380AE0168E3C5522D"),
    text(Alg::RIPEMD256, "RIPEMD abc", "abc",
        "AFBD6E228B9D8CBBCEF5CA2D03E6DBA10AC0BC7DCBE4680E1E42D2E975459B65"),
    text(Alg::RIPEMD256, "RIPEMD message digest", "message digest",
        "87E971759A1CE47A514D5C914C392C9018C7C46BC14465554AFCDF54A5070C0E"),
    repeated(Alg::RIPEMD256, "RIPEMD one million a", "a", 1000000,
        "AC953744E10E31514C150D4D8D7B677342E33399788296E43AE4850CE4F97978"),
    text(Alg::RIPEMD320, "RIPEMD empty", "",
        "22D65D5661536CDC75C1FDF5C6DE7B41B9F27325EBC61E8557177D705A0EC880151C3A32A00899B8"),
    text(Alg::RIPEMD320, "RIPEMD abc", "abc",
        "DE4C01B3054F8930A79D09AE738E92301E5A17085BEFFDC1B8D116713E74F82FA942D64CDBC4682D"),
    text(Alg::RIPEMD320, "RIPEMD message digest", "message digest",
        "3A8E28502ED45D422F68844F9DD316E7B98533FA3F2A91D29F84D425C88D6B4EFF727DF66A7C0197"),
    repeated(Alg::RIPEMD320, "RIPEMD one million a", "a", 1000000,
        "BDEE37F4371E20646B8B0D862DDA16292AE36F40965E8C8509E63D1DBDDECC503E2B63EB9245BB66"),

    // SM3
    text(Alg::SM3, "SM3 Annex A example 1", "abc",
        "66C7F0F462EEEDD9D1F2D46BDC10E4E24167C4875CF2F7A2297DA02B8F4BA8E0"),
    repeated(Alg::SM3, "SM3 Annex A example 2", "abcd", 16,
        "DEBE9FF92275B8A138604889C18E5A4D6FDB70E5387E5765293DCBA39C0C5732"),

    // Skein 1.3
    zeros(Alg::Skein256_224, "SkeinKAT 256-224 1024 bits", 128,
        "F4B52FCED0C88E95A3CA67B2D2D8D8D4D2DD16CAFC0DB7AECE570F53"),
    zeros(Alg::Skein256_256, "SkeinKAT 256-256 0 bits", 0,
        "C8877087DA56E072870DAA843F176E9453115929094C3A40C463A196C29BF7BA"),
    zeros(Alg::Skein256_256, "SkeinKAT 256-256 256 bits (one block)", 32,
        "0FED47EF57B61379E4A406A8FA3F8FB9D380DAFADA318FF1491D1108D6600A50"),
    zeros(Alg::Skein256_256, "SkeinKAT 256-256 1024 bits", 128,
        "35DA44B91BFB020E6E85592E3310A6E6D8939A64C778913003A61BC13583EDAF"),
    descending(Alg::Skein256_256, "Skein13 C.1 one byte", 1,
        "0B98DCD198EA0E50A7A244C444E25C23DA30C10FC9A1F270A6637F1F34E67ED2"),
    descending(Alg::Skein256_256, "Skein13 C.1 64 bytes", 64,
        "DF28E916630D0B44C4A849DC9A02F07A07CB30F732318256B15D865AC4AE162F"),
    zeros(Alg::Skein512_224, "SkeinKAT 512-224 1024 bits", 128,
        "BEC6A37A9F086BB2397AE1BDF000EC5EB87AD58039F36123A27E0EF1"),
    hex(Alg::Skein512_224, "SkeinShort 224 Len=0", "",
        "1541AE9FC3EBE24EB758CCB1FD60C2C31A9EBFE65B220086E7819E25"),
    zeros(Alg::Skein512_256, "SkeinKAT 512-256 1024 bits", 128,
        "2D0E2E241972DF39BE822A8C682105C64747FAF8A10EC032881DE7DC67887CC2"),
    hex(Alg::Skein512_256, "SkeinShort 256 Len=0", "",
        "39CCC4554A8B31853B9DE7A1FE638A24CCE6B35A55F2431009E18780335D2621"),
    zeros(Alg::Skein512_384, "SkeinKAT 512-384 1024 bits", 128,
        "E63EA4698F314AD9F8F8CBD1F336E027955F8DCE78C3210AF9B1F46BD328367D8E88D431071C4385CD8B50D74862C248"),
    hex(Alg::Skein512_384, "SkeinShort 384 Len=0", "",
        "DD5AAF4589DC227BD1EB7BC68771F5BAEAA3586EF6C7680167A023EC8CE26980F06C4082C488B4AC9EF313F8CBE70808"),
    zeros(Alg::Skein512_512, "SkeinKAT 512-512 0 bits", 0,
        "BC5B4C50925519C290CC634277AE3D6257212395CBA733BBAD37A4AF0FA06AF4"
        "1FCA7903D06564FEA7A2D3730DBDB80C1F85562DFCC070334EA4D1D9E72CBA7A"),
    zeros(Alg::Skein512_512, "SkeinKAT 512-512 512 bits (one block)", 64,
        "33F7457DE06569E7CF5FD1EDD50CCFE1D5F166429E75DDBE54A5B7E247030DD9"
        "12F0DC5AB6012F59CE9203ABD82B316DF67D5C6F009A18BA84DB030146DA99DB"),
    zeros(Alg::Skein512_512, "SkeinKAT 512-512 1024 bits", 128,
        "FBE65B75D681B2FE354780BDDF82CCF164C5CB2827F8E4E7DE96235907443428"
        "957881C76CE46555E2BB9EE34F42F7A9B2E090B55D73C7A02506E17BBDFFA4F2"),
    descending(Alg::Skein512_512, "Skein13 C.2 one byte", 1,
        "71B7BCE6FE6452227B9CED6014249E5BF9A9754C3AD618CCC4E0AAE16B316CC8"
        "CA698D864307ED3E80B6EF1570812AC5272DC409B5A012DF2A579102F340617A"),
    descending(Alg::Skein512_512, "Skein13 C.2 128 bytes", 128,
        "91CCA510C263C4DDD010530A33073309628631F308747E1BCBAA90E451CAB92E"
        "5188087AF4188773A332303E6667A7A210856F742139000071F48E8BA2A5ADB7"),
    zeros(Alg::Skein1024_224, "SkeinKAT 1024-224 1024 bits", 128,
        "A7BF35943EF209C701C066DA52266970D244A58F08C27DE54BE74134"),
    zeros(Alg::Skein1024_256, "SkeinKAT 1024-256 1024 bits", 128,
        "35EB69E504AF454E834AF1A473418D69B72638DD7568957539AB6A154839F4E9"),
    zeros(Alg::Skein1024_384, "SkeinKAT 1024-384 1024 bits", 128,
        "B40D9E5110DF88376AA744D65544D26E8C5705B2D461EFF6FAED65EBCE94583FFC5399A5FAC00BFF1184523BC55BAC0A"),
    zeros(Alg::Skein1024_512, "SkeinKAT 1024-512 1024 bits", 128,
        "2DF89E1021071C136CA68C020D0A670D980DC7750D23BB084D7BFF10CA2F2F51"
        "FA1E584DA858DF1FC58287B7C6F2BEC2C48DCAAFCCD35F4682E68759B62B6A70"),
    zeros(Alg::Skein1024_1024, "SkeinKAT 1024-1024 0 bits", 0,
        "0FFF9563BB3279289227AC77D319B6FFF8D7E9F09DA1247B72A0A265CD6D2A62"
        "645AD547ED8193DB48CFF847C06494A03F55666D3B47EB4C20456C9373C86297"
        "D630D5578EBD34CB40991578F9F52B18003EFA35D3DA6553FF35DB91B81AB890"
        "BEC1B189B7F52CB2A783EBB7D823D725B0B4A71F6824E88F68F982EEFC6D19C6"),
    zeros(Alg::Skein1024_1024, "SkeinKAT 1024-1024 1024 bits (one block)", 128,
        "8118D174A0BC09505A2F677C6DCBC1B8C5A7C6720F6C59D60AFBC7CD6F64E20A"
        "92B64095C39EDB56A2F47C2683C5116FF358FD969E76D44C1F50C92B26171A33"
        "FA9EEBAF0D1F320D4144BC97EA00D59F00598643439CC13BBDADDDE6671A89E9"
        "A40D3002A29300E7C665B606D8B7167254787C867BE8141A56E8D1145865CCB9"),
    descending(Alg::Skein1024_1024, "Skein13 C.3 256 bytes", 256,
        "842A53C99C12B0CF80CF69491BE5E2F7515DE8733B6EA9422DFD676665B5FA42"
        "FFB3A9C48C217777950848CECDB48F640F81FB92BEF6F88F7A85C1F7CD1446C9"
        "161C0AFE8F25AE444F40D3680081C35AA43F640FD5FA3C3C030BCC06ABAC01D0"
        "98BCC984EBD8322712921E00B1BA07D6D01F26907050255EF2C8E24F716C52A5"),

    // MD2, MD4, MD5
    text(Alg::MD2, "RFC1319 empty", "", "8350E5A3E24C153DF2275C9F80692773"),
    text(Alg::MD2, "RFC1319 a", "a", "32EC01EC4A6DAC72C0AB96FB34C0B5D1"),
    text(Alg::MD2, "RFC1319 abc", "abc", "DA853B0D3F88D99B30283A69E6DED6BB"),
    text(Alg::MD2, "RFC1319 message digest", "message digest", "AB4F496BFB2A530B219FF33031FE06B0"),
    text(Alg::MD2, "RFC1319 a..z", Lowercase, "4E8DDFF3650292AB5A4108C3AA47940B"),
    text(Alg::MD2, "RFC1319 A..Za..z0..9", AlphaNumeric, "DA33DEF2A42DF13975352846C30338CD"),
    repeated(Alg::MD2, "RFC1319 8 x 1234567890", "1234567890", 8, "D5976F79D83D3A0DC9806C3C66F3EFD8"),
    text(Alg::MD4, "RFC1320 empty", "", "31D6CFE0D16AE931B73C59D7E0C089C0"),
    text(Alg::MD4, "RFC1320 a", "a", "BDE52CB31DE33E46245E05FBDBD6FB24"),
    text(Alg::MD4, "RFC1320 abc", "abc", "A448017AAF21D8525FC10AE87AA6729D"),
    text(Alg::MD4, "RFC1320 message digest", "message digest", "D9130A8164549FE818874806E1C7014B"),
    text(Alg::MD4, "RFC1320 a..z", Lowercase, "D79E1C308AA5BBCDEEA8ED63DF412DA9"),
    text(Alg::MD4, "RFC1320 A..Za..z0..9", AlphaNumeric, "043F8582F241DB351CE627E153E7F0E4"),
    repeated(Alg::MD4, "RFC1320 8 x 1234567890", "1234567890", 8, "E33B4DDC9C38F2199C3E7B164FCC0536"),
    text(Alg::MD5, "RFC1321 empty", "", "D41D8CD98F00B204E9800998ECF8427E"),
    text(Alg::MD5, "RFC1321 a", "a", "0CC175B9C0F1B6A831C399E269772661"),
    text(Alg::MD5, "RFC1321 abc", "abc", "900150983CD24FB0D6963F7D28E17F72"),
    text(Alg::MD5, "RFC1321 message digest", "message digest", "F96B697D7CB7938D525A2F31AAF161D0"),
    text(Alg::MD5, "RFC1321 a..z", Lowercase, "C3FCD3D76192E4007DFB496CCA67E13B"),
    text(Alg::MD5, "RFC1321 A..Za..z0..9", AlphaNumeric, "D174AB98D277D9F5A5611C2C9F419D9F"),
    repeated(Alg::MD5, "RFC1321 8 x 1234567890", "1234567890", 8, "57EDF4A22BE3C955AC49DA2E2107B67A"),

    // Panama, little-endian
    text(Alg::Panama, "Panama reference empty", "",
        "AA0CC954D757D7AC7779CA3342334CA471ABD47D5952AC91ED837ECD5B16922B"),
    text(Alg::Panama, "Panama reference quick brown fox", QuickFox,
        "5F5CA355B90AC622B0AA7E654EF5F27E9E75111415B48B8AFE3ADD1C6B89CBA1"),

    // Adler-32 and CRC-32, most significant byte first
    text(Alg::Adler32, "RFC1950 empty", "", "00000001"),
    text(Alg::Adler32, "zlib a", "a", "00620062"),
    text(Alg::Adler32, "zlib abacus", "abacus", "08400270"),
    text(Alg::Adler32, "zlib 4BJD7PocN1VqX0jXVpWB", "4BJD7PocN1VqX0jXVpWB", "3EEF064D"),
    text(Alg::Adler32, "zlib 100 bytes", ZlibLong, "01B01E92"),
    text(Alg::Adler32, "Wikipedia", "Wikipedia", "11E60398"),
    text(Alg::CRC32, "CRCcat check", "123456789", "CBF43926"),
    text(Alg::CRC32, "zlib empty", "", "00000000"),
    text(Alg::CRC32, "zlib abacus", "abacus", "C3D7115B"),
    text(Alg::CRC32, "zlib hello", "hello", "3610A686"),
    text(Alg::CRC32, "zlib 100 bytes", ZlibLong, "E7C71DB9"),
};

#undef QUENDAL_KECCAK_ANSWERS

} // namespace quendal::test
