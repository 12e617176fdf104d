#pragma once
// Whole text files or their lines as UTF-8 strings, without the byte-order
// mark. Utf8FileReader hands out a UTF-8 file's bytes as they are;
// TextFileReader decodes UTF-8, UTF-16 or UTF-32 by the mark or a default.

#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/file/text_encoding.h"
#include "foundation/util/result.h"

namespace kestrow::file {

template<typename T>
class ITextFileReader
{
public:
    virtual ~ITextFileReader() = default;

    // 5/54 (EResultCode::AlreadyOpen) already open, 5/40 (EmptyFileName) empty
    // path, 5/41 (FileNotFound) missing file or anything but a regular file (a
    // folder, a device, a FIFO), else the reader's own open and rewind failures.
    virtual ResultCode open(const std::basic_string<T> &path, ETextEncoding defaultEncoding) = 0;
    virtual void close() = 0;
    virtual bool isOpen() = 0;
    virtual std::basic_string<T> getFileName() = 0;
    virtual ETextEncoding getDetectedEncoding() = 0;
    virtual ETextEncoding getEncoding() = 0;
    // The error of the last readAll or readLine.
    virtual ResultCode getLastError() = 0;
    // Everything after the mark.
    virtual std::basic_string<T> readAll() = 0;
    // The next line without its line feed (a carriage return before it
    // stays). Meeting the end at once gives true and an empty line, the call
    // after that false; a read error ends the reading.
    virtual bool readLine(std::basic_string<T> &line) = 0;
    // Back to the first byte after the mark.
    virtual ResultCode rewind() = 0;
};

// The mark at the start of the file. 5/40 (EResultCode::EmptyFileName) empty
// path, 5/41 (FileNotFound) missing or not a regular file, 5/42 (CannotOpen) the
// file cannot be opened; `encoding` is 0 on failure.
ResultCode detectTextEncoding(const std::string &path, ETextEncoding &encoding);

class Utf8FileReader : public ITextFileReader<char>
{
public:
    Utf8FileReader() = default;
    ~Utf8FileReader() override;
    Utf8FileReader(const Utf8FileReader &) = delete;
    Utf8FileReader &operator=(const Utf8FileReader &) = delete;

    // The default encoding is ignored; 3/errno (EResultCategory::Errno) when
    // the file cannot be opened.
    ResultCode open(const std::string &path, ETextEncoding defaultEncoding) override;
    void close() override;
    bool isOpen() override;
    std::string getFileName() override;
    ETextEncoding getDetectedEncoding() override;
    // Always UTF-8.
    ETextEncoding getEncoding() override;
    ResultCode getLastError() override;
    // The bytes after the mark unchanged, NUL bytes included; after a read
    // error, what was read before it.
    std::string readAll() override;
    bool readLine(std::string &line) override;
    ResultCode rewind() override;

private:
    std::FILE *file = nullptr;
    std::string fileName;
    ETextEncoding detectedEncoding = ETextEncoding::Unknown;
    ResultCode lastError;
};

namespace internal {

template<typename T>
class TextFileReader;

template<>
class TextFileReader<char> : public ITextFileReader<char>
{
public:
    TextFileReader() = default;
    ~TextFileReader() override;
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    // Decodes by the mark; without one by `defaultEncoding`: UTF-16 for 20
    // and 21, UTF-8 for any other value (getEncoding still reports the value
    // as given). 5/42 (EResultCode::CannotOpen) when the file cannot be opened.
    ResultCode open(const std::string &path, ETextEncoding defaultEncoding) override;
    void close() override;
    bool isOpen() override;
    std::string getFileName() override;
    ETextEncoding getDetectedEncoding() override;
    ETextEncoding getEncoding() override;
    ResultCode getLastError() override;
    // "" and 5/45 (EResultCode::ReadFailed) on a read error or a malformed
    // sequence.
    std::string readAll() override;
    // A malformed sequence gives an empty line and 5/45 (ReadFailed).
    bool readLine(std::string &line) override;
    ResultCode rewind() override;

private:
    std::ifstream stream;
    std::string fileName;
    ETextEncoding detectedEncoding = ETextEncoding::Unknown;
    ETextEncoding encoding = ETextEncoding::Unknown;
    ResultCode lastError;
};

} // namespace internal
} // namespace kestrow::file
