/*
 * Checks the string-level path helpers: the absolute test, joining with one separator, resolving
 * relative names, splitting into folder, name and extension, and the program's own path and
 * folder, plus folder creation through Qt strings.
 */
#include "foundation/util/paths.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kestrow;

TEST(Paths, AbsoluteMeansALeadingSlash)
{
    EXPECT_TRUE(isAbsolutePath("/"));
    EXPECT_TRUE(isAbsolutePath("/usr/share"));
    EXPECT_TRUE(isAbsolutePath("//server/share"));
    EXPECT_FALSE(isAbsolutePath(""));
    EXPECT_FALSE(isAbsolutePath("folder/x"));
    EXPECT_FALSE(isAbsolutePath("./x"));
    EXPECT_FALSE(isAbsolutePath("C:/x")); // a drive letter means nothing here
}

TEST(Paths, AppendKeepsExactlyOneSeparator)
{
    struct Case
    {
        std::string base, part, expected;
    };
    // Trailing slashes of the base and leading slashes of the part collapse to one; an empty base
    // drops the part's slash, and an empty part leaves the base with a trailing slash.
    const Case cases[] = {
        {"/a", "b", "/a/b"},
        {"/a//", "/b", "/a/b"},
        {"/a/", "b", "/a/b"},
        {"", "/b", "b"},
        {"/a", "", "/a/"},
        {"/", "b", "/b"},
        {"a", "b/c", "a/b/c"},
    };
    for (const Case &c : cases) {
        std::string base = c.base;
        appendPathComponent(base, c.part);
        EXPECT_EQ(base, c.expected) << c.base << " + " << c.part;
        EXPECT_EQ(joinPath(c.base, c.part), c.expected);
    }
}

TEST(Paths, ResolveJoinsAndNormalisesRelativeNamesOnly)
{
    EXPECT_EQ(resolvePath("/a/b", "../c/./d"), "/a/c/d");
    EXPECT_EQ(resolvePath("/a/b", "/x/../y"), "/x/../y"); // absolute: untouched
    EXPECT_EQ(resolvePath("/a/b", ""), "");
    char cwd[4096] = {};
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    // A relative base is first taken from the current folder, which is read here with getcwd.
    EXPECT_EQ(resolvePath("rel", "x"), std::string(cwd) + "/rel/x");
}

TEST(Paths, SplitAndDirectoryPart)
{
    std::string dir, name, ext;
    // The extension is only what follows the last dot, and the folder keeps its trailing slash.
    ASSERT_TRUE(splitPath("/opt/app/quendal.langs.xml", dir, name, ext));
    EXPECT_EQ(dir, "/opt/app/");
    EXPECT_EQ(name, "quendal.langs");
    EXPECT_EQ(ext, "xml");
    ASSERT_TRUE(splitPath("plain", dir, name, ext));
    EXPECT_EQ(dir, "");
    EXPECT_EQ(name, "plain");
    EXPECT_EQ(ext, "");
    EXPECT_FALSE(splitPath(nullptr, dir, name, ext));
    EXPECT_FALSE(splitPath("", dir, name, ext));
    EXPECT_EQ(getDirectoryPart("/var/log/x.log"), "/var/log/");
    EXPECT_EQ(getDirectoryPart(""), "");
}

TEST(Paths, ProgramFolderIsThisTestsFolder)
{
    const std::string program = getModuleFileName();
    ASSERT_TRUE(isAbsolutePath(program));
    // The running program is expected to be the test_foundation_util binary, so the folder must be
    // a prefix of its path.
    EXPECT_NE(program.find("test_foundation_util"), std::string::npos);
    const std::string folder = getAppDirectory();
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(program.substr(0, folder.size()), folder);
}

TEST(Paths, MakeDirectoryCreatesParents)
{
    quendal::test::TempFolder tempFolder;
    const QString root = QString::fromStdString(tempFolder.folder());
    // An empty path is refused by both calls, while an existing folder counts as success.
    EXPECT_FALSE(makeDirectory(QString()));
    EXPECT_FALSE(makeFileDirectory(QString()));
    const QString nested = root + "/a/b/c";
    EXPECT_TRUE(makeDirectory(nested));
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_TRUE(makeDirectory(nested)); // already there
    EXPECT_TRUE(makeFileDirectory(root + "/d/e/file.log"));
    EXPECT_TRUE(QDir(root + "/d/e").exists());
}
