// The queue kept between runs, through the window: kept as it changes, offered
// once on the next start, put back or discarded, an unreadable file set aside.
#include "KeptQueueFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QSignalSpy>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using KeptQueueTest = KeptQueueFixture;

// Each step changes the window's queue and then reads the file back through `kept()`, so the test
// follows the whole path from list item to disk: adding, removing, marking and clearing.
TEST_F(KeptQueueTest, NothingKeptStartsAsBeforeAndChangesAreKept)
{
    auto w = startWindow(QMessageBox::Yes);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(w->lstFilename->count(), 0);
    EXPECT_FALSE(QFile::exists(keptPath()));

    w->AddQueueEntry("/one", "a.avi");
    w->AddQueueEntry("/two", "b.avi");
    w->AddQueueEntry("/three", "c.avi");
    const KeptEntries three{entry("a.avi", "/one"), entry("b.avi", "/two"), entry("c.avi", "/three")};
    // The keeper writes some time after a change, so the file is read again until it matches. A
    // single read here could still see no file or fewer entries.
    EXPECT_TRUE(waitFor([&] { return kept().entries == three; }));

    w->lstFilename->setCurrentRow(1);
    // Removing row 1 takes out b.avi and moves c.avi up to row 1, which is the row marked below.
    w->imgRemove_Click();
    EXPECT_TRUE(waitFor([&] { return kept().entries == KeptEntries{three[0], three[2]}; }));

    // A mark and its reason, set on the entry's item, are kept with it.
    w->lstFilename->item(1)->setData(QueueMarkRole, int(QueueMark::Failed));
    // Mark and reason are two separate changes to the item. The wait passes only once the file
    // holds both.
    w->lstFilename->item(1)->setData(QueueReasonRole, QStringLiteral("no such file"));
    const KeptEntry failed{"c.avi", "/three", QueueMark::Failed, "no such file"};
    EXPECT_TRUE(waitFor([&] { return kept().entries == KeptEntries{three[0], failed}; }));

    w->mmuClearAllFiles->trigger();
    // An emptied queue is kept as no file at all, not as a file with zero entries.
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(keptPath()); }));
}

TEST_F(KeptQueueTest, KeptBesideTheSettingsStore)
{
    {
        auto w = startWindow(QMessageBox::Yes);
        w->AddQueueEntry("/one", "a.avi");
        w->close();
    }
    // The list must match exactly, so a lock or temporary file left behind by the closed window
    // fails the test too. `entryList` sorts by name, which puts the .ini file first.
    EXPECT_EQ(QDir(settingsFolder.filePath(QStringLiteral("Reelshift"))).entryList(QDir::Files),
              QStringList({"Reelshift.ini", "Reelshift.queue"}));
}

TEST_F(KeptQueueTest, ExitKeepsTheQueueAsItIsAndTheNextStartOffersIt)
{
    {
        auto w = startWindow(QMessageBox::Yes);
        queue(*w, {"a.avi", "b.avi", "c.avi"});
        // Closed at once: the change still waiting is written on the way out.
        w->close();
        EXPECT_EQ(programEnds, 1);
        // Read without `waitFor`, because the waiting change must be on disk by the time `close()`
        // returns.
        EXPECT_EQ(kept().entries.size(), 3);
    }
    auto w = startWindow(QMessageBox::Yes);
    // The first start found nothing kept and asked nothing, so the one prompt counted here belongs
    // to the second start.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "3 files were left in the queue last time. Put them back?");
    EXPECT_EQ(prompts[0].caption, kApplicationTitle);
    EXPECT_EQ(prompts[0].icon, QMessageBox::Question);
    EXPECT_EQ(prompts[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(names(*w), QStringList({"a.avi", "b.avi", "c.avi"}));
}

TEST_F(KeptQueueTest, YesPutsBackEntriesMarksAndReasonsWithNothingSelectedOrStarted)
{
    // The last two entries are the same in name, folder and mark: duplicates must come back as two
    // rows, not be merged into one. The question counts only the Running entry and these two, so 3
    // of the 6.
    const KeptEntries entries{
        {"done.avi", "/v", QueueMark::Converted, ""},
        {"broken.avi", "/v", QueueMark::Failed, "FFmpeg could not read the source"},
        {"halted.avi", "/w", QueueMark::Stopped, "Stopped by the user"},
        {"was running.avi", "/w", QueueMark::Running, ""},
        {"never run.avi", "/x y", QueueMark::None, ""},
        {"never run.avi", "/x y", QueueMark::None, ""},
    };
    writeKept(entries);

    auto w = startWindow(QMessageBox::Yes);
    ASSERT_EQ(prompts.size(), 1u);
    // The running entry had not finished: it counts as not converted.
    EXPECT_EQ(prompts[0].text, "3 files were left in the queue last time. Put them back?");
    // ... and comes back without the running mark, since nothing runs now.
    KeptEntries restored = entries;
    restored[3].mark = QueueMark::None;
    EXPECT_EQ(queueOf(*w), restored);
    // `queueOf` walks the rows of `lstFilename` and so notices a missing folder row, but not a
    // surplus one in `lstPath`. Comparing the counts covers that.
    EXPECT_EQ(w->lstFilename->count(), w->lstPath->count());
    EXPECT_EQ(w->selectedPosition(), -1);
    EXPECT_EQ(w->lstPath->currentRow(), -1);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->Label9->text(), "--.--");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(recordFile()))); // no tool was started

    // Still kept as it was, and what follows is kept on top of it.
    w->queueKeeper().flush();
    // The file follows the restored queue, so entry 3 is now kept with no mark instead of Running.
    EXPECT_EQ(kept().entries, restored);
    w->AddQueueEntry("/z", "new.avi");
    EXPECT_TRUE(waitFor([&] { return kept().entries.size() == entries.size() + 1; }));
}

