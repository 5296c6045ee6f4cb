// Bad input, one row at a time: the row's entry is converted in a batch between
// two good clips by the real window, the real conversion tool and FFmpeg. Both
// good clips must still convert; a failure must show as "Failed", a stop as
// "Stopped"; no source, old output or other file may be lost or half-written.
#include "MainWindowFixture.h"

#include "ui/main/QueueList.h"
#include "ui/main/modBrowseInfo.h"

#include "ToolHarness.h"
#include "support/ChildProcesses.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Source {
    Missing, // removed after it was queued
    Empty,   // a zero-byte file
    Text,    // a file of plain text
    Clip,    // a good clip
    Fifo     // a named pipe: FFmpeg waits on it until the test writes
};

enum class Output {
    Usual,      // the window's media folder, as for the good clips
    Unwritable, // a folder that takes no new file, chosen for this entry only
    Missing     // a folder that does not exist, chosen for this entry only
};

enum class During {
    Nothing,
    Stop, // Stop while the entry is being converted
    Close // the window closed while the entry is being converted
};

enum class Outcome { Converted, Failed, Stopped };

struct BadInputRow {
    const char* title;
    Source source;
    const char* name; // UTF-8
    Outcome outcome;
    Output output = Output::Usual;
    bool destinationExists = false; // an older file already has the output's name
    During during = During::Nothing;
};

const BadInputRow kBadInputRows[] = {
    {"MissingSource", Source::Missing, "gone.wav", Outcome::Failed},
    {"ZeroByteFile", Source::Empty, "empty.wav", Outcome::Failed},
    {"TextFile", Source::Text, "readme.txt", Outcome::Failed},
    {"UnwritableOutputFolder", Source::Clip, "middle.wav", Outcome::Failed, Output::Unwritable},
    {"MissingOutputFolder", Source::Clip, "middle.wav", Outcome::Failed, Output::Missing},
    {"NameWithBlanks", Source::Clip, " two  blanks .wav", Outcome::Converted},
    {"NameWithDoubleQuotes", Source::Clip, "say \"cheese\\\" twice\".wav", Outcome::Converted},
    {"NameWithLeadingDash", Source::Clip, "-vn.wav", Outcome::Converted},
    {"NameWithNonAsciiLetters", Source::Clip, "Grüße Ωμέγα 音楽.wav", Outcome::Converted},
    {"NameWithNewline", Source::Clip, "first line\nsecond line.wav", Outcome::Converted},
    {"FailureKeepsAnExistingDestination", Source::Text, "damaged.wav", Outcome::Failed, Output::Usual, true},
    {"StopInTheMiddle", Source::Fifo, "stalled.wav", Outcome::Stopped, Output::Usual, false, During::Stop},
    {"CloseInTheMiddle", Source::Fifo, "fed.wav", Outcome::Converted, Output::Usual, false, During::Close},
};

// Failure messages name the row, not its bytes.
void PrintTo(const BadInputRow& row, std::ostream* os)
{
    *os << row.title;
}

const char kProfile[] = "MP3 Sound (MP3)";
const char kExtension[] = ".mp3";
const char kOldOutput[] = "an earlier conversion\0 that must survive\n";

QString statusFor(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Converted:
        return QStringLiteral("Done");
    case Outcome::Failed:
        return QStringLiteral("Failed");
    case Outcome::Stopped:
        return QStringLiteral("Stopped");
    }
    return {};
}

std::string bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Name and content of each regular file in a folder (named pipes are not read).
std::map<std::string, std::string> regularFilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = readWholeFile(entry.path().string());
    }
    return files;
}

// The processes this test started that are still running.
std::vector<pid_t> runningChildren()
{
    std::vector<pid_t> running;
    for (const pid_t pid : conversionProcesses()) {
        if (!hasEnded(pid))
            running.push_back(pid);
    }
    return running;
}

bool isGoodMp3(const std::string& path)
{
    const Probe probed = probe(path);
    return probed.ok && probed.formatName == "mp3" && probed.video.empty() && probed.audio.size() == 1
        && probed.audio[0].codec == "mp3" && probed.duration > 1.5 && probed.duration < 2.5;
}

