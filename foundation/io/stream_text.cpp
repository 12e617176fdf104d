/*
 * Checks and counts hex text for IStreamHexText before it is read, without decoding it into a
 * buffer.
 */
#include "foundation/io/stream_text.h"

namespace kestrow::io {

bool countHexBytes(int64_t &count, const char *text)
{
    count = 0;
    if (text == nullptr)
        return true;
    char high = 0;
    bool haveHigh = false;
    for (const char *p = text; *p != '\0'; ++p) {
        if (isAsciiSpace(*p))
            continue;
        // Example: "4 1 f" pairs 4 with 1 across the blank, giving count 1. The trailing f never
        // finds a partner.
        if (!haveHigh) {
            high = *p;
            haveHigh = true;
            continue;
        }
        uint8_t value = 0;
        if (!hexPairValue(value, high, *p))
            return false;
        haveHigh = false;
        ++count;
    }
    return true;
}

} // namespace kestrow::io
