#pragma once
// Byte-vector streams: IStreamBytes hands out bytes its owner gave it, each
// read consuming what it returns; OStreamBytes collects what is written.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/io/ostream.h"
#include "foundation/io/stream_base.h"

namespace kestrow::io {

class IStreamBytes : public internal::InputStreamBase<char>
{
public:
    // Replaces the content; reading starts again at its first byte.
    void setBytes(std::vector<uint8_t> bytes);

    // True while bytes remain.
    bool isAtStart() override;
    bool isAtEnd() override;
    bool read(char *dst, int len, int &got) override;
    // The bytes not yet read: it shrinks with every read.
    int64_t getSize() override;

private:
    // A read moves `offset` instead of erasing from the front of `data`, so
    // that reading n bytes in blocks costs O(n), not O(n^2 / block).
    struct SBytes
    {
        std::vector<uint8_t> data;
        size_t offset = 0;
    };

    sync::internal::SafeData<sync::Locker, SBytes> bytes;
};

class OStreamBytes : public internal::IOStream<char>
{
public:
    int write(const char *data, int count) override;
    int writeByte(char value) override;
    ResultCode getLastError() override;

    std::vector<uint8_t> getBytes();
    // Upper-case, two digits a byte, no separators.
    std::string toHexString();

private:
    sync::internal::SafeData<sync::Locker, ResultCode> lastError;
    sync::internal::SafeData<sync::Locker, std::vector<uint8_t>> bytes;
};

} // namespace kestrow::io
