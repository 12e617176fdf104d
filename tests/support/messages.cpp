/*
 * Fills a message of the given length with bytes ((i % 251) * 7 + 1), wrapped to eight bits.
 */
#include "tests/support/messages.h"

namespace quendal::test {

Bytes patternMessage(std::size_t length)
{
    Bytes message(length);
    for (std::size_t i = 0; i < length; ++i)
        message[i] = static_cast<std::uint8_t>((i % 251) * 7 + 1);
    return message;
}

} // namespace quendal::test
