#pragma once
// The kinds of byte-order mark. The text file readers decode by them; the
// UTF-8 file stream only skips them.

#include <cstddef>
#include <cstdint>

namespace kestrow::file {

enum class ETextEncoding : int32_t {
    Unknown = 0, // no mark
    Utf8 = 1,
    Utf16BE = 20,
    Utf16LE = 21,
    Utf32BE = 40,
    Utf32LE = 41,
};

// The mark that the first `count` bytes of a file begin with (at most four
// are looked at). FF FE 00 00 is UTF-32 little-endian, not UTF-16.
inline ETextEncoding classifyByteOrderMark(const uint8_t *bytes, size_t count)
{
    if (bytes == nullptr)
        return ETextEncoding::Unknown;
    if (count >= 4 && bytes[0] == 0x00 && bytes[1] == 0x00 && bytes[2] == 0xFE && bytes[3] == 0xFF)
        return ETextEncoding::Utf32BE;
    if (count >= 4 && bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0x00 && bytes[3] == 0x00)
        return ETextEncoding::Utf32LE;
    if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return ETextEncoding::Utf8;
    if (count >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return ETextEncoding::Utf16BE;
    if (count >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return ETextEncoding::Utf16LE;
    return ETextEncoding::Unknown;
}

// Bytes that the mark occupies at the start of the file.
inline int byteOrderMarkLength(ETextEncoding encoding)
{
    switch (encoding) {
    case ETextEncoding::Utf8:
        return 3;
    case ETextEncoding::Utf16BE:
    case ETextEncoding::Utf16LE:
        return 2;
    case ETextEncoding::Utf32BE:
    case ETextEncoding::Utf32LE:
        return 4;
    default:
        return 0;
    }
}

} // namespace kestrow::file
