#pragma once
// A fresh folder for one test, removed with everything in it when the object
// goes, so no run leaves folders behind in the temporary folder.

#include <string>

namespace quendal::test {

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &folder() const { return root; }
    // The path of `name` inside the folder.
    std::string path(const std::string &name) const;
    // Writes the bytes as they are and answers the file's path.
    std::string write(const std::string &name, const std::string &bytes) const;

private:
    std::string root;
};

// Writes `bytes` to folder/name as they are and answers the file's path.
std::string writeFile(const std::string &folder, const std::string &name, const std::string &bytes);

} // namespace quendal::test
