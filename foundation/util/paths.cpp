/*
 * Builds and splits "/"-separated narrow paths and creates folders through Qt. Joining goes
 * through appendPathComponent, and resolvePath adds the platform's full-path lookup on top of it.
 * splitPath feeds getDirectoryPart, which getAppDirectory applies to the module file name.
 * makeFileDirectory comes down to makeDirectory on the file's parent folder.
 */
#include "foundation/util/paths.h"

#include "platform/system.h"

#include <QDir>
#include <QFileInfo>

namespace kestrow {

namespace {
constexpr char Separator = '/';
}

bool isAbsolutePath(const std::string &path)
{
    return !path.empty() && path[0] == Separator;
}

void appendPathComponent(std::string &base, const std::string &part)
{
    if (!base.empty()) {
        if (base.back() != Separator) {
            base.push_back(Separator);
        } else {
            size_t keep = base.size();
            while (keep > 1 && base[keep - 2] == Separator)
                --keep;
            base.erase(keep);
        }
    }
    // Leading separators of part are skipped, so an empty base with "/x" yields the relative "x",
    // and a part made only of separators appends nothing.
    const size_t start = part.find_first_not_of(Separator);
    if (start != std::string::npos)
        base.append(part, start, std::string::npos);
}

std::string joinPath(const std::string &a, const std::string &b)
{
    std::string joined = a;
    appendPathComponent(joined, b);
    return joined;
}

std::string resolvePath(const std::string &baseDir, const std::string &name)
{
    if (name.empty() || isAbsolutePath(name))
        return name;
    const std::string joined = joinPath(baseDir, name);
    const std::string full = quendal::platform::getFullPathName(joined);
    // An empty answer from the platform falls back to the unresolved join.
    return full.empty() ? joined : full;
}

bool splitPath(const char *path, std::string &dir, std::string &name, std::string &ext)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    const std::string text(path);
    const size_t slash = text.rfind(Separator);
    const size_t nameStart = (slash == std::string::npos) ? 0 : slash + 1;
    dir = text.substr(0, nameStart);
    const std::string fileName = text.substr(nameStart);
    // rfind picks the last dot: "/a/b.tar.gz" gives dir "/a/", name "b.tar" and ext "gz"; "a."
    // gives name "a" and ext "".
    const size_t dot = fileName.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0) {
        name = fileName;
        ext.clear();
    } else {
        name = fileName.substr(0, dot);
        ext = fileName.substr(dot + 1);
    }
    return true;
}

std::string getDirectoryPart(const std::string &path)
{
    std::string dir, name, ext;
    return splitPath(path.c_str(), dir, name, ext) ? dir : std::string();
}

std::string getModuleFileName()
{
    return quendal::platform::getModuleFileName();
}

std::string getAppDirectory()
{
    return getDirectoryPart(getModuleFileName());
}

bool makeDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (dir.exists())
        return true;
    // mkpath creates the folder together with any missing parents.
    return dir.mkpath(QStringLiteral("."));
}

bool makeFileDirectory(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo info(filePath);
    if (info.exists())
        return true;
    return makeDirectory(info.absolutePath());
}

} // namespace kestrow