// A mark an earlier version does not know comes back; the queue file itself
// holds its nearest older mark, which an earlier version reads.
TEST_F(KeptQueueTest, AFileConvertedWithProblemsKeepsItsMark)
{
    {
        auto w = startWindow(QMessageBox::Yes);
        // next.avi stays unmarked so that the next start still has something to offer. With only
        // converted entries the queue would be dropped without a question.
        queue(*w, {"cut.mp4", "next.avi"});
        setQueueMark(w->lstFilename->item(0), QueueMark::ConvertedWithProblems,
                     "the source ends at 0:09.56 of 0:20.00: it may be cut off");
        w->close();
    }
    // Read straight from the queue file, past the window, to see the older mark that stands there.
    const KeptEntries inTheFile = kept().entries;
    ASSERT_EQ(inTheFile.size(), 2);
    EXPECT_EQ(inTheFile[0].mark, QueueMark::Converted);
    EXPECT_EQ(inTheFile[0].reason, "the source ends at 0:09.56 of 0:20.00: it may be cut off");

    auto w = startWindow(QMessageBox::Yes);
    ASSERT_EQ(w->lstFilename->count(), 2);
    // The window shows a finer mark than `QueueFile::read` returned above, so restoring must not
    // rely on the marks of those entries alone.
    EXPECT_EQ(markAt(*w, 0), QueueMark::ConvertedWithProblems);
    EXPECT_EQ(reasonAt(*w, 0), "the source ends at 0:09.56 of 0:20.00: it may be cut off");
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);
}

TEST_F(KeptQueueTest, NoDiscardsTheQueueAndTheNextStartAsksNothing)
{
    writeKept({entry("a.avi", "/v"), entry("b.avi", "/v")});
    {
        auto w = startWindow(QMessageBox::No);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].text, "2 files were left in the queue last time. Put them back?");
        EXPECT_EQ(w->lstFilename->count(), 0);
        EXPECT_EQ(w->lstPath->count(), 0);
        // Waited for while the window is still open, so it is the answer No that removes the file,
        // not the closing of the window.
        EXPECT_TRUE(waitFor([&] { return !QFile::exists(keptPath()); }));
    }
    // The prompts belong to the fixture and outlive the window. Without clearing them the first
    // start's question would still be counted below.
    prompts.clear();
    auto w = startWindow(QMessageBox::Yes);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(w->lstFilename->count(), 0);
}

