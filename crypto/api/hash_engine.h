#pragma once
// One algorithm behind the hash object. The hash object alone drives it, on
// one thread: init, update per block, finalize, getDigest, then clear.

#include <cstdint>
#include <cstring>

#include "foundation/util/result.h"

namespace kestrow::crypto {

class IHashEngine
{
public:
    virtual ~IHashEngine() = default;

    virtual int getLibraryId() = 0;
    virtual int getAlgorithmId() = 0;
    virtual int getDigestSize() = 0;
    virtual int getLibraryVersion() = 0;
    // Begins a new digest, discarding anything absorbed before.
    virtual Result init() = 0;
    // The run is over.
    virtual void clear() = 0;
    virtual bool isInitialized() = 0;
    // A size of 0 or less absorbs nothing; data may then be null.
    virtual Result update(const uint8_t *data, int size) = 0;
    virtual Result finalize() = 0;
    // Copies the digest to the start of buffer; bytes behind it stay untouched.
    virtual Result getDigest(uint8_t *buffer, int size) = 0;
};

namespace internal {

// The argument checks of every getDigest, engines and hash objects alike,
// in their fixed order: a null buffer before a short one.
inline Result checkDigestBuffer(const uint8_t *buffer, int size, int digestSize)
{
    if (buffer == nullptr)
        return Result(EResultCode::NullPointer);
    if (size < digestSize)
        return Result(EResultCode::BufferTooSmall);
    return {};
}

// getDigest of an engine whose digest lives in a byte array of its own.
inline Result copyDigest(const uint8_t *digest, int digestSize, uint8_t *buffer, int size)
{
    const Result checked = checkDigestBuffer(buffer, size, digestSize);
    if (checked.isOk())
        std::memcpy(buffer, digest, static_cast<size_t>(digestSize));
    return checked;
}

} // namespace internal
} // namespace kestrow::crypto
