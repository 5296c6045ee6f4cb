/*
 * Runs a program as a child process for the tests and collects its output, its error text and the
 * way it ended. runCli does this in one call, while CliRunning leaves the process going so that a
 * test can wait for a line before it calls finish. Both start through startProcess and end through
 * collect. Output read while waiting is held in m_out and put ahead of the rest, so the result has
 * all of it in order.
 */
#include "CliProcess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

QString builtCli()
{
    return QStringLiteral(CLI_PATH);
}

QStringList CliResult::lines() const
{
    QStringList list;
    for (QString line : outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line ending of carriage return and line feed leaves the first of the two behind after
        // the split.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        list << line;
    }
    return list;
}

// For runs whose whole output is JSON, one object on each line. A line that does not parse fails
// the test but still adds an empty object, so later events keep their places.
QList<QJsonObject> CliResult::events() const
{
    QList<QJsonObject> list;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
        EXPECT_TRUE(document.isObject()) << line.constData();
        list << document.object();
    }
    return list;
}

QList<QJsonObject> CliResult::ended() const
{
    QList<QJsonObject> list;
    for (const QJsonObject& event : events()) {
        if (event.value(QStringLiteral("event")).toString() == QLatin1String("ended"))
            list << event;
    }
    return list;
}

// Takes the last event whatever its kind, or an empty object if there was no output.
QJsonObject CliResult::summary() const
{
    const QList<QJsonObject> all = events();
    return all.isEmpty() ? QJsonObject() : all.last();
}

QProcessEnvironment CliSetup::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the child does not inherit the display or Qt platform of whoever runs the
    // tests.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!home.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    }
    // Inserted last, so a variable given here overrides the inherited one and even HOME. The split
    // is at the first equals sign: A=b=c sets A to b=c.
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

namespace {

void startProcess(QProcess& process, const QStringList& arguments, const CliSetup& setup)
{
    process.setProgram(setup.program.isEmpty() ? builtCli() : setup.program);
    process.setArguments(arguments);
    process.setProcessEnvironment(setup.environment());
    if (!setup.workingFolder.isEmpty())
        process.setWorkingDirectory(setup.workingFolder);
    process.start();
}

// The out argument is what the caller has already read from the process, which can't be read a
// second time.
CliResult collect(QProcess& process, QByteArray out, int timeoutMs)
{
    CliResult result;
    const bool ended = process.waitForFinished(timeoutMs);
    EXPECT_TRUE(ended) << "reelshift-cli did not end";
    // The second wait lets the killed process really end before its output and exit status are
    // read.
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    result.out = out + process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    // An exit code means nothing after a crash, so -1 stands in for it.
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

} // namespace

CliResult runCli(const QStringList& arguments, const CliSetup& setup, int timeoutMs)
{
    QProcess process;
    startProcess(process, arguments, setup);
    EXPECT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    return collect(process, QByteArray(), timeoutMs);
}

CliRunning::CliRunning(const QStringList& arguments, const CliSetup& setup)
{
    startProcess(m_process, arguments, setup);
    EXPECT_TRUE(m_process.waitForStarted()) << m_process.errorString().toStdString();
}

// A test that leaves early, as after a failed ASSERT, does not leave its process running.
CliRunning::~CliRunning()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Searches everything held since the start, so a line printed before the call counts too. False
// means that the time ran out or the process ended without the text.
bool CliRunning::waitForLine(const QString& text, int timeoutMs)
{
    const QByteArray wanted = text.toUtf8();
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        m_out += m_process.readAllStandardOutput();
        // Whole lines only: the rest may still be on its way.
        if (m_out.left(m_out.lastIndexOf('\n') + 1).contains(wanted))
            return true;
        // Checked after reading and searching, so the last output of a process that has ended is
        // still considered.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        // Waits 200 ms at most and no longer than the time left: with 50 ms to go, it waits 50.
        m_process.waitForReadyRead(int(std::min<qint64>(200, deadline.remainingTime())));
    }
    return false;
}

CliResult CliRunning::finish(int timeoutMs)
{
    return collect(m_process, std::exchange(m_out, QByteArray()), timeoutMs);
}
