// The runs kept beside the queue file: they come back with the queue they
// were kept with, each written once, gone with their entries; anything else
// in their folder is read as no run, never as a path or a crash.
#include "KeptEntryPrint.h"

#include "engine/ToolOutputParser.h"
#include "ui/keptqueue/QueueFile.h"
#include "ui/keptqueue/QueueFileWriter.h"
#include "ui/keptqueue/RunLogStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

RunRecord sampleRun(const QString& id, int logLines)
{
    RunRecord run;
    run.id = id;
    run.source = QStringLiteral("/home/ann/Video/a\tb.avi");
    run.destination = QStringLiteral("/home/ann/Media/a\tb.avi.mp4");
    run.commandLine = QStringLiteral("\"/opt/r/avcodec.dll\" -y -i \"/home/ann/Video/a\tb.avi\" \"out\"");
    run.outcome = QueueMark::Failed;
    run.reason = QStringLiteral("The source is not a media file");
    run.started = 1765838400123;
    run.ended = 1765838403456;
    run.logLinesDropped = 12;
    for (int i = 0; i < logLines; ++i)
        run.log << QStringLiteral("line %1: <b>&amp;</b> \\n \x01 Grüße").arg(i);
    return run;
}

QString idOf(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

KeptEntries queueWithRuns(int count)
{
    KeptEntries entries;
    for (int i = 0; i < count; ++i) {
        KeptEntry entry{QStringLiteral("clip %1.avi").arg(i), QStringLiteral("/v"), QueueMark::None, {}};
        if (i % 2 == 0) {
            entry.mark = QueueMark::Failed;
            entry.reason = QStringLiteral("The source is not a media file");
            entry.run = std::make_shared<const RunRecord>(sampleRun(idOf(i + 1), int(ToolOutputParser::kMaxLogLines)));
        }
        entries.append(entry);
    }
    return entries;
}

// Keeps the entries as the writer thread does and reads them back as the
// next start does.
class RunLogStoreTest : public ::testing::Test {
protected:
    QString queuePath() const { return dir.filePath(QStringLiteral("Reelshift.queue")); }
    QString logsFolder() const { return queuePath() + QStringLiteral(".logs"); }

    void keep(const KeptEntries& entries)
    {
        QueueFileWriter writer(queuePath());
        writer.submit(entries);
        writer.waitUntilWritten();
    }

    // As the next start and then the log window read them: the ids with the
    // queue, each run when it is shown.
    KeptEntries restore() const
    {
        const QueueFile::Contents contents = QueueFile::read(queuePath());
        KeptEntries entries = contents.entries;
        const RunLogStore store(queuePath());
        store.read(entries, contents.stamp);
        for (KeptEntry& entry : entries) {
            if (!entry.run)
                continue;
            EXPECT_TRUE(entry.run->keptOnly);
            const std::optional<RunRecord> run = store.readRun(entry.run->id);
            entry.run = run ? std::make_shared<const RunRecord>(*run) : nullptr;
        }
        return entries;
    }

    QStringList logFiles() const { return QDir(logsFolder()).entryList({"*.log"}, QDir::Files, QDir::Name); }

    void put(const QString& path, const QByteArray& content) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(RunLogStoreTest, RunsComeBackWithTheirQueueAndGoWithTheirEntries)
{
    const KeptEntries entries = queueWithRuns(5);
    QueueFileWriter writer(queuePath());
    writer.submit(entries);
    writer.waitUntilWritten();
    EXPECT_EQ(restore(), entries);
    EXPECT_EQ(logFiles(), (QStringList{idOf(1) + ".log", idOf(3) + ".log", idOf(5) + ".log"}));

    // A keep writes only the runs it has not written yet.
    QFile::remove(logsFolder() + "/" + idOf(3) + ".log");
    writer.submit(entries);
    writer.waitUntilWritten();
    EXPECT_EQ(logFiles(), (QStringList{idOf(1) + ".log", idOf(5) + ".log"}));

    // Entries that go take their runs along; a new run replaces the old.
    KeptEntries fewer = entries.mid(0, 2);
    fewer[0].run = std::make_shared<const RunRecord>(sampleRun(idOf(99), 1));
    writer.submit(fewer);
    writer.waitUntilWritten();
    EXPECT_EQ(logFiles(), QStringList{idOf(99) + ".log"});
    EXPECT_EQ(restore(), fewer);

    writer.submit({});
    writer.waitUntilWritten();
    EXPECT_FALSE(QFile::exists(logsFolder()));
}

TEST_F(RunLogStoreTest, AQueueFileOfTheEarlierKindOrAnotherQueueGetsNoRuns)
{
    KeptEntries entries = queueWithRuns(3);
    // As the version before kept runs wrote it: the queue file alone.
    KeptEntries plain = entries;
    for (KeptEntry& entry : plain)
        entry.run.reset();
    ASSERT_TRUE(QueueFile::write(queuePath(), plain));
    EXPECT_EQ(restore(), plain);

    // The index of another queue, shorter or of as many entries (written
    // by a version that does not keep runs, after this one).
    keep(entries);
    ASSERT_TRUE(QueueFile::write(queuePath(), plain.mid(0, 2)));
    EXPECT_EQ(restore(), plain.mid(0, 2));
    keep(entries);
    KeptEntries other = plain;
    other[0].name = QStringLiteral("another.avi");
    ASSERT_TRUE(QueueFile::write(queuePath(), other));
    EXPECT_EQ(restore(), other);
}

TEST_F(RunLogStoreTest, WhatIsNotAWholeRunOrNamesAnotherFileReadsAsNoRun)
{
    const KeptEntries entries = queueWithRuns(1);
    keep(entries);
    const QString runPath = logsFolder() + "/" + idOf(1) + ".log";
    QFile file(runPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    ASSERT_EQ(restore(), entries);

    KeptEntries noRun = entries;
    noRun[0].run.reset();
    RunRecord tooLong = sampleRun(idOf(1), int(ToolOutputParser::kMaxLogLines) + 1);
    const struct {
        const char* title;
        QByteArray content;
    } cases[] = {
        {"cut short", good.left(good.size() - 3)},
        {"a changed byte", QByteArray(good).replace("line 7", "line 8")},
        {"more lines than a run keeps", RunLogStore::encode(tooLong)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        put(runPath, c.content);
        EXPECT_EQ(restore(), noRun) << c.title;
    }

    // An index that names a file elsewhere.
    put(runPath, good);
    ASSERT_EQ(restore(), entries);
    const QString outside = dir.filePath("outside.log");
    put(outside, good);
    QFile index(logsFolder() + "/index");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    QByteArray text = index.readAll();
    index.close();
    for (const QByteArray& name : {QByteArray("../outside"), QByteArray("../outside.log"), QByteArray("/tmp/x"),
                                   QByteArray("0123")}) {
        put(logsFolder() + "/index", QByteArray(text).replace(idOf(1).toLatin1(), name));
        EXPECT_EQ(restore(), noRun) << name.constData();
    }
}
