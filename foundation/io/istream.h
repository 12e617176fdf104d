#pragma once
// The input stream a consumer reads in chunks: the hash object reads its
// input through one, the translation-file reader its files.

#include <cstdint>

#include "foundation/util/result.h"

namespace kestrow::io::internal {

template<typename T>
class IIStream
{
public:
    virtual ~IIStream() = default;

    virtual bool isAtStart() = 0;
    virtual bool isAtEnd() = 0;
    // Delivers up to `len` units into `dst` and sets `got` to their number.
    // A `len` of 0 or less answers true with `got` 0; false means nothing
    // was delivered (end of data or an error, see getLastError).
    virtual bool read(T *dst, int len, int &got) = 0;
    virtual bool readByte(T *out) = 0;
    virtual int64_t getSize() = 0;
    // The error of the last read; {0, 0} when it failed only by reaching the end.
    virtual ResultCode getLastError() = 0;
};

} // namespace kestrow::io::internal
