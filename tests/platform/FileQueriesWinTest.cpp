// The Windows file queries: short names, stored names, folders, the program
// folder. Wine's short names differ from Windows' own, so only what callers
// rely on is checked: a usable path without blanks, or the empty text.
#include "platform/FileQueries.h"
#include "platform/ProgramFolder.h"
#include "platform/WideText.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Made with the system call itself, so the name is not ours to get wrong.
void createFile(const std::string& path)
{
    const HANDLE file = ::CreateFileW(platform::toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ::WriteFile(file, "x", 1, &written, nullptr);
    ::CloseHandle(file);
}

void createFolder(const std::string& path)
{
    ASSERT_TRUE(::CreateDirectoryW(platform::toWide(path).c_str(), nullptr)) << path;
}

TEST(FileQueries, PathsOfFilesFoldersAndNothing)
{
    TestProgramFolder dir;
    const std::string unicode = "\xc3\x9cnic\xc3\xb8" "de \xe2\x82\xac \xe6\x97\xa5.avi"; // Ünicøde € 日.avi
    createFile(dir.file("Clip Name.AVI"));
    createFile(dir.file(unicode));
    createFolder(dir.file("Sub Folder"));
    const std::string file = dir.file("Clip Name.AVI");
    const std::string folder = dir.file("Sub Folder");
    const std::string missing = dir.file("missing.avi");

    for (const std::string& path : {file, folder, dir.file(unicode)}) {
        const std::string shortForm = platform::shortPath(path);
        EXPECT_FALSE(shortForm.empty()) << path;
        EXPECT_EQ(shortForm.find(' '), std::string::npos) << shortForm;
        EXPECT_EQ(platform::isDirectory(shortForm), platform::isDirectory(path)) << shortForm;
        EXPECT_EQ(platform::storedName(shortForm), platform::storedName(path)) << shortForm;
    }
    EXPECT_EQ(platform::shortPath(missing), "");
    EXPECT_EQ(platform::shortPath(""), "");

    EXPECT_TRUE(platform::isRegularFile(file));
    EXPECT_TRUE(platform::isRegularFile(dir.file(unicode)));
    EXPECT_FALSE(platform::isRegularFile(folder));
    EXPECT_FALSE(platform::isRegularFile(missing));
    EXPECT_TRUE(platform::isDirectory(folder));
    EXPECT_FALSE(platform::isDirectory(file));

    // The name as the file system stores it, whatever case it was asked in.
    EXPECT_EQ(platform::storedName(dir.file("clip name.avi")), "Clip Name.AVI");
    EXPECT_EQ(platform::storedName(file), "Clip Name.AVI");
    EXPECT_EQ(platform::storedName(dir.file(unicode)), unicode);
    EXPECT_EQ(platform::storedName(folder), "Sub Folder");
    EXPECT_EQ(platform::storedName(folder + "\\"), "Sub Folder");
    EXPECT_EQ(platform::storedName(dir.path() + "/Sub Folder"), "Sub Folder");
    EXPECT_EQ(platform::storedName(missing), "");
    EXPECT_EQ(platform::storedName(""), "");
    EXPECT_EQ(platform::storedName("C:\\"), "C:\\");
    // A pattern names no file, even where it would match one.
    EXPECT_EQ(platform::storedName(dir.file("Clip*.AVI")), "");
    EXPECT_EQ(platform::storedName(dir.file("Clip Nam?.AVI")), "");
}

TEST(FileQueries, MakeDirectoryCreatesOneLevelOnly)
{
    TestProgramFolder dir;
    EXPECT_TRUE(platform::makeDirectory(dir.file("Media")));
    EXPECT_TRUE(platform::isDirectory(dir.file("Media")));
    EXPECT_FALSE(platform::makeDirectory(dir.file("Media")));
    EXPECT_FALSE(platform::makeDirectory(dir.file("a\\b")));
    EXPECT_FALSE(platform::isDirectory(dir.file("a")));
    const std::string unicode = dir.file("M\xc3\xa9" "dia \xe6\x97\xa5"); // Média 日
    EXPECT_TRUE(platform::makeDirectory(unicode));
    EXPECT_EQ(platform::storedName(unicode), "M\xc3\xa9" "dia \xe6\x97\xa5");
}

TEST(ProgramFolder, ExecutableFolderUnlessOverridden)
{
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::string path = platform::fromWide(self, length);
    const std::string own = path.substr(0, path.find_last_of('\\'));

    EXPECT_EQ(platform::programFolder(), own);
    platform::setProgramFolder("C:\\some\\folder\\");
    EXPECT_EQ(platform::programFolder(), "C:\\some\\folder");
    platform::setProgramFolder("C:\\");
    EXPECT_EQ(platform::programFolder(), "C:\\");
    platform::setProgramFolder("");
    EXPECT_EQ(platform::programFolder(), own);
}

} // namespace
