// The kept queue's file format: every name round-trips, and anything that is
// not a whole file of this version is recognised as such.
#include "KeptEntryPrint.h"

#include "ui/keptqueue/KeptExtras.h"
#include "ui/keptqueue/QueueFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using State = QueueFile::State;

const char* stateName(State state)
{
    switch (state) {
    case State::Missing: return "Missing";
    case State::Readable: return "Readable";
    case State::Unreadable: return "Unreadable";
    case State::NewerVersion: return "NewerVersion";
    }
    return "?";
}

// Names a file system may hold, and reasons as the converter words them.
KeptEntries awkwardEntries()
{
    const QString lone = QString(QChar(char16_t(0xd800)));
    return {
        {QStringLiteral("plain.avi"), QStringLiteral("/home/ann/Video"), QueueMark::Converted, QString()},
        {QStringLiteral(" two  blanks .wav"), QStringLiteral("/home/ann/with blank"), QueueMark::Failed,
         QStringLiteral("FFmpeg could not read the source")},
        {QStringLiteral("say \"cheese\\\" twice\".avi"), QStringLiteral("/tmp/'quoted'"), QueueMark::Stopped,
         QStringLiteral("Stopped\tby the user\n(second line)")},
        {QStringLiteral("first line\nsecond line.avi"), QStringLiteral("/a\rb"), QueueMark::Running, QString()},
        {QStringLiteral("tab\there.avi"), QStringLiteral("/x\\y\\"), QueueMark::None, QString()},
        {QString::fromUtf8("Grüße Ωμέγα 音楽 🎬.mkv"), QString::fromUtf8("/home/zoë/Видео"), QueueMark::None,
         QString::fromUtf8("désolé")},
        {QStringLiteral("literal \\n and \\u0041 and \\"), QStringLiteral("\\t"), QueueMark::None, QString()},
        {QStringLiteral("bell\a nul") + QChar(u'\0') + QStringLiteral(" del\x7f"), QStringLiteral("/"),
         QueueMark::None, QString()},
        {QStringLiteral("lone ") + lone + QStringLiteral(" surrogate"), QStringLiteral("/"), QueueMark::None,
         QString()},
        {QString(), QString(), QueueMark::None, QString()}, // a dropped path that was gone
        {QStringLiteral("ends with a blank "), QStringLiteral("  "), QueueMark::Converted, QString()},
        // A zero-width no-break space first: what UTF-8 readers take for a byte-order mark.
        {QChar(u'\ufeff') + QStringLiteral("invisible.avi"), QChar(u'\ufeff') + QStringLiteral("/x"),
         QueueMark::Failed, QChar(u'\ufeff')},
    };
}

