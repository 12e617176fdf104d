/*
 * Implements the byte-vector streams. IStreamBytes keeps its data and read offset in one locked
 * pair, so setBytes, read and getSize each see a consistent view, and consumed bytes are skipped,
 * not erased. OStreamBytes appends under its own lock and keeps the last write's error under a
 * separate one.
 */
#include "foundation/io/stream_bytes.h"

#include <algorithm>
#include <cstring>

#include "foundation/util/encoding.h"

namespace kestrow::io {

using sync::ScopedLock;

void IStreamBytes::setBytes(std::vector<uint8_t> newBytes)
{
    ScopedLock lock(&bytes);
    bytes.value.data = std::move(newBytes);
    bytes.value.offset = 0;
}

bool IStreamBytes::isAtStart()
{
    return getSize() > 0;
}

bool IStreamBytes::isAtEnd()
{
    return getSize() == 0;
}

bool IStreamBytes::read(char *dst, int len, int &got)
{
    if (auto answer = beginRead(dst, len, got))
        return *answer;
    ScopedLock lock(&bytes);
    SBytes &b = bytes.value;
    // The offset never passes data.size(), because each read advances it by at most what is left,
    // so this difference cannot wrap.
    const size_t left = b.data.size() - b.offset;
    if (left == 0) {
        got = 0;
        return false;
    }
    // Example: 10 bytes with offset 8 and len 4 give n = 2 and got 2. The next read finds left 0
    // and answers false without setting an error.
    const size_t n = std::min(static_cast<size_t>(len), left);
    std::memcpy(dst, b.data.data() + b.offset, n);
    b.offset += n;
    got = static_cast<int>(n);
    return true;
}

int64_t IStreamBytes::getSize()
{
    ScopedLock lock(&bytes);
    return static_cast<int64_t>(bytes.value.data.size() - bytes.value.offset);
}

int OStreamBytes::write(const char *data, int count)
{
    {
        // Each write first clears the previous error, so getLastError describes only the latest
        // call.
        ScopedLock lock(&lastError);
        lastError.value = {};
    }
    if (count <= 0)
        return 0;
    if (data == nullptr) {
        ScopedLock lock(&lastError);
        lastError.value = EResultCode::InvalidArgument;
        return 0;
    }
    ScopedLock lock(&bytes);
    const auto *first = reinterpret_cast<const uint8_t *>(data);
    bytes.value.insert(bytes.value.end(), first, first + count);
    return count;
}

int OStreamBytes::writeByte(char value)
{
    return write(&value, 1);
}

ResultCode OStreamBytes::getLastError()
{
    return lastError.get();
}

std::vector<uint8_t> OStreamBytes::getBytes()
{
    // Returns a copy taken under the lock; later writes do not change it.
    return bytes.get();
}

std::string OStreamBytes::toHexString()
{
    ScopedLock lock(&bytes);
    std::string hex;
    bytesToHex(hex, bytes.value.data(), bytes.value.size());
    return hex;
}

} // namespace kestrow::io
