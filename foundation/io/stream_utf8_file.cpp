#include "foundation/io/stream_utf8_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/stat.h>

namespace kestrow::io {

using file::ETextEncoding;
using sync::ScopedLock;

IStreamUtf8File::~IStreamUtf8File()
{
    ScopedLock lock(&options);
    if (options.value.file != nullptr)
        std::fclose(options.value.file);
    options.value = {};
}

ResultCode IStreamUtf8File::open(const char *path)
{
    if (path == nullptr || path[0] == '\0')
        return EResultCode::InvalidArgument;
    {
        ScopedLock lock(&options);
        if (options.value.file != nullptr)
            return EResultCode::AlreadyExists;
    }
    setLastError({});

    // Plain binary mode: the mark is ours to find and skip, not the C run time's.
    std::FILE *f = std::fopen(path, "rb");
    if (f == nullptr)
        return ResultCode(EResultCategory::Errno, errno);
    struct stat info
    {
    };
    if (fstat(fileno(f), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(f);
        return ResultCode(EResultCategory::Errno, EISDIR);
    }
    auto fail = [f](EResultCode code) {
        std::fclose(f);
        return ResultCode(code);
    };

    if (fseeko(f, 0, SEEK_END) != 0)
        return fail(EResultCode::SeekFailed);
    const off_t fileSize = ftello(f);
    if (fileSize < 0 || fseeko(f, 0, SEEK_SET) != 0)
        return fail(EResultCode::SeekFailed);
    // Reads count in int: a larger file is refused rather than cut or wrapped.
    if (fileSize > std::numeric_limits<int32_t>::max())
        return fail(EResultCode::NotSupported);

    uint8_t head[4] = {};
    const size_t wanted = static_cast<size_t>(std::min<off_t>(fileSize, 4));
    if (std::fread(head, 1, wanted, f) != wanted)
        return fail(EResultCode::ReadFailed);
    const ETextEncoding encoding = file::classifyByteOrderMark(head, wanted);
    const int markLength = file::byteOrderMarkLength(encoding);
    if (fseeko(f, markLength, SEEK_SET) != 0)
        return fail(EResultCode::SeekFailed);

    ScopedLock lock(&options);
    if (options.value.file != nullptr) // another open won meanwhile
        return fail(EResultCode::AlreadyExists);
    options.value.file = f;
    options.value.size = static_cast<int64_t>(fileSize) - markLength;
    options.value.encoding = encoding;
    options.value.position = 0;
    return {};
}

bool IStreamUtf8File::isAtStart()
{
    ScopedLock lock(&options);
    return options.value.file != nullptr && options.value.position == 0;
}

bool IStreamUtf8File::isAtEnd()
{
    ScopedLock lock(&options);
    return options.value.file == nullptr || options.value.position >= options.value.size;
}

bool IStreamUtf8File::read(char *dst, int len, int &got)
{
    if (auto answer = beginRead(dst, len, got))
        return *answer;
    ResultCode error;
    {
        // Held for the whole read, so that the file position and `position` move together.
        ScopedLock lock(&options);
        SFileOptions &o = options.value;
        if (o.file == nullptr) {
            error = EResultCode::NotOpen;
        } else if (o.position >= o.size) {
            return false;
        } else {
            const int64_t n = std::min<int64_t>(len, o.size - o.position);
            // Byte by byte rather than with fgets: a NUL byte in the file is
            // data, and fgets would give no way to tell it from the end.
            int count = 0;
            while (count < n) {
                const int c = getc_unlocked(o.file);
                if (c == EOF)
                    break;
                dst[count++] = static_cast<char>(c);
                if (c == '\n')
                    break;
            }
            if (count > 0) {
                o.position += count;
                got = count;
                return true;
            }
            // The file ended before its size said (it shrank) or failed.
            error = std::ferror(o.file) ? EResultCode::ReadFailed : EResultCode::EndOfData;
        }
    }
    setLastError(error);
    return false;
}

int64_t IStreamUtf8File::getSize()
{
    ScopedLock lock(&options);
    return options.value.size;
}

} // namespace kestrow::io