// Rebuilds the header around a body, so a test can write a body with a valid
// checksum and see what the parser makes of it.
QByteArray withHeader(const QByteArray& body, int entries, int version = QueueFile::kVersion)
{
    return "ReelshiftQueue " + QByteArray::number(version) + "\nentries " + QByteArray::number(entries)
           + " sha256 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n" + body;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef _WIN32
// Writes the entries in a forked child whose files may grow to `limit`
// bytes at most, as on a disk that fills up; this process stays unlimited.
// Returns the child's wait status.
int writeWithFileSizeLimit(const QString& path, const KeptEntries& entries, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(3);
        ::signal(SIGXFSZ, SIG_IGN); // the write sees the error instead of a kill
        ::_exit(QueueFile::write(path, entries) ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}
#endif

} // namespace

TEST(QueueFile, AwkwardNamesRoundTrip)
{
    const KeptEntries entries = awkwardEntries();
    const QueueFile::Contents back = QueueFile::decode(QueueFile::encode(entries));
    ASSERT_EQ(back.state, State::Readable);
    ASSERT_EQ(back.entries.size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(back.entries[i], entries[i]) << "entry " << i;
}

TEST(QueueFile, OneLinePerEntryWhateverTheNames)
{
    const QByteArray data = QueueFile::encode(awkwardEntries());
    EXPECT_EQ(data.count('\n'), 2 + awkwardEntries().size());
}

TEST(QueueFile, WrittenFileReadsBackAndAnEmptyQueueRemovesIt)
{
    QTemporaryDir dir;
    // The settings folder may not exist yet on a first start.
    const QString path = dir.filePath(QStringLiteral("not yet/Reelshift.queue"));
    EXPECT_EQ(QueueFile::read(path).state, State::Missing);

    ASSERT_TRUE(QueueFile::write(path, awkwardEntries()));
    const QueueFile::Contents back = QueueFile::read(path);
    EXPECT_EQ(back.state, State::Readable);
    EXPECT_EQ(back.entries, awkwardEntries());
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("not yet"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Reelshift.queue")});

    ASSERT_TRUE(QueueFile::write(path, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QueueFile::read(path).state, State::Missing);
    EXPECT_TRUE(QueueFile::write(path, {})); // nothing to remove
}

TEST(QueueFile, TenThousandEntriesRoundTrip)
{
    KeptEntries entries;
    for (int i = 0; i < 10000; ++i) {
        entries.append({QStringLiteral("clip %1 from the camera.avi").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("/home/ann/Video/day %1").arg(i / 100), QueueMark(i % 5),
                        i % 5 == int(QueueMark::Failed) ? QStringLiteral("reason %1").arg(i) : QString()});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reelshift.queue"));
    ASSERT_TRUE(QueueFile::write(path, entries));
    const QueueFile::Contents back = QueueFile::read(path);
    ASSERT_EQ(back.state, State::Readable);
    EXPECT_EQ(back.entries, entries);
}

TEST(QueueFile, EveryCutShortFileIsUnreadable)
{
    const QByteArray whole = QueueFile::encode(awkwardEntries());
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_EQ(QueueFile::decode(whole.left(length)).state, State::Unreadable) << "cut at " << length;
}

TEST(QueueFile, EveryChangedByteIsNoticed)
{
    const QByteArray whole = QueueFile::encode(awkwardEntries().mid(0, 3));
    for (qsizetype i = 0; i < whole.size(); ++i) {
        QByteArray edited = whole;
        edited[i] = char(edited[i] ^ 0x01);
        const State state = QueueFile::decode(edited).state;
        // Only a change in the version's own digits reads as another version.
        EXPECT_TRUE(state == State::Unreadable || (state == State::NewerVersion && i == 15))
            << "byte " << i << " gave " << stateName(state);
    }
}

TEST(QueueFile, NotAQueueOrNotThisVersion)
{
    const QByteArray good = QueueFile::encode(awkwardEntries().mid(0, 2));
    const struct {
        const char* title;
        QByteArray data;
        State state;
    } cases[] = {
        {"empty", QByteArray(), State::Unreadable},
        {"blank line", "\n", State::Unreadable},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage follows", 30), State::Unreadable},
        {"text", "[Options]\nOp1=AVI\n", State::Unreadable},
        {"magic alone", "ReelshiftQueue\n", State::Unreadable},
        {"version 0", withHeader("", 0, 0), State::Unreadable},
        {"version text", "ReelshiftQueue one\nentries 0 sha256 x\n", State::Unreadable},
        {"newer version", withHeader("9\tanything at all\n", 1, 2), State::NewerVersion},
        {"newer version, other header", "ReelshiftQueue 7 compressed\n\x01\x02\x03", State::NewerVersion},
        {"huge version", "ReelshiftQueue 99999999999999999999\n", State::NewerVersion},
        {"no entries", withHeader("", 0), State::Readable},
        {"count too high", withHeader("0\ta\t/\t\n", 2), State::Unreadable},
        {"count too low", withHeader("0\ta\t/\t\n0\tb\t/\t\n", 1), State::Unreadable},
        {"huge count", withHeader("0\ta\t/\t\n", 0).replace("entries 0", "entries 99999999999999999999"),
         State::Unreadable},
        {"unknown mark", withHeader("5\ta\t/\t\n", 1), State::Unreadable},
        {"mark not a number", withHeader("x\ta\t/\t\n", 1), State::Unreadable},
        {"three fields", withHeader("0\ta\t/\n", 1), State::Unreadable},
        {"five fields", withHeader("0\ta\t/\t\t\n", 1), State::Unreadable},
        {"unknown escape", withHeader("0\ta\\q\t/\t\n", 1), State::Unreadable},
        {"escape at the end", withHeader("0\ta\\\t/\t\n", 1), State::Unreadable},
        {"short \\u escape", withHeader("0\ta\\u12\t/\t\n", 1), State::Unreadable},
        {"\\u escape not hex", withHeader("0\ta\\u12g4\t/\t\n", 1), State::Unreadable},
        {"last line unended", withHeader("0\ta\t/\t", 1), State::Unreadable},
        {"good", good, State::Readable},
        {"good, then more", good + "0\tb\t/\t\n", State::Unreadable},
    };
    for (const auto& c : cases) {
        const QueueFile::Contents contents = QueueFile::decode(c.data);
        EXPECT_EQ(contents.state, c.state) << c.title << ": got " << stateName(contents.state);
        if (contents.state != State::Readable) {
            EXPECT_TRUE(contents.entries.isEmpty()) << c.title;
        }
    }
}

TEST(QueueFile, SetAsideNeverReplacesAnEarlierOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reelshift.queue"));
    const auto put = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    put("first");
    EXPECT_EQ(QueueFile::setAside(path, State::Unreadable), path + ".unreadable");
    put("second");
    EXPECT_EQ(QueueFile::setAside(path, State::Unreadable), path + ".unreadable-2");
    put("third");
    EXPECT_EQ(QueueFile::setAside(path, State::NewerVersion), path + ".newer-version");
    EXPECT_FALSE(QFile::exists(path));

    EXPECT_EQ(contentOf(path + ".unreadable"), "first");
    EXPECT_EQ(contentOf(path + ".unreadable-2"), "second");
    EXPECT_EQ(contentOf(path + ".newer-version"), "third");
}

#ifndef _WIN32 // a full disk is a file-size limit in a forked child: POSIX only
TEST(QueueFile, FullDiskLeavesTheOldFileAndReportsTheFailure)
{
    const KeptEntries old{{QStringLiteral("kept.avi"), QStringLiteral("/v"), QueueMark::None, QString()}};
    const KeptEntries bigger = awkwardEntries();
    ASSERT_GT(QueueFile::encode(bigger).size(), 200);
    const struct {
        const char* title;
        rlim_t limit;
        bool oldFile;
    } cases[] = {
        {"no byte fits", 0, true},
        {"the header fits", 200, true},
        {"nothing kept before", 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Reelshift.queue"));
        if (c.oldFile) {
            ASSERT_TRUE(QueueFile::write(path, old));
        }
        const QByteArray before = contentOf(path);

        const int status = writeWithFileSizeLimit(path, bigger, c.limit);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write was reported as done";
        EXPECT_EQ(contentOf(path), before);
        EXPECT_EQ(QueueFile::read(path).state, c.oldFile ? State::Readable : State::Missing);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.oldFile ? QStringList{QStringLiteral("Reelshift.queue")} : QStringList());
    }
}
#endif

// A mark an earlier version does not know: the queue file holds its nearest
// older one, by the rules that version reads with (this file's reader, which
// they did not change); the mark itself is kept beside, tied to that file.
TEST(QueueFile, AMarkAnEarlierVersionDoesNotKnowIsKeptBeside)
{
    const QString reason = QStringLiteral("the source ends at 0:09.56 of 0:20.00: it may be cut off");
    const KeptEntries entries{
        {QStringLiteral("a.avi"), QStringLiteral("/v"), QueueMark::Failed, QStringLiteral("no sound")},
        {QStringLiteral("cut.mp4"), QStringLiteral("/v"), QueueMark::ConvertedWithProblems, reason},
        {QStringLiteral("c.avi"), QStringLiteral("/v"), QueueMark::None, QString()},
    };
    const QByteArray data = QueueFile::encode(entries);
    EXPECT_TRUE(data.contains("\n2\tcut.mp4\t/v\t"));
    const QueueFile::Contents read = QueueFile::decode(data);
    ASSERT_EQ(read.state, State::Readable) << stateName(read.state);
    KeptEntries older = entries;
    older[1].mark = QueueMark::Converted;
    EXPECT_EQ(read.entries, older);

    const QByteArray beside = KeptExtras::encode(entries, read.stamp);
    KeptEntries marked = read.entries;
    KeptExtras::decode(beside, marked, read.stamp);
    EXPECT_EQ(marked, entries);

    // Of another queue file (one an earlier version wrote since), or where
    // that version changed the entry: nothing.
    KeptEntries other = read.entries;
    KeptExtras::decode(beside, other, QueueFile::stampOf(QueueFile::encode(older.mid(0, 2))));
    EXPECT_EQ(other, older);
    other[1].mark = QueueMark::Failed;
    KeptExtras::decode(beside, other, read.stamp);
    EXPECT_EQ(other[1].mark, QueueMark::Failed);
}

// What an earlier version's queue file cannot hold (a base folder, the
// "Skipped" mark) is kept beside it: the queue file still reads whole, with
// the nearest mark that version knows, and only the file it was written with
// gets the rest back.
TEST(KeptExtrasTest, BaseFoldersAndNewMarksComeBackBesideAQueueFileAnEarlierVersionReads)
{
    KeptEntries entries(3);
    entries[0] = {"clip.mp4", "/v/Holiday/Day 1", QueueMark::Skipped, "Skipped: clip.mp4.avi is already there"};
    entries[0].baseFolder = "/v";
    entries[1] = {"a\tb.avi", "/v", QueueMark::Converted, ""};
    entries[2] = {"c.avi", "/w/Tree", QueueMark::None, ""};
    entries[2].baseFolder = "/w\nwith a line break";

    const QByteArray data = QueueFile::encode(entries);
    QueueFile::Contents read = QueueFile::decode(data);
    ASSERT_EQ(read.state, QueueFile::State::Readable);
    EXPECT_EQ(read.entries[0].mark, QueueMark::None) << "an earlier version's nearest mark";
    EXPECT_TRUE(read.entries[0].baseFolder.isEmpty());

    const QByteArray extras = KeptExtras::encode(entries, QueueFile::stampOf(data));
    KeptEntries other = read.entries;
    KeptExtras::decode(extras, other, "entries 3 sha256 0000");
    EXPECT_EQ(other, read.entries) << "the extras of another queue file";
    KeptExtras::decode(extras, read.entries, read.stamp);
    EXPECT_EQ(read.entries, entries);
    EXPECT_FALSE(read.entries[0].notConverted()) << "skipped is not left unconverted";
}
