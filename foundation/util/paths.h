#pragma once
// Path helpers. Paths are narrow UTF-8 strings; on this platform the only
// separator is "/" and a path is absolute when it starts with one.

#include <QString>
#include <string>

namespace kestrow {

bool isAbsolutePath(const std::string &path);
// Appends part to base with exactly one separator between them.
void appendPathComponent(std::string &base, const std::string &part);
std::string joinPath(const std::string &a, const std::string &b);
// name unchanged when empty or absolute; else baseDir/name with "." and ".."
// resolved (against the current folder when baseDir is relative).
std::string resolvePath(const std::string &baseDir, const std::string &name);
// dir keeps its trailing separator; ext has no leading ".".
bool splitPath(const char *path, std::string &dir, std::string &name, std::string &ext);
std::string getDirectoryPart(const std::string &path);
std::string getModuleFileName();
// The program's folder with a trailing separator.
std::string getAppDirectory();
bool makeDirectory(const QString &path);
bool makeFileDirectory(const QString &filePath);

} // namespace kestrow
