#pragma once
// The HEX and Base64 decoders the two encoding targets test. They are put
// together here from the foundation's helpers, the same way the input
// decoding of the main window uses them; once that decoding is linked into
// this build, these forward to it and the targets stay as they are.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/util/encoding.h"
#include "foundation/util/result.h"
#include "foundation/util/strings.h"

namespace quendal_fuzz::decoders {

// Every byte that is not white space is a hex digit, and their number is even.
inline bool isHexText(const std::string &text)
{
    bool pending = false;
    char first = 0;
    for (const char c : text) {
        if (kestrow::isAsciiSpace(c))
            continue;
        if (!pending) {
            first = c;
            pending = true;
            continue;
        }
        uint8_t value = 0;
        if (!kestrow::hexPairValue(value, first, c))
            return false;
        pending = false;
    }
    return !pending;
}

// 5/500 for white space that is not allowed, 5/502 for a pair that is not
// two hex digits; `out` keeps the bytes before the fault. A lone last digit
// is dropped.
inline kestrow::ResultCode parseHexBytes(std::vector<uint8_t> &out, const std::string &text, bool allowSpaces)
{
    out.clear();
    bool pending = false;
    char first = 0;
    for (const char c : text) {
        if (kestrow::isAsciiSpace(c)) {
            if (!allowSpaces)
                return kestrow::EResultCode::SpaceNotAllowed;
            continue;
        }
        if (!pending) {
            first = c;
            pending = true;
            continue;
        }
        uint8_t value = 0;
        if (!kestrow::hexPairValue(value, first, c))
            return kestrow::EResultCode::InvalidHexDigit;
        out.push_back(value);
        pending = false;
    }
    return {};
}

// Stops at the end, at the first "=" or at the first byte outside the
// alphabet; a last group of k characters gives k - 1 bytes.
inline void decodeBase64(const std::string &text, std::vector<uint8_t> &out)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.clear();
    uint8_t group[4] = {};
    size_t count = 0;
    auto flush = [&](size_t bytes) {
        const uint8_t decoded[3] = {static_cast<uint8_t>((group[0] << 2) | (group[1] >> 4)),
            static_cast<uint8_t>(((group[1] & 0x0F) << 4) | (group[2] >> 2)),
            static_cast<uint8_t>(((group[2] & 0x03) << 6) | group[3])};
        out.insert(out.end(), decoded, decoded + bytes);
    };
    for (const char c : text) {
        const size_t at = c == '\0' ? std::string::npos : alphabet.find(c);
        if (at == std::string::npos)
            break;
        group[count++] = static_cast<uint8_t>(at);
        if (count == 4) {
            flush(3);
            count = 0;
            group[0] = group[1] = group[2] = group[3] = 0;
        }
    }
    if (count > 1) {
        for (size_t i = count; i < 4; ++i)
            group[i] = 0;
        flush(count - 1);
    }
}

} // namespace quendal_fuzz::decoders
