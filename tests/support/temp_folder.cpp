/*
 * Makes a uniquely named folder under the test framework's temporary directory, writes files into
 * it, and removes it recursively on destruction; a failed creation leaves root empty, which makes
 * the destructor skip removal.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace quendal::test {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "quendal_XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable NUL-terminated buffer
    // rather than the string's const data.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    else
        root = buffer.data();
}

TempFolder::~TempFolder()
{
    if (root.empty())
        return;
    // The error_code overload keeps remove_all from throwing inside the destructor.
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

std::string TempFolder::path(const std::string &name) const
{
    return root + "/" + name;
}

std::string TempFolder::write(const std::string &name, const std::string &bytes) const
{
    return writeFile(root, name, bytes);
}

std::string writeFile(const std::string &folder, const std::string &name, const std::string &bytes)
{
    const std::string file = folder + "/" + name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << file;
    return file;
}

} // namespace quendal::test