// The writing end of a named pipe. Open succeeds once FFmpeg is opening the
// pipe for reading; writes give up when the reader has gone or stalls.
class FifoWriter {
public:
    FifoWriter() { m_oldPipeHandler = std::signal(SIGPIPE, SIG_IGN); }
    ~FifoWriter()
    {
        close();
        std::signal(SIGPIPE, m_oldPipeHandler);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    bool open(const std::string& path)
    {
        if (m_fd < 0)
            m_fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return m_fd >= 0;
    }

    bool write(const std::string& data)
    {
        std::size_t done = 0;
        while (done < data.size()) {
            pollfd ready{m_fd, POLLOUT, 0};
            if (::poll(&ready, 1, 30000) <= 0 || (ready.revents & (POLLERR | POLLHUP)))
                return false;
            const ssize_t written = ::write(m_fd, data.data() + done, data.size() - done);
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (written > 0)
                done += static_cast<std::size_t>(written);
        }
        return true;
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    void (*m_oldPipeHandler)(int) = SIG_DFL;
};

// The folder picker answers with whatever folder the test holds at the time.
class FolderPickerAnswer {
public:
    FolderPickerAnswer()
    {
        setFolderPicker([this](QWidget*, const QString&) { return answer; });
    }
    ~FolderPickerAnswer() { setFolderPicker(nullptr); }
    FolderPickerAnswer(const FolderPickerAnswer&) = delete;
    FolderPickerAnswer& operator=(const FolderPickerAnswer&) = delete;

    QString answer;
};

} // namespace

class BadInputTest : public MainWindowTest, public ::testing::WithParamInterface<BadInputRow> {
protected:
    void SetUp() override
    {
        if (ffmpegPath().empty() || ffprobePath().empty())
            GTEST_SKIP() << "ffmpeg is not installed";
        folder.installTool(REAL_TOOL_PATH);
        QDir().mkpath(inputFolder());
        m_clip = readWholeFile(clipPath(Clip::AudioOnly));
        ASSERT_FALSE(m_clip.empty());
        writeWholeFile(input("first.wav"), m_clip);
        writeWholeFile(input("last.wav"), m_clip);
    }

    void TearDown() override
    {
        // Writable again, so the program folder can be removed.
        ::chmod(lockedFolder().c_str(), 0755);
    }

    std::string lockedFolder() const { return folder.file("locked"); }

    std::string input(const std::string& name) const { return bytes(inputFolder()) + "/" + name; }

    void makeSource(const BadInputRow& row) const
    {
        const std::string path = input(row.name);
        switch (row.source) {
        case Source::Missing: // queued, then removed before its turn
        case Source::Clip:
            writeWholeFile(path, m_clip);
            break;
        case Source::Empty:
            writeWholeFile(path, {});
            break;
        case Source::Text:
            writeWholeFile(path, "Shopping list\n- milk\n- bread\nThis is no recording.\n");
            break;
        case Source::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        }
    }

    std::string m_clip;
};

TEST_P(BadInputTest, ConvertsBetweenTwoGoodFilesWithoutLosingAnything)
{
    const BadInputRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeSource(row));
    auto w = openWindow();
    w->Combo1->setCurrentText(kProfile);
    ASSERT_EQ(w->Combo1->currentText(), kProfile);

    const std::string media = bytes(w->txtOutput->text());
    const std::string middleOutput = media + row.name + kExtension;
    if (row.destinationExists)
        writeWholeFile(middleOutput, std::string(kOldOutput, sizeof kOldOutput));

    // The output folder for the middle entry alone: picked through the window's
    // folder picker as the batch moves on to that entry, and back to the media
    // folder as it moves on to the last one.
    std::string badFolder;
    if (row.output == Output::Unwritable) {
        badFolder = unwritableFolder(lockedFolder());
        if (badFolder.empty())
            GTEST_SKIP() << "no folder here refuses new files";
    } else if (row.output == Output::Missing) {
        badFolder = folder.file("not there");
    }
    const std::vector<std::string> badFolderBefore = entriesOf(badFolder);

