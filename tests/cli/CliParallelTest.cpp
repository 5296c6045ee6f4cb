// A batch spread over machines as the README shows it: GNU parallel hands
// each file to reelshift-cli on one of two "machines", two at a time on each.
// The machines are a stand-in for ssh (parallel-machine.sh) that runs the
// command here, each in a folder and an environment of its own; the files and
// the output folder are shared, as a mounted folder would be.
#include "CliProcess.h"

#include "ToolHarness.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

TEST(CliParallel, TwelveFilesOverTwoMachines)
{
    const std::string parallel = programPath("parallel");
    if (parallel.empty())
        GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh --tests installs it)";
    TempFolder shared;
    TempFolder machines;
    const std::string sources = shared.file("sources");
    const std::string output = shared.file("converted");
    std::filesystem::create_directories(sources);
    std::filesystem::create_directories(output);
    std::vector<QString> files;
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "clip " + std::to_string(i) + ".wav";
        std::filesystem::copy_file(clipPath(Clip::AudioOnly), sources + "/" + name);
        files.push_back(QString::fromStdString(sources + "/" + name));
    }
    writeWholeFile(sources + "/damaged.wav", "no sound here\n");
    files.push_back(QString::fromStdString(sources + "/damaged.wav"));

    const QString jobLog = QString::fromStdString(shared.file("jobs.log"));
    QStringList arguments{QStringLiteral("--ssh"), QStringLiteral(PARALLEL_MACHINE),
                          QStringLiteral("--sshlogin"), QStringLiteral("2/machine-a,2/machine-b"),
                          QStringLiteral("--joblog"), jobLog, QStringLiteral("-q"),
                          QStringLiteral("reelshift-cli"), QStringLiteral("--json"),
                          QStringLiteral("--profile"), QStringLiteral("MP3 Sound (MP3)"),
                          QStringLiteral("--output"), QString::fromStdString(output),
                          QStringLiteral("{}"), QStringLiteral(":::")};
    for (const QString& file : files)
        arguments << file;
    CliSetup setup;
    setup.program = QString::fromStdString(parallel);
    setup.home = QString::fromStdString(shared.file("home"));
    setup.variables << QStringLiteral("PARALLEL_MACHINES=") + QString::fromStdString(machines.path())
                    << QStringLiteral("PARALLEL_MACHINE_PROGRAM=") + QFileInfo(builtCli()).absolutePath();
    const CliResult run = runCli(arguments, setup, 300000);

    // parallel's status: how many jobs failed.
    EXPECT_EQ(run.exitCode, 1) << run.errText().toStdString();

    std::map<QString, QJsonObject> ended;
    for (const QJsonObject& event : run.ended()) {
        const QString source = event.value(QStringLiteral("source")).toString();
        EXPECT_EQ(ended.count(source), 0u) << "converted twice: " << source.toStdString();
        ended[source] = event;
    }
    ASSERT_EQ(ended.size(), files.size()) << run.outText().toStdString();
    for (const QString& file : files) {
        const QJsonObject& event = ended[file];
        if (file.endsWith(QLatin1String("damaged.wav"))) {
            EXPECT_EQ(event.value(QStringLiteral("mark")).toString(), QStringLiteral("failed"));
            EXPECT_TRUE(event.value(QStringLiteral("reason")).toString().contains(QStringLiteral("not a sound or video file")))
                << event.value(QStringLiteral("reason")).toString().toStdString();
        } else {
            EXPECT_EQ(event.value(QStringLiteral("mark")).toString(), QStringLiteral("converted")) << file.toStdString();
            EXPECT_TRUE(probe(event.value(QStringLiteral("output")).toString().toStdString()).ok);
        }
    }
    EXPECT_EQ(entriesOf(output).size(), 11u);

    // Each file one job, each job's status its file's; both machines worked,
    // and a machine's own folder is left as it was.
    std::map<std::string, int> jobsOn;
    int failedJobs = 0;
    const std::vector<std::string> lines = linesOf(readWholeFile(jobLog.toStdString()));
    ASSERT_EQ(lines.size(), files.size() + 1) << readWholeFile(jobLog.toStdString());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList fields = QString::fromStdString(lines[i]).split(QLatin1Char('\t'));
        ASSERT_GE(fields.size(), 9);
        ++jobsOn[fields[1].toStdString()];
        const int status = fields[6].toInt();
        EXPECT_EQ(status, fields[8].endsWith(QLatin1String("damaged.wav")) ? 1 : 0) << lines[i];
        failedJobs += status != 0;
    }
    EXPECT_EQ(failedJobs, 1);
    EXPECT_GT(jobsOn["machine-a"], 0);
    EXPECT_GT(jobsOn["machine-b"], 0);
    EXPECT_EQ(jobsOn["machine-a"] + jobsOn["machine-b"], int(files.size()));
    for (const char* machine : {"machine-a", "machine-b"})
        EXPECT_TRUE(entriesOf(machines.file(machine)).empty()) << machine;
}
