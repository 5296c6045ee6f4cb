// The batch driver alone, with the fake tool: for one, two and three at once
// on its own slots, and one at a time on a lent converter that follows the
// selection, over entries that convert, fail and take their time: every
// entry starts once and in queue order, ends once with its own mark, no more
// run at once than asked, and the batch ends once.
#include "batch/BatchDriver.h"

#include "engine/AVC.h"
#include "profiles/ProfileConverter.h"
#include "profiles/ProfileHost.h"
#include "support/Environment.h"
#include "support/FakeToolRuns.h"
#include "support/TestProgramFolder.h"
#include "batch/QtPollTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using fakeToolRuns::kFailing;
using fakeToolRuns::kFailReason;
using fakeToolRuns::kGood;
using fakeToolRuns::kSlow;

const char kProfile[] = "AVI (MPEG4-DivX-Compatible)";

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

// What the window would read: an output folder, default custom values, and
// messages recorded. With a converter lent, it is also that converter's host
// for the selected entry.
class Settings : public ProfileHost {
public:
    explicit Settings(std::string output) : m_output(std::move(output)) {}
    AVC* converter() override { return lent; }
    std::string selectedFileName() const override { return selectedName; }
    std::string selectedDirectory() const override { return selectedFolder; }
    std::string outputFolder() const override { return m_output; }
    CustomValues customValues() const override { return {}; }
    void showExclamation(const std::string& text, const std::string&) override { messages.push_back(text); }

    std::vector<std::string> messages;
    AVC* lent = nullptr;
    std::string selectedName;
    std::string selectedFolder;

private:
    std::string m_output;
};

// What a batch did, as the driver said it.
struct BatchWatch {
    QStringList started;
    std::map<QString, std::vector<QueueMark>> ends;
    std::map<QString, QString> reasons;
    int running = 0;
    int mostAtOnce = 0;
    int batchEnds = 0;

    void watch(BatchDriver& driver)
    {
        QObject::connect(&driver, &BatchDriver::entryStarting, [this](const QPersistentModelIndex& entry) {
            started << entry.data().toString();
            mostAtOnce = std::max(mostAtOnce, ++running);
        });
        auto ended = [this](const QPersistentModelIndex& entry, QueueMark mark, const QString& reason) {
            --running;
            ends[entry.data().toString()].push_back(mark);
            reasons[entry.data().toString()] = reason;
        };
        QObject::connect(&driver, &BatchDriver::entryEnded,
                         [ended](const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                                 const QString&) { ended(entry, mark, reason); });
        QObject::connect(&driver, &BatchDriver::errorRaised,
                         [ended](const QPersistentModelIndex& entry, const QString& message) {
                             ended(entry, QueueMark::Failed, message);
                         });
        QObject::connect(&driver, &BatchDriver::batchEnded, [this] { ++batchEnds; });
    }

    bool waitForEnd() const
    {
        // A bound for a hung batch only, far beyond the few seconds it takes.
        QDeadlineTimer deadline(60000);
        while (batchEnds == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return batchEnds > 0;
    }
};

} // namespace

class BatchDriverTest : public ::testing::Test {
protected:
    BatchDriverTest() : settings(QFile::encodeName(work.path() + "/out").toStdString())
    {
        resetFakeToolEnvironment();
        folder.installFakeTool();
        QDir().mkpath(work.path() + "/out");
        QDir().mkpath(inFolder());
        QStringList entries;
        for (const Entry& entry : kQueue) {
            entries << entry.name;
            writeFile(inFolder() + "/" + entry.name, "not media");
            writeFile(inFolder() + "/" + entry.name + ".fake", entry.behaviour);
        }
        names.setStringList(entries);
        folders.setStringList(QStringList(entries.size(), QDir::toNativeSeparators(inFolder())));
    }

    QString inFolder() const { return work.path() + "/in"; }

