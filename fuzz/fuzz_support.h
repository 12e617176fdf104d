#pragma once
// What the fuzz targets share: a property check that stops the run, scratch
// files, and plain reference forms of UTF-8 that the targets compare with.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal_fuzz {

// A broken property is a finding like a crash: abort so that libFuzzer
// keeps the input.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// A folder of this process for the files the readers open; removed at exit.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        // $TMPDIR when set: a memory file system keeps the targets fast.
        std::string pattern = (std::filesystem::temp_directory_path() / "quendal-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // Writes the bytes as they are and answers the file's path.
    std::string write(const std::string &name, const std::string &bytes) const
    {
        const std::string path = folder + "/" + name;
        std::FILE *file = std::fopen(path.c_str(), "wb");
        FUZZ_REQUIRE(file != nullptr);
        FUZZ_REQUIRE(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
        FUZZ_REQUIRE(std::fclose(file) == 0);
        return path;
    }

private:
    std::string folder;
};

inline ScratchFolder &scratch()
{
    static ScratchFolder folder;
    return folder;
}

// Well-formed UTF-8 by the table of the Unicode standard (ranges of the
// second byte per lead byte), not by decoding.
inline bool isWellFormedUtf8(const std::string &text)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    auto inRange = [&](size_t at, uint8_t low, uint8_t high) {
        return at < size && bytes[at] >= low && bytes[at] <= high;
    };
    while (i < size) {
        const uint8_t lead = bytes[i];
        size_t length = 0;
        bool ok = false;
        if (lead <= 0x7F) {
            length = 1;
            ok = true;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            ok = inRange(i + 1, 0x80, 0xBF);
        } else if (lead == 0xE0) {
            length = 3;
            ok = inRange(i + 1, 0xA0, 0xBF) && inRange(i + 2, 0x80, 0xBF);
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
            ok = inRange(i + 1, 0x80, 0xBF) && inRange(i + 2, 0x80, 0xBF);
        } else if (lead == 0xED) {
            length = 3;
            ok = inRange(i + 1, 0x80, 0x9F) && inRange(i + 2, 0x80, 0xBF);
        } else if (lead == 0xF0) {
            length = 4;
            ok = inRange(i + 1, 0x90, 0xBF) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF);
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
            ok = inRange(i + 1, 0x80, 0xBF) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF);
        } else if (lead == 0xF4) {
            length = 4;
            ok = inRange(i + 1, 0x80, 0x8F) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF);
        }
        if (!ok)
            return false;
        i += length;
    }
    return true;
}

inline void appendUtf8(std::string &out, uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The pieces between the line feeds: n line feeds give n + 1 lines.
inline std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

inline bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace quendal_fuzz
