#pragma once
// The output stream: collects what is written.

#include "foundation/util/result.h"

namespace kestrow::io::internal {

template<typename T>
class IOStream
{
public:
    virtual ~IOStream() = default;

    virtual int write(const T *data, int count) = 0;
    virtual int writeByte(T value) = 0;
    virtual ResultCode getLastError() = 0;
};

} // namespace kestrow::io::internal
