#pragma once
// Input streams over a caller's NUL-terminated text: its bytes as they are
// (IStreamText), or the bytes its hexadecimal digits spell (IStreamHexText).
// Neither copies the text; it must outlive the stream's use.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/io/stream_base.h"
#include "foundation/util/encoding.h"
#include "foundation/util/strings.h"

namespace kestrow::io {

// True when every complete pair of non-blank characters is two hex digits;
// `count` is the number of such pairs. A last character without a partner is
// ignored. A null or empty text is valid with 0.
bool countHexBytes(int64_t &count, const char *text);

namespace internal {

template<typename T>
class IStreamText : public InputStreamBase<T>
{
public:
    ResultCode setText(const T *text)
    {
        sync::ScopedLock lock(&options);
        options.value.text = text;
        options.value.length = text != nullptr ? static_cast<int64_t>(std::char_traits<T>::length(text)) : 0;
        options.value.position = 0;
        return {};
    }

    bool isAtStart() override
    {
        sync::ScopedLock lock(&options);
        return hasContent() && options.value.position == 0;
    }

    bool isAtEnd() override
    {
        sync::ScopedLock lock(&options);
        return !hasContent() || options.value.position >= options.value.length;
    }

    bool read(T *dst, int len, int &got) override
    {
        if (auto answer = this->beginRead(dst, len, got))
            return *answer;
        sync::ScopedLock lock(&options);
        if (!hasContent())
            return false;
        STextOpt &o = options.value;
        const int64_t remaining = o.length - o.position;
        if (remaining <= 0) {
            got = 0;
            return false;
        }
        const int64_t n = std::min<int64_t>(len, remaining);
        std::memcpy(dst, o.text + o.position, static_cast<size_t>(n) * sizeof(T));
        o.position += n;
        got = static_cast<int>(n);
        return true;
    }

    int64_t getSize() override
    {
        sync::ScopedLock lock(&options);
        return options.value.length;
    }

private:
    struct STextOpt
    {
        const T *text = nullptr;
        int64_t length = 0;
        int64_t position = 0;
    };

    // Called with the options lock held.
    bool hasContent() const { return options.value.text != nullptr && options.value.length > 0; }

    sync::internal::SafeData<sync::Locker, STextOpt> options;
};

// Only for T = char: the digits are ASCII.
template<typename T>
class IStreamHexText : public InputStreamBase<T>
{
public:
    // A text with a pair that is not two hex digits is refused with 5/5
    // (EResultCode::InvalidArgument) and leaves the stream without content.
    ResultCode setText(const T *text)
    {
        int64_t byteCount = 0;
        const bool valid = text == nullptr || countHexBytes(byteCount, text);
        sync::ScopedLock lock(&options);
        options.value = {};
        if (text == nullptr)
            return {};
        if (!valid)
            return EResultCode::InvalidArgument;
        options.value.text = text;
        options.value.length = static_cast<int64_t>(std::char_traits<T>::length(text));
        options.value.byteCount = byteCount;
        return {};
    }

    bool isAtStart() override
    {
        sync::ScopedLock lock(&options);
        return hasContent() && options.value.position == 0;
    }

    bool isAtEnd() override
    {
        sync::ScopedLock lock(&options);
        return !hasContent() || options.value.position >= options.value.length;
    }

    bool read(T *dst, int len, int &got) override
    {
        if (auto answer = this->beginRead(dst, len, got))
            return *answer;
        sync::ScopedLock lock(&options);
        if (!hasContent())
            return false;
        int count = 0;
        uint8_t byte = 0;
        while (count < len && nextByte(byte))
            dst[count++] = static_cast<T>(byte);
        got = count;
        return count > 0;
    }

    int64_t getSize() override
    {
        sync::ScopedLock lock(&options);
        return options.value.byteCount;
    }

private:
    struct STextOpt
    {
        const T *text = nullptr;
        int64_t length = 0; // characters of the text
        int64_t position = 0; // characters consumed
        int64_t byteCount = 0;
    };

    bool hasContent() const { return options.value.text != nullptr && options.value.length > 0; }

    // Called with the options lock held.
    bool nextByte(uint8_t &out)
    {
        STextOpt &o = options.value;
        int64_t i = o.position;
        while (i < o.length && isAsciiSpace(o.text[i]))
            ++i;
        if (i >= o.length)
            return false;
        int64_t j = i + 1;
        while (j < o.length && isAsciiSpace(o.text[j]))
            ++j;
        if (j >= o.length || !hexPairValue(out, o.text[i], o.text[j]))
            return false;
        o.position = j + 1;
        return true;
    }

    sync::internal::SafeData<sync::Locker, STextOpt> options;
};

} // namespace internal
} // namespace kestrow::io
