// HEX: digests are written with bytesToHex and HEX input is checked and
// decoded. Any bytes written as HEX decode back to themselves, and on any
// text the check and the decoder agree with the plain reference below.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/util/encoding.h"
#include "foundation/util/result.h"
#include "foundation/util/strings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/input_decoders.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using quendal_fuzz::isAsciiBlank;
namespace decoders = quendal_fuzz::decoders;

int referenceDigit(char c)
{
    static const std::string digits = "0123456789abcdef";
    const size_t at = c == '\0' ? std::string::npos : digits.find(kestrow::toLowerAscii(c));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

struct ReferenceParse
{
    ResultCode result;
    std::vector<uint8_t> bytes;
};

// The non-blank bytes taken two at a time, up to the first pair that is not
// two digits; a lone last byte is dropped.
ReferenceParse referencePairs(const std::string &text)
{
    std::string digits;
    for (const char c : text) {
        if (!isAsciiBlank(c))
            digits.push_back(c);
    }
    ReferenceParse parse;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = referenceDigit(digits[i]);
        const int low = referenceDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            parse.result = EResultCode::InvalidHexDigit;
            break;
        }
        parse.bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return parse;
}

// Without white space allowed, the text up to the first blank byte is
// decoded; a fault in it comes first, else the blank is the fault.
ReferenceParse referenceParse(const std::string &text, bool allowSpaces)
{
    if (allowSpaces)
        return referencePairs(text);
    size_t blank = 0;
    while (blank < text.size() && !isAsciiBlank(text[blank]))
        ++blank;
    ReferenceParse parse = referencePairs(text.substr(0, blank));
    if (parse.result.isOk() && blank < text.size())
        parse.result = EResultCode::SpaceNotAllowed;
    return parse;
}

bool referenceIsHex(const std::string &text)
{
    size_t count = 0;
    for (const char c : text) {
        if (isAsciiBlank(c))
            continue;
        if (referenceDigit(c) < 0)
            return false;
        ++count;
    }
    return count % 2 == 0;
}

void checkRoundTrip(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    std::string hex;
    kestrow::bytesToHex(hex, data, size);
    FUZZ_REQUIRE(hex.size() == 2 * size);
    for (const char c : hex)
        FUZZ_REQUIRE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));

    std::vector<uint8_t> decoded;
    FUZZ_REQUIRE(decoders::isHexText(hex));
    FUZZ_REQUIRE(decoders::parseHexBytes(decoded, hex, false).isOk());
    FUZZ_REQUIRE(decoded == bytes);

    std::string lower = hex;
    kestrow::toLowerAscii(lower);
    FUZZ_REQUIRE(decoders::parseHexBytes(decoded, lower, false).isOk());
    FUZZ_REQUIRE(decoded == bytes);

    // White space anywhere, also between the two digits of a byte.
    static const char blanks[] = " \t\n\v\f\r";
    std::string spaced;
    for (size_t i = 0; i < hex.size(); ++i) {
        spaced.push_back(hex[i]);
        const uint8_t pick = data[i / 2];
        if ((pick >> (i % 2 == 0 ? 0 : 4)) % 8 < 6)
            spaced.push_back(blanks[(pick >> (i % 2 == 0 ? 0 : 4)) % 8]);
    }
    FUZZ_REQUIRE(decoders::isHexText(spaced));
    FUZZ_REQUIRE(decoders::parseHexBytes(decoded, spaced, true).isOk());
    FUZZ_REQUIRE(decoded == bytes);
}

void checkAgainstReference(const std::string &text)
{
    FUZZ_REQUIRE(decoders::isHexText(text) == referenceIsHex(text));
    for (const bool allowSpaces : {true, false}) {
        const ReferenceParse expected = referenceParse(text, allowSpaces);
        std::vector<uint8_t> decoded {0xAA}; // the decoder empties it first
        const ResultCode result = decoders::parseHexBytes(decoded, text, allowSpaces);
        FUZZ_REQUIRE(result == expected.result);
        FUZZ_REQUIRE(decoded == expected.bytes);
    }
    // A text the check accepts decodes without a fault to half its digits.
    if (referenceIsHex(text)) {
        std::vector<uint8_t> decoded;
        FUZZ_REQUIRE(decoders::parseHexBytes(decoded, text, true).isOk());
        size_t digits = 0;
        for (const char c : text)
            digits += isAsciiBlank(c) ? 0 : 1;
        FUZZ_REQUIRE(decoded.size() == digits / 2);
    }
}

void checkDigitHelpers(const uint8_t *data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        uint8_t value = 0xFF;
        const bool isDigit = kestrow::hexDigitValue(value, c);
        FUZZ_REQUIRE(isDigit == (referenceDigit(c) >= 0));
        if (isDigit)
            FUZZ_REQUIRE(value == referenceDigit(c));
        char digit = 0;
        FUZZ_REQUIRE(kestrow::hexDigit(digit, static_cast<uint8_t>(data[i] & 0x0F)));
        FUZZ_REQUIRE(referenceDigit(digit) == (data[i] & 0x0F));
        FUZZ_REQUIRE(!kestrow::hexDigit(digit, static_cast<uint8_t>(data[i] | 0x10)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkRoundTrip(data, size);
    checkAgainstReference(std::string(reinterpret_cast<const char *>(data), size));
    checkDigitHelpers(data, size);
    return 0;
}
