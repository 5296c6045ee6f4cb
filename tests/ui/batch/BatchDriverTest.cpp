// The batch driver alone, with the fake tool: for one, two and three at once,
// over entries that convert, fail and take their time, every entry starts
// once and in queue order, ends once with its own mark, no more run at once
// than asked, and the batch ends once.
#include "ui/batch/BatchDriver.h"

#include "profiles/ProfileHost.h"
#include "support/Environment.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringListModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const char kFailReason[] = "The source is not a media file";

// How an entry's tool behaves, as lines of the file beside its source.
const char kGood[] = "FAKE_TOOL_TEXT=progress 50\\n\nFAKE_TOOL_SLEEP_MS=50\n";
const char kFailing[] = "FAKE_TOOL_TEXT=error: The source is not a media file\\n\nFAKE_TOOL_EXIT=2\n";
const char kSlow[] = "FAKE_TOOL_SLEEP_MS=400\n";

// What the window would read: an output folder, default custom values, and
// messages recorded.
class Settings : public ProfileHost {
public:
    explicit Settings(std::string output) : m_output(std::move(output)) {}
    AVC* converter() override { return nullptr; }
    std::string selectedFileName() const override { return {}; }
    std::string selectedDirectory() const override { return {}; }
    std::string outputFolder() const override { return m_output; }
    CustomValues customValues() const override { return {}; }
    void showExclamation(const std::string& text, const std::string&) override { messages.push_back(text); }

    std::vector<std::string> messages;

private:
    std::string m_output;
};

struct Entry {
    const char* name;
    const char* behaviour;
    QueueMark mark;
};

const Entry kQueue[] = {
    {"a.avi", kGood, QueueMark::Converted},  {"b.avi", kFailing, QueueMark::Failed},
    {"c.avi", kSlow, QueueMark::Converted},  {"d.avi", kGood, QueueMark::Converted},
    {"e.avi", kFailing, QueueMark::Failed},  {"f.avi", kSlow, QueueMark::Converted},
    {"g.avi", kGood, QueueMark::Converted},
};

} // namespace

class BatchDriverTest : public ::testing::TestWithParam<int> {
protected:
    BatchDriverTest() : settings(QFile::encodeName(work.path() + "/out").toStdString())
    {
        resetFakeToolEnvironment();
        folder.installFakeTool();
        QDir().mkpath(work.path() + "/out");
        QDir().mkpath(work.path() + "/in");
    }

    TestProgramFolder folder;
    QTemporaryDir work;
    Settings settings;
};

TEST_P(BatchDriverTest, EveryEntryStartsOnceInQueueOrderAndEndsWithItsOwnMark)
{
    const int atOnce = GetParam();
    QStringList names;
    for (const Entry& entry : kQueue) {
        names << entry.name;
        QFile source(work.path() + "/in/" + entry.name);
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("not media");
        QFile steer(source.fileName() + ".fake");
        ASSERT_TRUE(steer.open(QIODevice::WriteOnly));
        steer.write(entry.behaviour);
    }
    QStringListModel queue(names);
    QStringListModel folders(QStringList(names.size(), QDir::toNativeSeparators(work.path() + "/in")));

    BatchDriver driver(queue, folders, settings);
    driver.setProfileName([] { return std::string("AVI (MPEG4-DivX-Compatible)"); });

    QStringList started;
    std::map<QString, std::vector<QueueMark>> ends;
    std::map<QString, QString> reasons;
    int running = 0;
    int mostAtOnce = 0;
    int batchEnds = 0;
    QObject::connect(&driver, &BatchDriver::entryStarting, [&](const QPersistentModelIndex& entry) {
        started << entry.data().toString();
        mostAtOnce = std::max(mostAtOnce, ++running);
    });
    QObject::connect(&driver, &BatchDriver::entryEnded,
                     [&](const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString&) {
                         --running;
                         ends[entry.data().toString()].push_back(mark);
                         reasons[entry.data().toString()] = reason;
                     });
    QObject::connect(&driver, &BatchDriver::batchEnded, [&] { ++batchEnds; });

    driver.start(atOnce);
    // A bound for a hung batch only, far beyond the few seconds it takes.
    QDeadlineTimer deadline(60000);
    while (batchEnds == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    ASSERT_EQ(batchEnds, 1);
    EXPECT_FALSE(driver.running());
    EXPECT_EQ(driver.runningCount(), 0);
    EXPECT_EQ(started, names) << "each entry once, in queue order";
    EXPECT_LE(mostAtOnce, atOnce);
    for (const Entry& entry : kQueue) {
        ASSERT_EQ(ends[entry.name].size(), 1u) << entry.name;
        EXPECT_EQ(ends[entry.name].front(), entry.mark) << entry.name;
        if (entry.mark == QueueMark::Failed) {
            EXPECT_TRUE(reasons[entry.name].contains(kFailReason)) << reasons[entry.name].toStdString();
        }
    }
    EXPECT_TRUE(settings.messages.empty());

    // Nothing ends after the end.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(batchEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(AtOnce, BatchDriverTest, ::testing::Values(1, 2, 3));
