#include "foundation/file/text_file_reader.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "foundation/util/strings.h"

namespace kestrow::file {

namespace {

// Only regular files: a device such as /dev/zero never ends, so readAll and
// readLine would grow until memory runs out, and opening a FIFO blocks.
bool isReadableFilePath(const std::string &path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status);
}

// What the bytes are decoded as: the mark when there is one; without a mark
// only the two UTF-16 defaults are honoured and any other value reads UTF-8.
ETextEncoding decodingOf(ETextEncoding detected, ETextEncoding chosen)
{
    if (detected != ETextEncoding::Unknown)
        return detected;
    if (chosen == ETextEncoding::Utf16BE || chosen == ETextEncoding::Utf16LE)
        return chosen;
    return ETextEncoding::Utf8;
}

// Bytes in one code unit of the encoding that TextFileReader decodes with.
size_t unitSize(ETextEncoding encoding)
{
    switch (encoding) {
    case ETextEncoding::Utf16BE:
    case ETextEncoding::Utf16LE:
        return 2;
    case ETextEncoding::Utf32BE:
    case ETextEncoding::Utf32LE:
        return 4;
    default:
        return 1;
    }
}

uint32_t unitValue(const char *p, size_t size, bool bigEndian)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<uint8_t>(p[bigEndian ? i : size - 1 - i]);
        value = (value << 8) | byte;
    }
    return value;
}

bool isBigEndian(ETextEncoding encoding)
{
    return encoding == ETextEncoding::Utf16BE || encoding == ETextEncoding::Utf32BE;
}

// Throws std::range_error on a malformed sequence, as the helpers it ends in do.
std::wstring decodeToWide(const std::string &raw, ETextEncoding encoding)
{
    const size_t size = unitSize(encoding);
    if (size == 1)
        return utf8ToWide(raw);
    if (raw.size() % size != 0)
        throw std::range_error("incomplete code unit");
    const bool bigEndian = isBigEndian(encoding);
    std::wstring wide;
    wide.reserve(raw.size() / size);
    for (size_t i = 0; i < raw.size(); i += size) {
        uint32_t code = unitValue(raw.data() + i, size, bigEndian);
        if (size == 2 && code >= 0xD800 && code <= 0xDBFF) {
            i += size;
            const uint32_t low = i < raw.size() ? unitValue(raw.data() + i, size, bigEndian) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                throw std::range_error("lone high surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        // wideToUtf8 refuses lone low surrogates and values past Unicode.
        wide.push_back(static_cast<wchar_t>(code));
    }
    return wide;
}

bool decodeToUtf8(const std::string &raw, ETextEncoding encoding, std::string &out)
{
    try {
        if (unitSize(encoding) == 1) {
            utf8ToWide(raw); // validates; the bytes themselves are already the answer
            out = raw;
        } else {
            out = wideToUtf8(decodeToWide(raw, encoding));
        }
        return true;
    } catch (const std::range_error &) {
        return false;
    }
}

bool isLineFeedUnit(const char *unit, size_t size, bool bigEndian)
{
    return unitValue(unit, size, bigEndian) == '\n';
}

} // namespace

ResultCode detectTextEncoding(const std::string &path, ETextEncoding &encoding)
{
    encoding = ETextEncoding::Unknown;
    if (path.empty())
        return EResultCode::EmptyFileName;
    if (!isReadableFilePath(path))
        return EResultCode::FileNotFound;
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return EResultCode::CannotOpen;
    uint8_t head[4] = {};
    const size_t count = std::fread(head, 1, sizeof(head), f);
    std::fclose(f);
    encoding = classifyByteOrderMark(head, count);
    return {};
}

// Utf8FileReader

Utf8FileReader::~Utf8FileReader()
{
    close();
}

ResultCode Utf8FileReader::open(const std::string &path, ETextEncoding)
{
    lastError = {};
    if (isOpen())
        return EResultCode::AlreadyOpen;
    if (path.empty())
        return EResultCode::EmptyFileName;
    if (!isReadableFilePath(path))
        return EResultCode::FileNotFound;
    detectTextEncoding(path, detectedEncoding);
    // Plain binary mode: the mark is skipped by rewind, not by the C run time.
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        const int error = errno;
        detectedEncoding = ETextEncoding::Unknown;
        return ResultCode(EResultCategory::Errno, error);
    }
    fileName = path;
    const ResultCode result = rewind();
    if (!result.isOk())
        close();
    return result;
}

void Utf8FileReader::close()
{
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
    fileName.clear();
    detectedEncoding = ETextEncoding::Unknown;
    lastError = {};
}

bool Utf8FileReader::isOpen()
{
    return file != nullptr;
}

std::string Utf8FileReader::getFileName()
{
    return fileName;
}

ETextEncoding Utf8FileReader::getDetectedEncoding()
{
    return detectedEncoding;
}

ETextEncoding Utf8FileReader::getEncoding()
{
    return ETextEncoding::Utf8;
}

ResultCode Utf8FileReader::getLastError()
{
    return lastError;
}

