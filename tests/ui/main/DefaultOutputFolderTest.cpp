// The output folder a window starts with when no Media folder can be made
// beside the program (an installed copy): Reelshift in the user's Videos
// folder, made on the first Convert, never before.
#include "MainWindowFixture.h"

#include "ToolHarness.h"

#include "outputfolder/InstalledProgram.h"
#include "platform/ProgramFolder.h"

#include <QLineEdit>

namespace {

// Installed: the program folder could take a Media folder (as root's can),
// but the file an install puts beside the program says it must not.
enum class Refusal { MediaIsAFile, ProgramFolderLocked, Installed };

struct RefusalRow {
    const char* title;
    Refusal refusal;
};

const RefusalRow kRefusalRows[] = {
    {"MediaIsAFile", Refusal::MediaIsAFile},
    {"ProgramFolderLocked", Refusal::ProgramFolderLocked},
    {"Installed", Refusal::Installed},
};

void PrintTo(const RefusalRow& row, std::ostream* os)
{
    *os << row.title;
}

} // namespace

// A home of its own, so the Videos folder is the test's.
class DefaultOutputFolderTest : public MainWindowTest {
protected:
    DefaultOutputFolderTest() : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    ~DefaultOutputFolderTest() override
    {
        qputenv("HOME", m_oldHome);
        platform::setProgramFolder(folder.path());
        ::chmod(folder.file("locked").c_str(), 0755);
    }

    QString videosFolder() const { return home.path() + "/Videos/Reelshift/"; }

    QTemporaryDir home;

private:
    QByteArray m_oldHome;
};

class DefaultOutputFolderRowTest : public DefaultOutputFolderTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(DefaultOutputFolderRowTest, TheVideosFolderIsChosenAndNotYetMade)
{
    if (GetParam().refusal == Refusal::MediaIsAFile) {
        folder.writeFile("Media", "not a folder");
    } else if (GetParam().refusal == Refusal::Installed) {
        folder.writeFile(installedMarkName().toStdString(), "installed\n");
    } else {
        const std::string locked = unwritableFolder(folder.file("locked"));
        if (locked.empty())
            GTEST_SKIP() << "no folder here refuses new files";
        platform::setProgramFolder(locked);
    }
    auto w = openWindow();
    EXPECT_EQ(w->txtOutput->text(), videosFolder());
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Videos")) << "made before it was needed";
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.file("Media"))) && GetParam().refusal == Refusal::Installed)
        << "made in the installed program's folder";
    EXPECT_TRUE(prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DefaultOutputFolderRowTest, ::testing::ValuesIn(kRefusalRows),
                         [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.title); });

TEST_F(DefaultOutputFolderTest, ConvertMakesTheVideosFolderAndConvertsIntoIt)
{
    folder.writeFile("Media", "not a folder");
    auto w = openWindow();
    queue(*w, {"a.avi"});
    w->imgConvert_Click();
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(QFileInfo(videosFolder()).isDir());
    ASSERT_TRUE(waitForToolWith("a.avi"));
    EXPECT_EQ(QDir::cleanPath(toolArguments().last()), videosFolder() + "a.avi.avi");
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Done");
}

TEST_F(DefaultOutputFolderTest, AFolderTheUserChoseIsNeverMade)
{
    folder.writeFile("Media", "not a folder");
    auto w = openWindow();
    queue(*w, {"a.avi"});
    const QString chosen = home.path() + "/chosen/";
    w->txtOutput->setText(chosen);
    w->imgConvert_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].text.contains("does not exist")) << prompts[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(videosFolder()));
}

// Chosen by hand (a cancelled picker puts the program folder in), the
// installed program's folder still takes nothing: not even the probe that
// asks whether it could.
TEST_F(DefaultOutputFolderTest, TheInstalledProgramsOwnFolderIsNeverWrittenTo)
{
    folder.writeFile(installedMarkName().toStdString(), "installed\n");
    const QString program = QString::fromStdString(folder.path());
    const QStringList before = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto w = openWindow();
    queue(*w, {"a.avi"});
    for (const QString& chosen : {program, program + "/sub"}) {
        QDir().mkpath(chosen);
        w->txtOutput->setText(chosen);
        prompts.clear();
        w->imgConvert_Click();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].text.contains("installed program's own folder")) << prompts[0].text.toStdString();
        EXPECT_FALSE(w->batchRunning());
    }
    QDir(program).rmdir("sub");
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}
