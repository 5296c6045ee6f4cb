// A program killed (SIGKILL) in the middle of a batch through the real tool
// and FFmpeg, and the next start: Yes puts back the queue the kill left, No
// discards it for good.
#include "KeptQueueFixture.h"

#include "ToolHarness.h"
#include "support/ChildProcesses.h"

#include <QListWidget>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The third entry is a named pipe: FFmpeg waits on it until it is written to,
// so the batch is certainly still running when the program is killed.
const char* const kNames[] = {"one.wav", "two with blanks.wav", "stalled \"pipe\".wav", "Grüße\nvier.wav"};
constexpr int kStalledAt = 2;

bool waitLong(const std::function<bool()>& done)
{
    // Real conversions on a loaded machine, or under a sanitizer.
    for (int i = 0; i < 2; ++i) {
        if (eventually(done))
            return true;
    }
    return false;
}

// True while the program is running and has been given this argument.
bool runningWith(const std::string& program, const std::string& argument)
{
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string args = readWholeFile(it->path().string() + "/cmdline");
        if (args.compare(0, program.size() + 1, program + '\0') == 0
            && args.find('\0' + argument + '\0') != std::string::npos)
            return true;
    }
    return false;
}

std::set<pid_t> children()
{
    const std::vector<pid_t> list = childProcesses();
    return {list.begin(), list.end()};
}

} // namespace

class KilledBatchTest : public KeptQueueFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite() { s_base.reset(); }

    static std::string inputFile(int i) { return s_base->file("in") + "/" + kNames[i]; }

    static inline std::unique_ptr<TempFolder> s_base;
    static inline std::string s_problem; // why the kill could not be staged
    static inline QByteArray s_keptBytes; // the kept queue the kill left
    static inline QueueFile::Contents s_kept;
};

void KilledBatchTest::SetUpTestSuite()
{
    s_base = std::make_unique<TempFolder>();
    const std::string program = s_base->file("program");
    const std::string settings = s_base->file("settings");
    fs::create_directories(program);
    fs::create_directories(s_base->file("in"));
    fs::copy_file(toolPath(), program + "/avcodec.dll");
    std::vector<std::string> argv = {MID_BATCH_PROGRAM, program, settings, "MP3 Sound (MP3)"};
    for (int i = 0; i < int(std::size(kNames)); ++i) {
        if (i == kStalledAt)
            ::mkfifo(inputFile(i).c_str(), 0600);
        else
            fs::copy_file(clipPath(Clip::AudioOnly), inputFile(i));
        argv.push_back(inputFile(i));
    }

    // Orphans of the killed program (its tool, FFmpeg) come to this process,
    // to be collected here.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const std::set<pid_t> before = children();
    StartedProcess victim = startProgram(argv);

    const QString keptPath = QString::fromStdString(settings + "/Reelshift/Reelshift.queue");
    const bool midBatch = waitLong([&] {
        const KeptEntries entries = QueueFile::read(keptPath).entries;
        return runningWith(program + "/avcodec.dll", inputFile(kStalledAt))
               && entries.size() == int(std::size(kNames)) && entries[kStalledAt].mark == QueueMark::Running;
    });
    ::kill(victim.pid, SIGKILL);
    const ProcessResult ended = finishProgram(victim);
    if (!midBatch)
        s_problem = "the batch did not reach its third entry; the program wrote:\n" + ended.output;
    if (!fs::exists(program + "/Media/" + kNames[1] + ".mp3"))
        s_problem += "\nthe second entry was not converted";

    // The tool left on the named pipe gets an empty input and ends.
    const auto orphans = [&] {
        std::set<pid_t> left;
        for (pid_t pid : children()) {
            if (!before.count(pid) && ::waitpid(pid, nullptr, WNOHANG) == 0)
                left.insert(pid);
        }
        return left;
    };
    const bool orphansEnded = waitLong([&] {
        const int fd = ::open(inputFile(kStalledAt).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return orphans().empty();
    });
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    if (!orphansEnded)
        s_problem += "\nthe killed program's tool did not end";

    QFile file(keptPath);
    if (file.open(QIODevice::ReadOnly))
        s_keptBytes = file.readAll();
    s_kept = QueueFile::decode(s_keptBytes);
}

TEST_F(KilledBatchTest, KillLeavesTheWholeQueueKept)
{
    ASSERT_EQ(s_problem, "");
    ASSERT_EQ(s_kept.state, QueueFile::State::Readable);
    ASSERT_EQ(s_kept.entries.size(), int(std::size(kNames)));
    const QString folder = QFile::decodeName(s_base->file("in").c_str());
    for (int i = 0; i < int(std::size(kNames)); ++i) {
        EXPECT_EQ(s_kept.entries[i].name, QString::fromUtf8(kNames[i])) << i;
        EXPECT_EQ(s_kept.entries[i].folder, folder) << i;
    }
    // The entries before the one that never ended were converted; the one
    // after it never ran.
    for (int i = 0; i < kStalledAt; ++i)
        EXPECT_EQ(s_kept.entries[i].mark, QueueMark::Converted) << i;
    EXPECT_EQ(s_kept.entries[kStalledAt].mark, QueueMark::Running);
    EXPECT_EQ(s_kept.entries[kStalledAt + 1].mark, QueueMark::None);
}

TEST_F(KilledBatchTest, YesPutsBackTheSameEntriesInOrderWithTheirMarks)
{
    ASSERT_EQ(s_problem, "");
    writeKeptBytes(s_keptBytes);
    auto w = startWindow(QMessageBox::Yes);

    const auto left = std::count_if(s_kept.entries.begin(), s_kept.entries.end(),
                                    [](const KeptEntry& e) { return e.notConverted(); });
    ASSERT_GE(left, 2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, QString("%1 files were left in the queue last time. Put them back?").arg(left));
    // The entry that was running comes back as not converted.
    KeptEntries restored = s_kept.entries;
    restored[kStalledAt].mark = QueueMark::None;
    EXPECT_EQ(queueOf(*w), restored);
    EXPECT_EQ(w->selectedPosition(), -1);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(idleLook(*w));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(recordFile()))); // nothing started
}

TEST_F(KilledBatchTest, NoEmptiesTheQueueAndTheNextStartAsksNothing)
{
    ASSERT_EQ(s_problem, "");
    writeKeptBytes(s_keptBytes);
    {
        auto w = startWindow(QMessageBox::No);
        EXPECT_EQ(prompts.size(), 1u);
        EXPECT_EQ(w->lstFilename->count(), 0);
        w->close();
    }
    prompts.clear();
    auto w = startWindow(QMessageBox::Yes);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(w->lstFilename->count(), 0);
}
