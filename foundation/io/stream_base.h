#pragma once
// What every input stream shares: the last error under its own lock, the
// opening tests of a read, and readByte on top of the stream's own read.

#include <optional>

#include "foundation/io/istream.h"
#include "foundation/sync/lockable.h"

namespace kestrow::io::internal {

template<typename T>
class InputStreamBase : public IIStream<T>
{
public:
    bool readByte(T *out) override
    {
        if (out == nullptr) {
            // Checked before reading, so that no byte is consumed and lost.
            setLastError(EResultCode::InvalidArgument);
            return false;
        }
        T value {};
        int got = 0;
        if (!this->read(&value, 1, got) || got != 1)
            return false;
        *out = value;
        return true;
    }

    ResultCode getLastError() override { return lastError.get(); }

protected:
    void setLastError(const ResultCode &code)
    {
        sync::ScopedLock lock(&lastError);
        lastError.value = code;
    }

    // The beginning of every read: clears the last error, then answers a
    // read that asks for nothing or has nowhere to put it. No answer means
    // the stream goes on with the read.
    std::optional<bool> beginRead(const T *dst, int len, int &got)
    {
        setLastError({});
        if (len <= 0) {
            got = 0;
            return true;
        }
        if (dst == nullptr) {
            setLastError(EResultCode::InvalidArgument);
            return false;
        }
        return std::nullopt;
    }

private:
    sync::internal::SafeData<sync::Locker, ResultCode> lastError;
};

} // namespace kestrow::io::internal