    // The status each entry left, read as the batch moves on from it.
    std::array<QString, 3> statusLeft;
    FolderPickerAnswer picker;
    QObject::connect(w->lstFilename->selectionModel(), &QItemSelectionModel::currentChanged, w.get(),
                     [&](const QModelIndex& current) {
                         const int position = current.row();
                         if (position < 1 || position > 2)
                             return;
                         statusLeft[position - 1] = w->Label9->text();
                         if (badFolder.empty())
                             return;
                         picker.answer = QFile::decodeName(QByteArray::fromStdString(position == 1 ? badFolder : media));
                         w->imgBrowse_Click();
                     });

    const QString name = QString::fromUtf8(row.name);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(inputPath("first.wav")), QUrl::fromLocalFile(inputPath(name)),
                     QUrl::fromLocalFile(inputPath("last.wav"))});
    dropOnQueue(*w, dropped);
    ASSERT_EQ(w->lstFilename->count(), 3);
    ASSERT_EQ(w->lstFilename->item(1)->text(), name);
    if (row.source == Source::Missing) {
        ASSERT_EQ(std::remove(input(row.name).c_str()), 0);
    }
    const std::map<std::string, std::string> sourcesBefore = regularFilesIn(bytes(inputFolder()));

    w->imgConvert_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(statusLeft[0], "Done");

    std::set<std::string> expectedOutputs = {std::string("first.wav") + kExtension,
                                             std::string("last.wav") + kExtension};
    bool middleConverted = row.outcome == Outcome::Converted;
    if (middleConverted || row.destinationExists)
        expectedOutputs.insert(std::string(row.name) + kExtension);

    // Half a clip through the pipe: FFmpeg is converting when the test acts.
    FifoWriter fifo;
    if (row.source == Source::Fifo) {
        ASSERT_TRUE(waitFor([&] { return fifo.open(input(row.name)); }));
        ASSERT_TRUE(fifo.write(m_clip.substr(0, m_clip.size() / 2)));
        ASSERT_GT(entriesOf(media).size(), 1u) << "the tool has no file under way";
    }

    if (row.during == During::Close) {
        const std::vector<pid_t> tool = runningChildren();
        ASSERT_EQ(tool.size(), 1u);
        w->close();
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(store()->value("Op1").toString(), kProfile);
        w.reset();

        // The tool left running finishes once the rest arrives; a tool that
        // ended with the window must have left nothing behind.
        fifo.write(m_clip.substr(m_clip.size() / 2));
        fifo.close();
        ASSERT_TRUE(waitUntilEnded(tool[0]));
        if (std::filesystem::exists(middleOutput)) {
            EXPECT_EQ(decodeErrors(middleOutput), "");
        } else {
            middleConverted = false;
            expectedOutputs.erase(std::string(row.name) + kExtension);
        }

        // The next start finds the saved profile and converts the last clip.
        w = openWindow();
        EXPECT_EQ(w->Combo1->currentText(), kProfile);
        queue(*w, {"last.wav"});
        w->imgConvert_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    } else {
        if (row.during == During::Stop)
            w->imgStop_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
        EXPECT_EQ(statusLeft[1], statusFor(row.outcome));
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
        EXPECT_EQ(w->selectedPosition(), 2);
    }
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(idleLook(*w));
    ASSERT_TRUE(waitUntilChildrenEnded());

    EXPECT_TRUE(isGoodMp3(media + "first.wav" + kExtension));
    EXPECT_TRUE(isGoodMp3(media + "last.wav" + kExtension));
    if (middleConverted) {
        EXPECT_TRUE(isGoodMp3(middleOutput));
    }
    if (row.destinationExists) {
        EXPECT_EQ(readWholeFile(middleOutput), std::string(kOldOutput, sizeof kOldOutput));
    }
    // Nothing partial, no temporary file, nothing under another name.
    EXPECT_EQ(entriesOf(media), std::vector<std::string>(expectedOutputs.begin(), expectedOutputs.end()));
    EXPECT_EQ(regularFilesIn(bytes(inputFolder())), sourcesBefore);
    if (!badFolder.empty()) {
        EXPECT_EQ(entriesOf(badFolder), badFolderBefore);
        if (row.output == Output::Missing) {
            EXPECT_FALSE(std::filesystem::exists(badFolder));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTest, ::testing::ValuesIn(kBadInputRows),
                         [](const ::testing::TestParamInfo<BadInputRow>& info) {
                             return std::string(info.param.title);
                         });
