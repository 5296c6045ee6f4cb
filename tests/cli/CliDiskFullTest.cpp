// A disk that fills up during a run: a real small disk (a tmpfs in a mount
// namespace of the test's own, no root needed), the real tool and FFmpeg.
#include "support/QtText.h"
#include "CliProcess.h"

#include "ToolHarness.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const QString kWavProfile = QStringLiteral("WAVE Sound (WAV)");

// Whether unshare can give this test a tmpfs of its own here.
bool smallDiskPossible(const std::string& folder)
{
    const std::string unshare = programPath("unshare");
    return !unshare.empty()
           && runProgram({unshare, "-rm", "/bin/sh", "-c", "mount -t tmpfs -o size=64k tmpfs \"$0\"", folder}).exitCode
                  == 0;
}

} // namespace

// Four 2 s sounds to WAV (328 kB each). One at a time on a 512 kB disk: the
// first fits, the second fills it, the first stays converted. Two at a time
// on a 256 kB disk, where neither fits: the one that fills it fails, the
// other is stopped (or fails alike if it met the full disk before its stop).
// Either way the failed entries say so, the rest are not started, the status
// is 1 and nothing partial is left.
TEST(CliDiskFull, TheRunEndsAtTheFullDisk)
{
    TempFolder disk;
    if (!smallDiskPossible(disk.path()))
        GTEST_SKIP() << "unshare cannot mount a small tmpfs here (no user namespaces)";
    TempFolder sources;
    QStringList files;
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
        std::filesystem::copy_file(clipPath(Clip::AudioOnly), sources.file(name));
        files << q(sources.file(name));
    }
    const QString full = QStringLiteral("The disk of %1 is full: 0 bytes free. The batch is stopped; the file being "
                                        "converted was not kept.")
                             .arg(q(disk.path()));

    const struct {
        const char* jobs;
        const char* size;
        QStringList marks; // of the ended ones, sorted (two at a time either may fill the disk)
        const char* left;  // what is on the disk afterwards
    } cases[] = {
        {"1", "512k", {QStringLiteral("converted"), QStringLiteral("failed")}, "a.wav.wav"},
        {"2", "256k", {QStringLiteral("failed"), QStringLiteral("stopped")}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jobs);
        CliSetup setup;
        setup.program = q(programPath("unshare"));
        const QStringList words = QStringList{QStringLiteral("-rm"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                              QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$0\" || exit 99\n"
                                                             "\"$@\"; code=$?\n"
                                                             "echo entries: $(ls -A \"$0\") >&2\n"
                                                             "exit $code")
                                                  .arg(QLatin1String(c.size)),
                                              q(disk.path()), builtCli(), QStringLiteral("--json"),
                                              QStringLiteral("-j"), QLatin1String(c.jobs), QStringLiteral("-p"),
                                              kWavProfile, QStringLiteral("-o"), q(disk.path())}
                                  + files;
        const CliResult run = runCli(words, setup);
        ASSERT_EQ(run.exitCode, 1) << run.outText().toStdString() << run.errText().toStdString();
        const QString left = QLatin1String(c.left);
        EXPECT_TRUE(run.errText().contains(QStringLiteral("entries:") + (left.isEmpty() ? QString() : QLatin1Char(' ') + left)
                                           + QLatin1Char('\n')))
            << run.errText().toStdString();

        const QList<QJsonObject> ended = run.ended();
        ASSERT_EQ(ended.size(), c.marks.size()) << run.outText().toStdString();
        QStringList marks;
        for (const QJsonObject& event : ended) {
            EXPECT_LT(event.value(QStringLiteral("index")).toInt(), 2); // the others never started
            marks << event.value(QStringLiteral("mark")).toString();
            if (marks.last() == QLatin1String("failed"))
                EXPECT_EQ(event.value(QStringLiteral("reason")).toString(), full);
        }
        marks.sort();
        if (marks == QStringList{QStringLiteral("failed"), QStringLiteral("failed")})
            marks.last() = QStringLiteral("stopped"); // both met the full disk before the stop
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(run.summary().value(QStringLiteral("notStarted")).toInt(), 2);
    }
}