    static void writeFile(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The batch ended once, each entry started once in queue order and ended
    // once with its own mark.
    void expectEveryEntryOnceInOrder(const BatchWatch& watch, const BatchDriver& driver) const
    {
        EXPECT_EQ(watch.batchEnds, 1);
        EXPECT_FALSE(driver.running());
        EXPECT_EQ(watch.started, names.stringList()) << "each entry once, in queue order";
        for (const Entry& entry : kQueue) {
            const auto ends = watch.ends.find(entry.name);
            ASSERT_TRUE(ends != watch.ends.end()) << entry.name;
            ASSERT_EQ(ends->second.size(), 1u) << entry.name;
            EXPECT_EQ(ends->second.front(), entry.mark) << entry.name;
            if (entry.mark == QueueMark::Failed) {
                EXPECT_TRUE(watch.reasons.at(entry.name).contains(kFailReason));
            }
        }
        EXPECT_TRUE(settings.messages.empty());
    }

    TestProgramFolder folder;
    QTemporaryDir work;
    Settings settings;
    QStringListModel names;
    QStringListModel folders;
};

class BatchDriverAtOnceTest : public BatchDriverTest, public ::testing::WithParamInterface<int> {};

TEST_P(BatchDriverAtOnceTest, EveryEntryStartsOnceInQueueOrderAndEndsWithItsOwnMark)
{
    const int atOnce = GetParam();
    BatchDriver driver(names, folders, settings);
    driver.setProfileName([] { return std::string(kProfile); });
    BatchWatch watch;
    watch.watch(driver);

    driver.start(atOnce);
    ASSERT_TRUE(watch.waitForEnd());
    expectEveryEntryOnceInOrder(watch, driver);
    EXPECT_EQ(driver.runningCount(), 0);
    EXPECT_LE(watch.mostAtOnce, atOnce);

    // Nothing ends after the end.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(watch.batchEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(AtOnce, BatchDriverAtOnceTest, ::testing::Values(1, 2, 3));

// Stopping the whole batch (a command line's Ctrl+C): the running entries end
// as stopped and no other starts, where Stop alone lets the batch go on.
TEST_F(BatchDriverTest, StopBatchStopsTheRunningAndStartsNoMore)
{
    for (const Entry& entry : kQueue)
        writeFile(inFolder() + "/" + entry.name + ".fake", fakeToolRuns::kStalled);
    BatchDriver driver(names, folders, settings);
    driver.setProfileName([] { return std::string(kProfile); });
    BatchWatch watch;
    watch.watch(driver);

    driver.start(2);
    ASSERT_EQ(watch.started.size(), 2);
    driver.stopBatch();
    EXPECT_EQ(driver.entriesWaiting(), 0);
    ASSERT_TRUE(watch.waitForEnd());
    EXPECT_EQ(watch.started, (QStringList{"a.avi", "b.avi"}));
    for (const char* name : {"a.avi", "b.avi"})
        EXPECT_EQ(watch.ends[name], std::vector<QueueMark>{QueueMark::Stopped}) << name;
    EXPECT_EQ(watch.batchEnds, 1);
}

TEST_F(BatchDriverTest, OneAtATimeOnALentConverterTheSelectionFollowsTheBatch)
{
    // The window's part, without a window: a converter on its own timer, the
    // profile table reading the selected entry, the converter's events handed
    // on to the driver.
    QTimer timer;
    QtPollTimer pollTimer(timer);
    AVC converter(pollTimer);
    settings.lent = &converter;
    ProfileConverter profiles(settings);
    int selected = -1;

    BatchDriver driver(names, folders, settings);
    auto select = [&](int row) {
        selected = row;
        settings.selectedName = names.index(row, 0).data().toString().toStdString();
        settings.selectedFolder = folders.index(row, 0).data().toString().toStdString();
    };
    BatchDriver::WindowLane lane;
    lane.running = [&] { return timer.isActive(); };
    lane.selectedRow = [&] { return selected; };
    lane.select = select;
    lane.moveOn = select;
    lane.convertSelected = [&] { profiles.ConvertWithProfile(kProfile); };
    driver.setWindowLane(std::move(lane));
    converter.OnComplete([&] {
        driver.windowRunEnded(BatchDriver::markOfResult(converter.LastRunResult()),
                              QString::fromStdString(converter.FailureReason()));
    });
    converter.OnErrorEvent([&](const std::string& message) { driver.windowErrorEvent(QString::fromStdString(message)); });

    BatchWatch watch;
    watch.watch(driver);
    bool selectionFollowed = true;
    QObject::connect(&driver, &BatchDriver::entryStarting, [&](const QPersistentModelIndex& entry) {
        selectionFollowed = selectionFollowed && entry.row() == selected;
    });

    driver.startSelected(true);
    ASSERT_TRUE(watch.waitForEnd());
    expectEveryEntryOnceInOrder(watch, driver);
    EXPECT_EQ(watch.mostAtOnce, 1);
    EXPECT_TRUE(selectionFollowed);
    EXPECT_EQ(selected, names.rowCount() - 1);
}
