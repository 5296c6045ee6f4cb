/*
 * Gives a test its own temporary folder and sets it as the platform layer's program folder. The
 * constructor makes the folder and registers it, the install and write methods fill it, and the
 * destructor resets the setting to an empty string before deleting. The setting lives outside the
 * object, so a second object alive at the same time would replace the first one's folder.
 */
#include "TestProgramFolder.h"

#include "platform/FileQueries.h"
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <cstdlib>
#include <random>

namespace fs = std::filesystem;

#ifdef _WIN32
TestProgramFolder::TestProgramFolder()
{
    // An eight-letter name is its own short form.
    std::random_device random;
    // create_directory returns false for a name already taken, and the loop then draws another.
    // "rs" and a number from 100000 to 999999 make the eight characters.
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("rs" + std::to_string(100000 + random() % 900000));
        if (fs::create_directory(candidate))
            m_path = platform::shortPath(candidate.u8string());
    }
    if (m_path.empty())
        throw std::runtime_error("no temporary folder");
    platform::setProgramFolder(m_path);
}
#else
TestProgramFolder::TestProgramFolder()
{
    std::string pattern = (fs::temp_directory_path() / "reelshift-prog-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    platform::setProgramFolder(m_path);
}
#endif

TestProgramFolder::~TestProgramFolder()
{
    platform::setProgramFolder(std::string());
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    fs::remove_all(m_path, ec);
}

void TestProgramFolder::installFakeTool() const
{
    installTool(fakeToolPath());
}

void TestProgramFolder::installTool(const std::string& program) const
{
    fs::copy_file(program, file("avcodec.dll"), fs::copy_options::overwrite_existing);
    fs::permissions(file("avcodec.dll"), fs::perms::owner_all, fs::perm_options::add);
}

void TestProgramFolder::writeFile(const std::string& name, const std::string& content) const
{
    // The temporary stream closes at the end of this statement, so the content is written before
    // the mode is set.
    std::ofstream(file(name), std::ios::binary) << content;
    fs::permissions(file(name), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                    | fs::perms::others_read);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string fakeToolPath()
{
    return FAKE_TOOL_PATH;
}

void resetFakeToolEnvironment()
{
    for (const char* name : {"FAKE_TOOL_RECORD", "FAKE_TOOL_BYTES", "FAKE_TOOL_SLEEP_MS", "FAKE_TOOL_EXIT",
                             "FAKE_TOOL_CHILD_PID", "FAKE_TOOL_IGNORE_TERM", "FAKE_TOOL_TEXT",
                             "FAKE_TOOL_LOG", "FAKE_TOOL_CHILD_QUIET", "FAKE_TOOL_TERM_FILE",
                             "FAKE_TOOL_TERM_CLEANUP_MS", "FAKE_TOOL_SIGNAL"})
        ::unsetenv(name);
}
