#pragma once
// An input stream over a UTF-8 text file: skips a byte-order mark and
// delivers the bytes after it unchanged, at most one line per read.

#include <cstdint>
#include <cstdio>

#include "foundation/file/text_encoding.h"
#include "foundation/io/stream_base.h"

namespace kestrow::io {

class IStreamUtf8File : public internal::InputStreamBase<char>
{
public:
    IStreamUtf8File() = default;
    ~IStreamUtf8File() override;
    IStreamUtf8File(const IStreamUtf8File &) = delete;
    IStreamUtf8File &operator=(const IStreamUtf8File &) = delete;

    // 5/5 (EResultCode::InvalidArgument) null or empty path, 5/7
    // (AlreadyExists) already open, 3/errno (EResultCategory::Errno) when the
    // file cannot be opened (a folder gives 3/EISDIR), 5/204 (SeekFailed) a
    // failed seek, 5/45 (ReadFailed) the mark cannot be read, 5/70
    // (NotSupported) a file of 2^31 bytes or more. The file stays open
    // until the stream is destroyed.
    ResultCode open(const char *path);

    bool isAtStart() override;
    bool isAtEnd() override;
    // Up to `len` bytes, ending after the first line feed. False at the end
    // (no error), without an open file (5/104, EResultCode::NotOpen), at an
    // unexpected end of the file (5/3, EndOfData) or on a read error (5/45,
    // ReadFailed).
    bool read(char *dst, int len, int &got) override;
    // Bytes after the mark.
    int64_t getSize() override;

private:
    struct SFileOptions
    {
        int64_t size = 0;
        int64_t position = 0;
        std::FILE *file = nullptr;
        file::ETextEncoding encoding = file::ETextEncoding::Unknown;
    };

    sync::internal::SafeData<sync::Locker, SFileOptions> options;
};

} // namespace kestrow::io
