/*
 * Runs one batch by laying the files out as two row-matched models, handing them to the driver and
 * passing its signals on to the report. A file's row is its identity throughout: it numbers the
 * file in the report, finds its source again and keys its recorded destination. Ends and errors
 * meet in one handler that counts them, and the end of the batch turns those counts into the
 * closing summary before `finished` is emitted.
 */
#include "CliBatch.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CliBatch::CliBatch(const CliRequest& request, const SourceFiles& files, std::unique_ptr<BatchReport> report,
                   QObject* parent)
    : QObject(parent)
    , m_host(request)
    , m_jobs(request.jobs)
    , m_profile(request.profile)
    , m_driver(m_names, m_folders, m_host)
    , m_report(std::move(report))
{
    // As a drop queues a file: its folder, and its name as the file system
    // stores it.
    QStringList names;
    QStringList folders;
    const QChar separator = QLatin1Char(platform::kPathSeparator);
    for (const QString& file : files.files) {
        // "/a/b/clip.mp4" splits into folder "/a/b" and name "clip.mp4". Without a separator cut
        // is -1: the folder is empty and mid(0) keeps the whole text as the name. Both lists get
        // one entry per file, which keeps the rows matched.
        const qsizetype cut = file.lastIndexOf(separator);
        folders << (cut < 0 ? QString() : file.left(cut));
        const std::string stored = platform::storedName(QFile::encodeName(file).toStdString());
        // A file that is not there keeps the name it was given, and fails with
        // the tool's reason.
        names << (stored.empty() ? file.mid(cut + 1) : QFile::decodeName(QByteArray::fromStdString(stored)));
    }
    m_names.setStringList(names);
    m_folders.setFolders(folders, files.baseFolders);

    // The callbacks hold copies of the profile and the rules, as the request is only a reference
    // and need not outlive the constructor.
    const std::string profile = m_profile.toStdString();
    m_driver.setProfileName([profile] { return profile; });
    const DestinationRules rules = request.destinations;
    m_driver.setDestinationRules([rules] { return rules; });

    connect(&m_driver, &BatchDriver::entryStarting, this, [this](const QPersistentModelIndex& entry) {
        if (entry.isValid())
            m_report->started(entry.row(), sourceOf(entry.row()));
    });
    connect(&m_driver, &BatchDriver::entryProgress, this,
            [this](const QPersistentModelIndex& entry, int percent, bool) {
                if (entry.isValid())
                    m_report->progress(entry.row(), percent);
            });
    // The destination is kept by row because the signal for a file's end doesn't carry it; onEnded
    // looks it up there.
    connect(&m_driver, &BatchDriver::runRecorded, this, [this](const QPersistentModelIndex& entry, const RunRecord& record) {
        if (entry.isValid())
            m_outputs.insert(entry.row(), record.destination);
    });
    connect(&m_driver, &BatchDriver::entryEnded, this, &CliBatch::onEnded);
    // An error counts as a failed file, with its message as the reason and no note.
    connect(&m_driver, &BatchDriver::errorRaised, this, [this](const QPersistentModelIndex& entry, const QString& message) {
        onEnded(entry, QueueMark::Failed, message, QString());
    });
    connect(&m_driver, &BatchDriver::batchEnded, this, [this] {
        m_statistics.finish(m_clock.elapsed());
        BatchEnd end;
        end.converted = m_statistics.converted();
        end.withProblems = m_statistics.withProblems();
        end.failed = m_statistics.failed();
        end.stopped = m_statistics.stopped();
        end.skipped = m_statistics.skipped();
        // With 5 files queued and 3 ended, 2 were not started.
        end.notStarted = m_names.rowCount() - m_ended;
        end.milliseconds = m_statistics.elapsed(m_clock.elapsed());
        end.summary = m_statistics.summary();
        end.summaryInEnglish = m_statistics.summaryInEnglish();
        m_report->finished(end);
        emit finished();
    });
}

CliBatch::~CliBatch()
{
    // Every run has ended by then; nothing is left running.
    m_driver.release();
}

void CliBatch::start()
{
    // The clock and the counts are set before the driver starts, as its signals feed both. The
    // ended count, the destinations and the interrupt flag are not reset, so one object serves one
    // batch.
    m_clock.start();
    m_statistics.start(0);
    m_driver.outputNames().clear();
    m_driver.start(m_jobs);
}

void CliBatch::interrupt()
{
    if (m_interrupted || !m_driver.running())
        return;
    // Set before the driver is told to stop, so that a second call does nothing and exitStatus
    // gives 130 even if the batch ends within stopBatch.
    m_interrupted = true;
    m_report->stopping();
    m_driver.stopBatch();
}

int CliBatch::exitStatus() const
{
    if (m_interrupted)
        return 130;
    // A file converted from a damaged source is in place: it says so, but it
    // did not fail; nor did one skipped because its output was already there.
    const int done = m_statistics.converted() + m_statistics.withProblems() + m_statistics.skipped();
    // 3 converted, 1 with problems and 1 skipped out of 5 give 0; a failed, stopped or never
    // started file leaves the sum short and gives 1.
    return done == m_names.rowCount() ? 0 : 1;
}

void CliBatch::onEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note)
{
    if (!entry.isValid())
        return;
    ++m_ended;
    m_statistics.oneEnded(mark);
    EndedFile file;
    file.index = entry.row();
    file.source = sourceOf(entry.row());
    file.mark = mark;
    file.reason = reason;
    file.note = note;
    // Only a converted file is put in place.
    if (mark == QueueMark::Converted || mark == QueueMark::ConvertedWithProblems)
        file.output = QDir::toNativeSeparators(m_outputs.value(entry.row()));
    m_report->ended(file);
}

QString CliBatch::sourceOf(int row) const
{
    const QString folder = m_folders.index(row, 0).data().toString();
    return folder + QLatin1Char(platform::kPathSeparator) + m_names.index(row, 0).data().toString();
}
