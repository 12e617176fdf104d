/*
 * Gives the translation tests their inputs and a record of their outputs. Text becomes either a
 * byte stream or a stream that hands out one character per read. The recording callbacks turn each
 * reported entry into one "context|source|translation" string so tests compare plain strings.
 * Fixture paths are built under the data folder the build defines, and CurrentFolderScope swaps
 * the process's current folder for the life of a scope.
 */
#pragma once
// Streams, recorders and file helpers shared by the translation tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/i18n/translation.h"
#include "foundation/i18n/trresreader.h"
#include "foundation/io/stream_bytes.h"
#include "tests/support/temp_folder.h"

namespace quendal_test {

// Copies the bytes of text into the stream; the caller owns the result and passes stream.get() to
// a reader.
inline std::unique_ptr<kestrow::io::IStreamBytes> bytesStream(const std::string &text)
{
    auto stream = std::make_unique<kestrow::io::IStreamBytes>();
    stream->setBytes(std::vector<uint8_t>(text.begin(), text.end()));
    return stream;
}

// Delivers one byte per read, whatever is asked: the reader must not care
// how its input is cut.
class OneByteStream : public kestrow::io::internal::IIStream<char>
{
public:
    explicit OneByteStream(std::string text)
        : text(std::move(text))
    {
    }
    bool isAtStart() override { return position == 0; }
    bool isAtEnd() override { return position >= text.size(); }
    // Hands out at most one character whatever len asks: for "ab" and len 10, calls give 'a', then
    // 'b', then false with got 0; a len of zero or less succeeds with nothing read.
    bool read(char *dst, int len, int &got) override
    {
        got = 0;
        if (len <= 0)
            return true;
        if (isAtEnd())
            return false;
        dst[0] = text[position++];
        got = 1;
        return true;
    }
    bool readByte(char *out) override
    {
        int got = 0;
        return read(out, 1, got);
    }
    // The whole text's size, not what is left to read.
    int64_t getSize() override { return static_cast<int64_t>(text.size()); }
    kestrow::ResultCode getLastError() override { return {}; }

private:
    std::string text;
    // Index of the next character to hand out.
    std::size_t position = 0;
};

struct RecordingReadCallback : kestrow::trres::internal::ITrResReadCallback<char>
{
    std::vector<std::string> includes;
    std::vector<std::string> entries; // "context|source|translation"

    void onInclude(const std::string &path) override { includes.push_back(path); }
    // Use and define entries are accepted and dropped; only includes and plain entries are kept.
    void onUseEntry(const std::string &, const std::string &) override { }
    void onDefineEntry(
        const std::string &, const std::string &, const std::string &, const std::string &) override
    {
    }
    void onEntry(
        const std::string &context, const std::string &source, const std::string &translation) override
    {
        entries.push_back(context + "|" + source + "|" + translation);
    }
};

struct RecordingLoaderCallback : kestrow::i18n::internal::ILocaleResLoaderCallback<char>
{
    std::vector<std::string> entries; // "context|source|translation"

    void addTranslation(
        const std::string &context, const std::string &source, const std::string &translation) override
    {
        entries.push_back(context + "|" + source + "|" + translation);
    }
};

inline std::string dataPath(const std::string &relative)
{
    // QUENDAL_TEST_DATA_DIR must be defined by the build as a string literal.
    return std::string(QUENDAL_TEST_DATA_DIR) + "/" + relative;
}

// Runs a test body in another current folder and returns to the old one.
class CurrentFolderScope
{
public:
    // previous is captured in the initializer before the folder changes; if the change throws,
    // nothing was changed and no destructor runs.
    explicit CurrentFolderScope(const std::string &folder)
        : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderScope() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

} // namespace quendal_test
