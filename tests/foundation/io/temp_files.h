#pragma once
// Fixture files made at test time in a folder that is removed afterwards.

#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace kestrow::tests {

class TempFiles
{
public:
    std::string path(const std::string &name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string folder() const { return dir.path().toStdString(); }

    // Writes the bytes as they are and answers the file's path.
    std::string write(const std::string &name, const std::string &bytes) const
    {
        const std::string file = path(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    QTemporaryDir dir;
};

} // namespace kestrow::tests
