#include "engine/CommandLine.h"
#include "platform/CommandLineSplit.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineSplit, WindowsRules)
{
    const struct {
        const char* line;
        Args expected;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"a   b", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"a\\\"b", {"a\"b"}},          // \" is a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},  // 2 backslashes + quote: one backslash, the quote groups
        {"a\\\\\\\"b", {"a\\\"b"}},    // 3 backslashes + quote: one backslash and a literal quote
        {"a\\b\\\\c", {"a\\b\\\\c"}},  // backslashes elsewhere are literal
        {"\"a\"\"b\"", {"a\"b"}},       // "" inside a quoted group
        {"-b   \"/d\"", {"-b", "/d"}},  // a one-blank value splits into nothing
        {"\"open", {"open"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitCommandLine(c.line), c.expected) << c.line;
}

TEST(CommandLineSplit, ProgramNameHasNoEscapes)
{
    const struct {
        const char* line;
        Args expected;
    } cases[] = {
        {"", {}},
        {"C:\\t.exe -i \"a b\"", {"C:\\t.exe", "-i", "a b"}},
        {"\"C:\\my dir\\\" x", {"C:\\my dir\\", "x"}}, // the backslash before the quote stays
        {"\"C:\\a b\"x y", {"C:\\a b", "x", "y"}},
        {"C:\\a\\\"b c", {"C:\\a\\\"b", "c"}},    // a quote inside an unquoted name is kept
        {"\"open", {"open"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitProgramCommandLine(c.line), c.expected) << c.line;
}

TEST(CommandLineSplit, QuotedPathsComeBackWhole)
{
    const char* paths[] = {
        "/plain/clip.avi", "/with blank/clip.avi", "/q\"uote.avi", "/end\\", "/end\\\\", "/x\\\"y",
        "/x\\\\\"y z\\", "/\" -f mp3 \"", "/tab\tname", "",
    };
    for (const char* p : paths) {
        const Args args = platform::splitCommandLine("/t -i " + QuotePath(p) + " -y " + QuotePath("/o"));
        ASSERT_EQ(args.size(), 5u) << p;
        EXPECT_EQ(args[2], p);
        EXPECT_EQ(args[3], "-y");
        EXPECT_EQ(args[4], "/o");
    }
}

} // namespace
