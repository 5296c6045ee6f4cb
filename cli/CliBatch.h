#pragma once

#include "BatchReport.h"
#include "CliHost.h"
#include "CliOptions.h"
#include "SourceFiles.h"
#include "SourceFolderModel.h"

#include "batch/BatchDriver.h"
#include "batch/BatchStatistics.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringListModel>

#include <memory>

// One batch of the command line: the files as the driver's queue (a Qt Core
// models, names and folders row for row, each folder with the base it came
// in with), converted by the window's batch
// driver with the request's settings, told through a report.
class CliBatch : public QObject {
    Q_OBJECT
public:
    CliBatch(const CliRequest& request, const SourceFiles& files, std::unique_ptr<BatchReport> report,
             QObject* parent = nullptr);
    ~CliBatch() override;

    void start();
    // Ctrl+C: every running file stops as Stop stops it, and none starts.
    void interrupt();
    // The exit status once `finished` came: 0 every file converted, 1 any
    // did not, 130 after an interrupt. A file converted with problems or
    // skipped (its output was already there) did not fail.
    int exitStatus() const;

signals:
    void finished();

private:
    void onEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note);
    QString sourceOf(int row) const;

    CliHost m_host;
    int m_jobs;
    QString m_profile;
    QStringListModel m_names;
    SourceFolderModel m_folders;
    BatchDriver m_driver;
    std::unique_ptr<BatchReport> m_report;
    BatchStatistics m_statistics;
    QElapsedTimer m_clock;
    QHash<int, QString> m_outputs; // row -> the run's destination, as recorded
    int m_ended = 0;
    bool m_interrupted = false;
};