TEST_F(KeptQueueTest, QueueWithNothingLeftToConvertIsNotOffered)
{
    // Failed and Stopped count as having run, just like Converted. Only entries with no mark or
    // the Running mark make a queue worth offering.
    const KeptEntries allRan[] = {
        {{"a.avi", "/v", QueueMark::Converted, ""}, {"b.avi", "/v", QueueMark::Converted, ""}},
        {{"a.avi", "/v", QueueMark::Converted, ""}, {"b.avi", "/v", QueueMark::Failed, "why"},
         {"c.avi", "/v", QueueMark::Stopped, ""}},
    };
    for (const KeptEntries& entries : allRan) {
        writeKept(entries);
        prompts.clear();
        auto w = startWindow(QMessageBox::Yes);
        EXPECT_TRUE(prompts.empty());
        EXPECT_EQ(w->lstFilename->count(), 0);
        w->queueKeeper().flush();
        // A queue that is not offered is also removed from disk, so it does not turn up again at a
        // later start.
        EXPECT_FALSE(QFile::exists(keptPath()));
    }
}

TEST_F(KeptQueueTest, UnreadableKeptQueueIsSetAsideAndTheQueueStartsEmpty)
{
    // A valid file is the base for two of the damaged ones. The "edited" case swaps one name for
    // another of the same length, so neither the size nor the layout gives it away; the reader has
    // to notice the changed content itself.
    const QByteArray good = QueueFile::encode({entry("a.avi", "/v"), entry("b.avi", "/v")});
    const struct {
        const char* title;
        QByteArray content;
        const char* setAsideAs;
    } cases[] = {
        {"empty", QByteArray(), "Reelshift.queue.unreadable"},
        {"cut short", good.left(good.size() - 5), "Reelshift.queue.unreadable"},
        {"garbage", QByteArray(4096, '\xa5'), "Reelshift.queue.unreadable"},
        {"edited", QByteArray(good).replace("b.avi", "c.avi"), "Reelshift.queue.unreadable"},
        {"newer version", "ReelshiftQueue 2\nwhatever a later version writes\n", "Reelshift.queue.newer-version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Four of the cases set the file aside under the same name, so a leftover from the case
        // before could be mistaken for this one's.
        QDir(keptFolder()).removeRecursively();
        writeKeptBytes(c.content);
        prompts.clear();
        auto w = startWindow(QMessageBox::Yes);
        EXPECT_TRUE(prompts.empty());
        EXPECT_EQ(w->lstFilename->count(), 0);
        w->queueKeeper().flush();
        EXPECT_FALSE(QFile::exists(keptPath()));
        QFile setAside(keptFolder() + QLatin1Char('/') + QLatin1String(c.setAsideAs));
        ASSERT_TRUE(setAside.open(QIODevice::ReadOnly));
        // The bytes must be unchanged: the file is moved out of the way, not repaired or
        // rewritten.
        EXPECT_EQ(setAside.readAll(), c.content);

        // Kept anew from then on.
        w->AddQueueEntry("/n", "new.avi");
        EXPECT_TRUE(waitFor([&] { return kept().entries == KeptEntries{entry("new.avi", "/n")}; }));
    }
}

TEST_F(KeptQueueTest, TenThousandKeptEntriesArePutBackInOrder)
{
    KeptEntries entries;
    // Entries 0 to 3999 are converted, which leaves 10000 - 4000 = 6000 for the question. Every
    // hundred entries share a folder, so clip 4000, the first one not converted, lies in "/day
    // 40".
    for (int i = 0; i < 10000; ++i)
        entries.append({QStringLiteral("clip %1.avi").arg(i), QStringLiteral("/day %1").arg(i / 100),
                         i < 4000 ? QueueMark::Converted : QueueMark::None, QString()});
    writeKept(entries);

    auto w = startWindow(QMessageBox::Yes);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "6000 files were left in the queue last time. Put them back?");
    EXPECT_EQ(queueOf(*w), entries);
    EXPECT_EQ(w->selectedPosition(), -1);
}

