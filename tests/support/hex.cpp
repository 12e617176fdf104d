/*
 * Test helpers that turn hex text into bytes and bytes into upper-case hex; bad input fails the
 * calling test, but parsing still returns a result.
 */
#include "tests/support/hex.h"

#include <gtest/gtest.h>

namespace quendal::test {

namespace {

int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Records a failure and returns 0 so that the caller keeps going.
    ADD_FAILURE() << "not a hex digit: " << c;
    return 0;
}

} // namespace

Bytes fromHex(std::string_view hex)
{
    EXPECT_EQ(hex.size() % 2, 0u) << "odd number of hex digits: " << hex;
    Bytes out;
    out.reserve(hex.size() / 2);
    // The condition i + 1 < size stops before a lone trailing digit, which the odd-length check
    // above has already reported.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

std::string toHex(const std::uint8_t *data, std::size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string toHex(const Bytes &bytes)
{
    return toHex(bytes.data(), bytes.size());
}

} // namespace quendal::test
