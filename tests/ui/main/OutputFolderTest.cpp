// Convert with an output folder that cannot take the converted files: one
// message that names the folder and how to choose another, and nothing starts.
#include "MainWindowFixture.h"

#include "ToolHarness.h"

#include <QLineEdit>

namespace {

// Tries Convert with output folders that are missing, are really a plain file, or refuse new
// files, through the toolbar picture and the small Convert button. Each row builds its bad path
// inside the fixture's temporary folder, notes the window's state, clicks once and then checks
// both the recorded message and that the state is unchanged. Two further tests cover an empty
// queue and a second Convert after the folder is put right.
enum class Folder { Missing, File, Unwritable };
enum class Button { Toolbar, ConvertFiles };

struct Row {
    const char* title;
    Folder folder;
    Button button;
};

const Row kRows[] = {
    {"MissingByToolbar", Folder::Missing, Button::Toolbar},
    {"MissingByConvertFiles", Folder::Missing, Button::ConvertFiles},
    {"FileByToolbar", Folder::File, Button::Toolbar},
    {"UnwritableByToolbar", Folder::Unwritable, Button::Toolbar},
    {"UnwritableByConvertFiles", Folder::Unwritable, Button::ConvertFiles},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// without it a failing row is printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.title;
}

} // namespace

class OutputFolderTest : public MainWindowTest, public ::testing::WithParamInterface<Row> {
protected:
    // Runs after a failed or skipped test too, and before the fixture's folder member is
    // destroyed. In rows that made no such folder, chmod just fails and its result is ignored.
    void TearDown() override { ::chmod(folder.file("locked").c_str(), 0755); }
};

TEST_P(OutputFolderTest, OneMessageAndNothingStarts)
{
    const Row& row = GetParam();
    std::string bad;
    switch (row.folder) {
    case Folder::Missing:
        bad = folder.file("no such folder");
        break;
    case Folder::File:
        folder.writeFile("a file", "not a folder");
        bad = folder.file("a file");
        break;
    case Folder::Unwritable:
        bad = unwritableFolder(folder.file("locked"));
        if (bad.empty())
            GTEST_SKIP() << "no folder here refuses new files";
        break;
    }
    const QString badFolder = QFile::decodeName(QByteArray::fromStdString(bad)) + "/";
    const std::vector<std::string> before = entriesOf(bad);

    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    // The second entry is current, so a jump to the first one would show in selectedPosition()
    // below.
    w->lstFilename->setCurrentRow(1);
    w->txtOutput->setText(badFolder);
    const QString dateBefore = w->lblDate->text();

    if (row.button == Button::Toolbar)
        w->imgConvert_Click();
    else
        w->imgConvertSmall_Click();

    ASSERT_EQ(prompts.size(), 1u);
    const PromptCall& message = prompts[0];
    EXPECT_TRUE(message.text.contains(badFolder)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains("Select Folder...")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains("Tools > Select Folder...")) << message.text.toStdString();
    EXPECT_EQ(message.caption, "Norvale Video Converter");
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Nothing started and nothing moved.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(recordFile()))) << "the tool ran";
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->selectedPosition(), 1);
    EXPECT_EQ(w->Label9->text(), "--.--");
    EXPECT_EQ(w->lblDate->text(), dateBefore);
    EXPECT_EQ(markAt(*w, 0), QueueMark::None);
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);
    EXPECT_TRUE(w->lblFileCount->isHidden());
    EXPECT_TRUE(w->lblSummary->isHidden());
    EXPECT_EQ(entriesOf(bad), before) << "the probe left a file";
    EXPECT_EQ(w->txtOutput->text(), badFolder);
}

// The titles become the last part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, OutputFolderTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.title); });

using OutputFolderMessageTest = MainWindowTest;

// Both the queue and the folder are wrong here; a count of exactly one shows that the folder adds
// no message of its own.
TEST_F(OutputFolderMessageTest, AnEmptyQueueStillGetsOnlyItsOwnMessage)
{
    auto w = openWindow();
    w->txtOutput->setText(QString::fromStdString(folder.file("no such folder")));
    w->imgConvertSmall_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "No files have been added");
}

TEST_F(OutputFolderMessageTest, AFolderChosenAgainConverts)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    const QString media = w->txtOutput->text();
    w->txtOutput->setText(QString::fromStdString(folder.file("no such folder")));
    w->imgConvert_Click();
    ASSERT_EQ(prompts.size(), 1u);

    w->txtOutput->setText(media);
    w->imgConvert_Click();
    // Prompts pile up over the whole test, so a count still at one means the second Convert asked
    // nothing.
    EXPECT_EQ(prompts.size(), 1u);
    ASSERT_TRUE(waitForToolWith("a.avi"));
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Done");
}
