#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Running reelshift-cli as a user's script does: a child process, its output
// read whole.

// The profile most tests convert with: quick, and sound only.
inline const QString kMp3Profile = QStringLiteral("MP3 Sound (MP3)");

// The built command, in the build's program folder beside the real tool.
QString builtCli();

struct CliResult {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // Standard output's lines, without their ends (on Windows "\r\n").
    QStringList lines() const;
    // Standard output's lines, each parsed as a JSON object; a line that is
    // not one fails the test.
    QList<QJsonObject> events() const;
    // The "ended" events, by source.
    QList<QJsonObject> ended() const;
    QJsonObject summary() const;
};

// How a run is set up: the command (by default the built one), the folder it
// runs in, and the environment: the test's own without a display or a Qt
// platform, HOME and the configuration folder in `home` so the user's own
// settings are never near.
struct CliSetup {
    QString program;
    QString workingFolder;
    QString home;
    QStringList variables; // NAME=value, set for this run
    QProcessEnvironment environment() const;
};

CliResult runCli(const QStringList& arguments, const CliSetup& setup = {}, int timeoutMs = 120000);

// A started run, for what a test does while it runs.
class CliRunning {
public:
    CliRunning(const QStringList& arguments, const CliSetup& setup = {});
    ~CliRunning();
    qint64 pid() const { return m_process.processId(); }
    // Waits for a line of standard output that contains the text; false when
    // the run ended or the wait was long.
    bool waitForLine(const QString& text, int timeoutMs = 60000);
    CliResult finish(int timeoutMs = 120000);

private:
    QProcess m_process;
    QByteArray m_out;
};
