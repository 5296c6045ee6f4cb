// The Debian package, unpacked into a folder of its own, started the way the
// desktop starts it (bin/reelshift with the files to open) on the offscreen
// platform, with a home, settings and session folder of the test's own.
//
//   REELSHIFT_PACKAGE_ROOT=<unpacked package> package_tests
//
// Run by scripts/test-package.sh as a user who cannot write to the unpacked
// files, as a user cannot write to an installed copy.
#include "ui/keptqueue/QueueFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

bool eventually(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A second of test picture and tone, or of tone alone.
bool makeClip(const QString& path, bool withVideo)
{
    QStringList args{"-hide_banner", "-loglevel", "error", "-y"};
    if (withVideo)
        args << "-f" << "lavfi" << "-i" << "testsrc=size=160x120:rate=10:duration=1";
    args << "-f" << "lavfi" << "-i" << "sine=frequency=440:duration=1" << path;
    return QProcess::execute(QStringLiteral("ffmpeg"), args) == 0;
}

} // namespace

class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = qEnvironmentVariable("REELSHIFT_PACKAGE_ROOT");
        s_home = std::make_unique<QTemporaryDir>();
        const QDir home(s_home->path());
        home.mkpath("config");
        home.mkpath("runtime");
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        home.mkpath("in");
        s_clipsMade = makeClip(inputPath("first clip.avi"), true) && makeClip(inputPath("second.wav"), false);

        s_first = std::make_unique<QProcess>();
        s_first->setProcessEnvironment(environment(true));
        s_first->setWorkingDirectory(s_home->path());
        s_first->setProcessChannelMode(QProcess::MergedChannels);
        s_first->start(program(), {inputPath("first clip.avi")});
        s_first->waitForStarted();
    }

    static void TearDownTestSuite()
    {
        if (s_first->state() != QProcess::NotRunning) {
            s_first->terminate();
            if (!s_first->waitForFinished(10000))
                s_first->kill();
            s_first->waitForFinished();
        }
        s_first.reset();
        s_home.reset();
    }

    void SetUp() override
    {
        ASSERT_FALSE(s_root.isEmpty()) << "REELSHIFT_PACKAGE_ROOT names no unpacked package";
        ASSERT_TRUE(s_clipsMade) << "ffmpeg could not make the test clips";
    }

    static QString program() { return s_root + "/usr/bin/reelshift"; }
    static QString inputPath(const QString& name) { return s_home->filePath("in/" + name); }
    static QString videosFolder() { return s_home->filePath("Videos/Reelshift"); }
    static QString keptQueuePath() { return s_home->filePath("config/Reelshift/Reelshift.queue"); }
    static KeptEntries keptEntries() { return QueueFile::read(keptQueuePath()).entries; }

    // A desktop session of the test's own; only the program's own
    // variables and the test's hand differ between the starts.
    static QProcessEnvironment environment(bool withConvertSeam)
    {
        QProcessEnvironment env;
        env.insert("PATH", qEnvironmentVariable("PATH"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", s_home->path());
        env.insert("XDG_CONFIG_HOME", s_home->filePath("config"));
        env.insert("XDG_RUNTIME_DIR", s_home->filePath("runtime"));
        // No bus: the batch's keep-awake and notification reach nothing of the machine's.
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + s_home->filePath("no-system-bus"));
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + s_home->filePath("no-session-bus"));
        if (withConvertSeam)
            env.insert("LD_PRELOAD", qEnvironmentVariable("REELSHIFT_CONVERT_SEAM", QStringLiteral(CONVERT_SEAM)));
        return env;
    }

    static QString output() { return "\nThe program wrote:\n" + QString::fromLocal8Bit(s_first->readAll()); }

    static inline QString s_root;
    static inline std::unique_ptr<QTemporaryDir> s_home;
    static inline bool s_clipsMade = false;
    static inline std::unique_ptr<QProcess> s_first;
};

TEST_F(PackageTest, AFileNamedOnTheCommandLineConvertsIntoTheVideosFolder)
{
    const QString converted = videosFolder() + "/first clip.avi.avi";
    const bool done = eventually(
        [&] {
            const KeptEntries entries = keptEntries();
            return entries.size() == 1 && entries[0].mark != QueueMark::None && entries[0].mark != QueueMark::Running;
        },
        60000);
    ASSERT_TRUE(done) << "no conversion ended" << output().toStdString();
    const KeptEntry entry = keptEntries().value(0);
    EXPECT_EQ(entry.name, "first clip.avi");
    EXPECT_EQ(entry.folder, s_home->filePath("in"));
    EXPECT_EQ(entry.mark, QueueMark::Converted) << entry.reason.toStdString() << output().toStdString();
    EXPECT_GT(QFileInfo(converted).size(), 0) << converted.toStdString();
    // An installed copy leaves its own folder alone.
    EXPECT_FALSE(QFileInfo::exists(s_root + "/usr/lib/reelshift/Media"));
    EXPECT_EQ(s_first->state(), QProcess::Running);
}

TEST_F(PackageTest, ASecondStartHandsItsFileToTheOpenWindowAndEnds)
{
    ASSERT_TRUE(eventually([] { return keptEntries().size() == 1; }, 60000)) << output().toStdString();

    // A name relative to the second start's own folder.
    QProcess second;
    second.setProcessEnvironment(environment(false));
    second.setWorkingDirectory(s_home->filePath("in"));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(program(), {"second.wav"});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    ASSERT_TRUE(eventually([] { return keptEntries().size() == 2; }, 10000))
        << "the open window's queue did not get the file" << output().toStdString();
    const KeptEntry entry = keptEntries().value(1);
    EXPECT_EQ(entry.name, "second.wav");
    EXPECT_EQ(entry.folder, s_home->filePath("in"));
    EXPECT_EQ(s_first->state(), QProcess::Running);
}

// The command line from the package: no display, no window, the installed
// tool beside it; it writes where it is told and nowhere else.
TEST_F(PackageTest, TheCommandLineConvertsWithoutADisplay)
{
    EXPECT_TRUE(QFileInfo::exists(s_root + "/usr/share/man/man1/reelshift-cli.1.gz"));
    QProcessEnvironment env = environment(false);
    env.remove("QT_QPA_PLATFORM");
    const QDir home(s_home->path());
    home.mkpath("cli-out");

    QProcess version;
    version.setProcessEnvironment(env);
    version.start(s_root + "/usr/bin/reelshift-cli", {"--version"});
    ASSERT_TRUE(version.waitForFinished(30000));
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_EQ(version.readAllStandardOutput(), "reelshift-cli 1.0\n");

    QProcess convert;
    convert.setProcessEnvironment(env);
    convert.setWorkingDirectory(s_home->filePath("in"));
    convert.start(s_root + "/usr/bin/reelshift-cli",
                  {"--profile", "MP3 Sound (MP3)", "--output", home.filePath("cli-out"), "second.wav"});
    ASSERT_TRUE(convert.waitForFinished(60000));
    EXPECT_EQ(convert.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    const QString converted = home.filePath("cli-out/second.wav.mp3");
    EXPECT_GT(QFileInfo(converted).size(), 0);
    EXPECT_EQ(QString::fromUtf8(convert.readAllStandardOutput()).section('\n', 0, 0),
              "Converted: " + inputPath("second.wav") + " -> " + converted);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
