/*
 * Runs the path queries and the program folder lookup on a POSIX system, against real entries made
 * through TestProgramFolder and against /proc/self/exe, so it needs Linux. The queries report
 * failure by an empty text or false, and the tests pin down which inputs give that. The program
 * folder is state of the whole process, so its test has to end with the override cleared.
 */
#include "platform/FileQueries.h"
#include "platform/ProgramFolder.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(FileQueries, PathsOfFilesFoldersAndNothing)
{
    TestProgramFolder dir;
    dir.writeFile("Clip Name.AVI", "x");
    fs::create_directory(dir.file("Sub Folder"));
    const std::string file = dir.file("Clip Name.AVI");
    const std::string folder = dir.file("Sub Folder");
    const std::string missing = dir.file("missing.avi");

    // No short form exists here: a path that names something comes back unchanged, blanks
    // included, and a missing one gives "".
    EXPECT_EQ(platform::shortPath(file), file);
    EXPECT_EQ(platform::shortPath(folder), folder);
    EXPECT_EQ(platform::shortPath(missing), "");

    EXPECT_TRUE(platform::isRegularFile(file));
    EXPECT_FALSE(platform::isRegularFile(folder));
    EXPECT_FALSE(platform::isRegularFile(missing));
    EXPECT_TRUE(platform::isDirectory(folder));
    EXPECT_FALSE(platform::isDirectory(file));

    EXPECT_EQ(platform::storedName(file), "Clip Name.AVI");
    EXPECT_EQ(platform::storedName(folder), "Sub Folder");
    // The slash at the end does not count as an empty last part; "/" alone has no other part and
    // stands for itself.
    EXPECT_EQ(platform::storedName(folder + "/"), "Sub Folder");
    EXPECT_EQ(platform::storedName(missing), "");
    EXPECT_EQ(platform::storedName("/"), "/");
    EXPECT_EQ(platform::storedName(""), "");

    // A dangling link still names an entry of the folder.
    fs::create_symlink(missing, dir.file("link"));
    EXPECT_EQ(platform::storedName(dir.file("link")), "link");
}

TEST(FileQueries, MakeDirectoryCreatesOneLevelOnly)
{
    TestProgramFolder dir;
    EXPECT_TRUE(platform::makeDirectory(dir.file("Media")));
    EXPECT_TRUE(platform::isDirectory(dir.file("Media")));
    // False also means "already there", not only "could not be made".
    EXPECT_FALSE(platform::makeDirectory(dir.file("Media")));
    EXPECT_FALSE(platform::makeDirectory(dir.file("a/b")));
    EXPECT_FALSE(fs::exists(dir.file("a")));
}

TEST(ProgramFolder, ExecutableFolderUnlessOverridden)
{
    const std::string own = fs::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(platform::programFolder(), own);
    platform::setProgramFolder("/some/folder/");
    EXPECT_EQ(platform::programFolder(), "/some/folder");
    platform::setProgramFolder("/");
    EXPECT_EQ(platform::programFolder(), "/");
    // The empty text removes the override instead of naming a folder.
    platform::setProgramFolder("");
    EXPECT_EQ(platform::programFolder(), own);
}

} // namespace
