#include "DetailsReader.h"

#include "platform/FileQueries.h"
#include "platform/ProcessPriority.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QTimer>

namespace {

// A probe reads a file's first megabytes; one that takes longer waits on
// something (a share that went away), and its slot is wanted back.
constexpr int kProbeLimitMs = 30000;

} // namespace

DetailsReader::DetailsReader(const QString& tool, QObject* parent)
    : QObject(parent)
    , m_tool(tool)
{
}

DetailsReader::~DetailsReader()
{
    for (QProcess* probe : findChildren<QProcess*>()) {
        probe->disconnect(this);
#ifdef Q_OS_WIN
        // A probe ended from outside leaves its FFmpeg's console host behind
        // under Wine, holding our output open: a probe takes well under a
        // second, so it is let end on its own first.
        if (probe->waitForFinished(3000))
            continue;
#endif
        probe->kill();
        probe->waitForFinished(5000);
    }
}

void DetailsReader::read(quint64 id, const QString& path)
{
    m_waiting.emplace_back(id, path);
    startMore();
}

void DetailsReader::setLimit(int limit)
{
    m_limit = limit;
    startMore();
}

void DetailsReader::forgetWaiting()
{
    m_waiting.clear();
}

void DetailsReader::startMore()
{
    while (m_running < m_limit && !m_waiting.empty()) {
        const auto [id, path] = m_waiting.front();
        m_waiting.pop_front();
        // A pipe or a device is no file to read ahead: FFmpeg would wait on
        // it for ever.
        if (!platform::isRegularFile(QFile::encodeName(path).toStdString())) {
            MediaDetails details;
            details.reason = QCoreApplication::translate("MediaDetails", "it is not an ordinary file");
            emit detailsRead(id, details);
            continue;
        }
        auto* probe = new QProcess(this);
        probe->setProcessChannelMode(QProcess::SeparateChannels);
        probe->setStandardInputFile(QProcess::nullDevice());
        probe->setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
        // Detached, as the batch's tools are: a console tool then gets no
        // console host, which would outlive a killed probe and hold the
        // window's own output open.
        probe->setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= DETACHED_PROCESS; });
#endif
        ++m_running;
        const quint64 number = id;
        const auto ended = [this, probe, number](bool well) {
            const MediaDetails details = MediaDetails::fromProbe(probe->readAllStandardOutput(), well);
            probe->deleteLater();
            --m_running;
            emit detailsRead(number, details);
            startMore();
        };
        connect(probe, &QProcess::finished, this, [ended](int code, QProcess::ExitStatus status) {
            ended(status == QProcess::NormalExit && code == 0);
        });
        connect(probe, &QProcess::errorOccurred, this, [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended(false);
        });
        probe->start(m_tool, {QStringLiteral("-probe"), path});
        // Background work: behind a batch's tools and the window, and the
        // FFmpeg it starts with it.
        if (probe->processId() > 0)
            platform::lowerProcessPriority(probe->processId());
        QTimer::singleShot(kProbeLimitMs, probe, [probe] { probe->kill(); });
    }
}
