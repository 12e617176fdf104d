// Base64: digests are written with base64Encode and Base64 input is checked
// strictly and decoded. Whatever the encoder writes passes the check and
// decodes back to the bytes; on any text the check, the padding strip and
// the decoder agree with the plain reference below.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/util/encoding.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/input_decoders.h"

namespace {

namespace decoders = quendal_fuzz::decoders;

int referenceValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Strict form: alphabet characters, then nothing, or one or two "=" that
// bring the length to a multiple of four; never a lone character in the
// last group.
bool referenceIsBase64(const std::string &text)
{
    size_t body = 0;
    while (body < text.size() && referenceValue(text[body]) >= 0)
        ++body;
    const std::string padding = text.substr(body);
    if (padding.find_first_not_of('=') != std::string::npos)
        return false;
    if (body % 4 == 1)
        return false;
    return padding.empty() || (padding.size() <= 2 && text.size() % 4 == 0);
}

// Six bits a character into an accumulator, a byte out whenever eight are
// there; decoding ends at the first character outside the alphabet.
std::vector<uint8_t> referenceDecode(const std::string &text)
{
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = referenceValue(c);
        if (value < 0)
            break;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> count));
            bits &= (1u << count) - 1;
        }
    }
    return bytes;
}

std::string referenceStrip(const std::string &text)
{
    size_t end = text.size();
    while (end > 0 && text.size() - end < 3 && text[end - 1] == '=')
        --end;
    return text.substr(0, end);
}

void checkRoundTrip(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::string encoded;
    kestrow::base64Encode(data, size, encoded);
    FUZZ_REQUIRE(encoded.size() == (size + 2) / 3 * 4);
    FUZZ_REQUIRE(kestrow::isBase64Text(encoded));
    FUZZ_REQUIRE(referenceDecode(encoded) == bytes);

    const std::string stripped = kestrow::stripBase64Padding(encoded);
    FUZZ_REQUIRE(encoded.size() - stripped.size() == (3 - size % 3) % 3);
    FUZZ_REQUIRE(kestrow::isBase64Text(stripped)); // unpadded is accepted too
    std::vector<uint8_t> decoded {0xAA};
    decoders::decodeBase64(stripped, decoded);
    FUZZ_REQUIRE(decoded == bytes);
    decoders::decodeBase64(encoded, decoded); // the padding ends the walk
    FUZZ_REQUIRE(decoded == bytes);
}

void checkAgainstReference(const std::string &text)
{
    const bool accepted = kestrow::isBase64Text(text);
    FUZZ_REQUIRE(accepted == referenceIsBase64(text));

    const std::string stripped = kestrow::stripBase64Padding(text);
    FUZZ_REQUIRE(stripped == referenceStrip(text));

    std::vector<uint8_t> decoded {0xAA};
    decoders::decodeBase64(text, decoded);
    FUZZ_REQUIRE(decoded == referenceDecode(text));
    decoders::decodeBase64(stripped, decoded);
    FUZZ_REQUIRE(decoded == referenceDecode(stripped));

    if (accepted) {
        // n characters give 3 (n div 4) bytes, plus n mod 4 - 1.
        const size_t n = stripped.size();
        FUZZ_REQUIRE(decoded.size() == 3 * (n / 4) + (n % 4 == 0 ? 0 : n % 4 - 1));
        // Encoding the bytes again gives the text back, up to the unused
        // bits of its last character.
        std::string again;
        kestrow::base64Encode(decoded.data(), decoded.size(), again);
        again = kestrow::stripBase64Padding(again);
        FUZZ_REQUIRE(again.size() == n);
        FUZZ_REQUIRE(n == 0 || again.compare(0, n - 1, stripped, 0, n - 1) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size);
    checkAgainstReference(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