ResultCode Utf8FileReader::rewind()
{
    if (!isOpen())
        return EResultCode::NotOpen;
    std::clearerr(file);
    if (fseeko(file, byteOrderMarkLength(detectedEncoding), SEEK_SET) != 0)
        return EResultCode::SeekFailed;
    return {};
}

std::string Utf8FileReader::readAll()
{
    lastError = {};
    if (!isOpen()) {
        lastError = EResultCode::NotOpen;
        return {};
    }
    lastError = rewind();
    if (!lastError.isOk())
        return {};
    // fread rather than fgets: NUL bytes are part of the text.
    std::string text;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        text.append(buffer, got);
    if (std::ferror(file))
        lastError = EResultCode::ReadFailed;
    return text;
}

bool Utf8FileReader::readLine(std::string &line)
{
    lastError = {};
    if (!isOpen()) {
        lastError = EResultCode::NotOpen;
        return false;
    }
    if (std::feof(file))
        return false;
    // A failed read would fail again: answering true here would spin a
    // caller that reads until false.
    if (std::ferror(file)) {
        lastError = EResultCode::ReadFailed;
        return false;
    }
    line.clear();
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            if (std::ferror(file))
                lastError = EResultCode::ReadFailed;
            break;
        }
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    return true;
}

// TextFileReader<char>

namespace internal {

TextFileReader<char>::~TextFileReader()
{
    close();
}

ResultCode TextFileReader<char>::open(const std::string &path, ETextEncoding defaultEncoding)
{
    lastError = {};
    if (isOpen())
        return EResultCode::AlreadyOpen;
    if (path.empty())
        return EResultCode::EmptyFileName;
    if (!isReadableFilePath(path))
        return EResultCode::FileNotFound;
    detectTextEncoding(path, detectedEncoding);
    // Each mark decodes as what it says, UTF-32 included; without a mark the
    // default is reported as given (see decodingOf for what it reads as).
    encoding = detectedEncoding != ETextEncoding::Unknown ? detectedEncoding : defaultEncoding;
    stream.open(path, std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        stream.clear();
        detectedEncoding = encoding = ETextEncoding::Unknown;
        return EResultCode::CannotOpen;
    }
    fileName = path;
    return rewind();
}

void TextFileReader<char>::close()
{
    if (stream.is_open())
        stream.close();
    stream.clear();
    fileName.clear();
    detectedEncoding = encoding = ETextEncoding::Unknown;
    lastError = {};
}

bool TextFileReader<char>::isOpen()
{
    return stream.is_open();
}

std::string TextFileReader<char>::getFileName()
{
    return fileName;
}

ETextEncoding TextFileReader<char>::getDetectedEncoding()
{
    return detectedEncoding;
}

ETextEncoding TextFileReader<char>::getEncoding()
{
    return encoding;
}

ResultCode TextFileReader<char>::getLastError()
{
    return lastError;
}

ResultCode TextFileReader<char>::rewind()
{
    if (!isOpen())
        return EResultCode::NotOpen;
    stream.clear();
    stream.seekg(byteOrderMarkLength(detectedEncoding), std::ios::beg);
    if (stream.fail()) {
        stream.clear();
        return EResultCode::SeekFailed;
    }
    return {};
}

std::string TextFileReader<char>::readAll()
{
    lastError = {};
    if (!isOpen()) {
        lastError = EResultCode::NotOpen;
        return {};
    }
    lastError = rewind();
    if (!lastError.isOk())
        return {};
    std::string raw;
    char buffer[65536];
    do {
        stream.read(buffer, sizeof(buffer));
        raw.append(buffer, static_cast<size_t>(stream.gcount()));
    } while (stream.good());
    std::string text;
    if (stream.bad() || !decodeToUtf8(raw, decodingOf(detectedEncoding, encoding), text)) {
        lastError = EResultCode::ReadFailed;
        return {};
    }
    return text;
}

bool TextFileReader<char>::readLine(std::string &line)
{
    lastError = {};
    if (!isOpen()) {
        lastError = EResultCode::NotOpen;
        return false;
    }
    if (stream.eof())
        return false;
    // A failed stream stays failed: answering true here would spin a caller
    // that reads until false.
    if (!stream.good()) {
        lastError = EResultCode::ReadFailed;
        return false;
    }
    line.clear();
    const ETextEncoding decoding = decodingOf(detectedEncoding, encoding);
    const size_t size = unitSize(decoding);
    const bool bigEndian = isBigEndian(decoding);
    std::string raw;
    char unit[4];
    for (;;) {
        stream.read(unit, static_cast<std::streamsize>(size));
        const auto got = static_cast<size_t>(stream.gcount());
        if (got < size) {
            raw.append(unit, got); // a cut-off unit makes the line malformed
            break;
        }
        if (isLineFeedUnit(unit, size, bigEndian))
            break;
        raw.append(unit, size);
    }
    if (stream.bad() || !decodeToUtf8(raw, decoding, line)) {
        line.clear();
        lastError = EResultCode::ReadFailed;
    }
    return true;
}

} // namespace internal
} // namespace kestrow::file