TEST_F(KeptQueueTest, SecondCopyNeitherOffersNorTouchesTheFirstCopysQueue)
{
    auto first = startWindow(QMessageBox::Yes);
    queue(*first, {"a.avi", "b.avi", "c.avi"});
    // Brings the file up to date before it is read as the state the second copy must leave alone.
    first->queueKeeper().flush();
    const KeptEntries firstQueue = kept().entries;
    ASSERT_EQ(firstQueue.size(), 3);

    {
        // Whatever it were asked, the second copy would answer No.
        auto second = openWindow();
        // Not started through `startWindow`, which waits until the window keeps the queue; this
        // copy is expected to report that it does not.
        second->setPrompt([this](const QString& text, const QString& caption, QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons) {
            prompts.push_back({text, caption, icon, buttons});
            return QMessageBox::No;
        });
        second->show();
        // The label shows that the second copy has dealt with the kept queue. Checked any earlier,
        // the missing question and the empty list would prove nothing.
        EXPECT_TRUE(waitFor([&] { return second->lblKeptQueue->isVisible(); }));
        EXPECT_EQ(second->lblKeptQueue->text(), "Queue not kept on disk: another copy of the program keeps it.");
        EXPECT_TRUE(prompts.empty());
        EXPECT_EQ(second->lstFilename->count(), 0);
        // Adding, clearing and closing would each write or remove the file if this copy were
        // keeping it.
        second->AddQueueEntry("/other", "second.avi");
        second->mmuClearAllFiles->trigger();
        second->close();
    }
    EXPECT_EQ(kept().entries, firstQueue);
    EXPECT_FALSE(first->lblKeptQueue->isVisible());

    // The first copy ends with nothing waiting to be written.
    first->close();
    // `close()` leaves the window object alive. It is destroyed here so that the next start does
    // not meet another copy.
    first.reset();
    auto next = startWindow(QMessageBox::Yes);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "3 files were left in the queue last time. Put them back?");
    EXPECT_EQ(queueOf(*next), firstQueue);
}

#ifndef _WIN32 // the crashed copy is a forked child: POSIX only
TEST_F(KeptQueueTest, CrashedCopysLockIsTakenOver)
{
    writeKept({entry("a.avi", "/v"), entry("b.avi", "/v")});
    // A copy that took the lock and ended without letting it go.
    const QString lockPath = keptPath() + QStringLiteral(".lock");
    // The child leaves through `_exit`, which runs no destructors, so `QLockFile` never removes
    // its file and the lock names a process that has ended.
    const pid_t crashed = ::fork();
    if (crashed == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    // Waiting also reaps the child. Until then its process id would still exist and the lock would
    // seem to have a living owner. The starting value -1 does not read as a normal exit, so a
    // failed wait cannot pass the check below.
    int status = -1;
    ::waitpid(crashed, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(QFile::exists(lockPath));

    auto w = startWindow(QMessageBox::Yes);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(names(*w), QStringList({"a.avi", "b.avi"}));
    EXPECT_FALSE(w->lblKeptQueue->isVisible());
    w->AddQueueEntry("/z", "new.avi");
    // Two restored entries and the new one make 3 on disk, which shows that this window really
    // took over the keeping.
    EXPECT_TRUE(waitFor([&] { return kept().entries.size() == 3; }));
}
#endif

TEST_F(KeptQueueTest, FailingWritesAreTriedAgainAndSaidOnceWithoutAQuestion)
{
    auto w = startWindow(QMessageBox::Yes);
    QSignalSpy told(&w->queueKeeper(), &QueueKeeper::troubleChanged);
    // A folder where the file goes: no write can put the file there.
    ASSERT_TRUE(QDir().mkpath(keptPath()));
    w->AddQueueEntry("/v", "a.avi");

    EXPECT_TRUE(waitFor([&] { return w->lblKeptQueue->isVisible(); }));
    EXPECT_TRUE(w->lblKeptQueue->text().startsWith("Queue not kept on disk: ")) << w->lblKeptQueue->text().toStdString();
    // The reason in the middle depends on the system, so only the fixed start and end of the text
    // are compared.
    EXPECT_TRUE(w->lblKeptQueue->text().endsWith(". Trying again.")) << w->lblKeptQueue->text().toStdString();
    // The count is taken once the trouble has been shown, so any higher number is a retry. The
    // signal must still have come only once after that.
    const int triedWhenTold = w->queueKeeper().writer().writes();
    EXPECT_TRUE(waitFor([&] { return w->queueKeeper().writer().writes() > triedWhenTold; }));
    EXPECT_EQ(told.count(), 1);
    EXPECT_TRUE(prompts.empty());

    // Tried again with no further change, until it works.
    ASSERT_TRUE(QDir().rmdir(keptPath()));
    EXPECT_TRUE(waitFor([&] { return kept().entries == KeptEntries{entry("a.avi", "/v")}; }));
    EXPECT_TRUE(waitFor([&] { return !w->lblKeptQueue->isVisible(); }));
    // One signal when the trouble began and one when it ended; the retries in between add none.
    EXPECT_EQ(told.count(), 2);
}
