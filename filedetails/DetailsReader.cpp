#include "DetailsReader.h"

#include <QCoreApplication>
#include <QProcess>

DetailsReader::DetailsReader(const QString& tool, QObject* parent)
    : QObject(parent)
    , m_tool(tool)
{
}

DetailsReader::~DetailsReader()
{
    for (QProcess* probe : findChildren<QProcess*>()) {
        probe->disconnect(this);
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
        auto* probe = new QProcess(this);
        probe->setProcessChannelMode(QProcess::SeparateChannels);
        probe->setStandardInputFile(QProcess::nullDevice());
        probe->setStandardErrorFile(QProcess::nullDevice());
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
    }
}
