#include "QueueKeeper.h"

#include "KeptExtras.h"
#include "RunLogStore.h"
#include "ui/marks/QueueEntryMarks.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>

namespace {

QString lineText(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->text() : QString();
}

} // namespace

QueueKeeper::QueueKeeper(QListWidget* names, QListWidget* folders, QObject* parent)
    : QObject(parent)
    , m_names(names)
    , m_folders(folders)
    , m_path(defaultPath())
    , m_lock(m_path + QLatin1String(".lock"))
    , m_writer(m_path, [this](const QString& error) {
        QMetaObject::invokeMethod(this, [this, error] { written(error); }, Qt::QueuedConnection);
    })
{
    // Held as long as the program runs, so never stale by age; a crashed
    // copy's lock is taken over when its process is gone.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!m_lock.tryLock(0)) {
        m_trouble = m_lock.error() == QLockFile::LockFailedError ? Trouble::OtherCopy : Trouble::NoLockFile;
    }

    // Not restarted by later changes: a steady stream of them (a batch of
    // tiny files) is still written every kDelayMs.
    m_delay.setObjectName(QStringLiteral("queueKeeperDelay"));
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &QueueKeeper::save);
    watch(names);
    watch(folders);
}

QueueKeeper::~QueueKeeper()
{
    if (m_delay.isActive())
        save();
}

QString QueueKeeper::defaultPath()
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Reelshift"),
                          QStringLiteral("Reelshift"));
    return QFileInfo(store.fileName()).absolutePath() + QLatin1String("/Reelshift.queue");
}

void QueueKeeper::watch(QListWidget* list)
{
    const QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &QueueKeeper::changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &QueueKeeper::changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, &QueueKeeper::changed);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // A running entry's percentage and a file's details are not
                // kept: they would rewrite the queue for nothing.
                if (roles.size() == 1 && (roles.first() == QueueProgressRole || roles.first() == QueueDetailsRole))
                    return;
                changed();
            });
    connect(model, &QAbstractItemModel::modelReset, this, &QueueKeeper::changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, &QueueKeeper::changed);
}

KeptEntries QueueKeeper::takeKept()
{
    if (!owner())
        return {};
    const QueueFile::Contents kept = QueueFile::read(m_path);
    m_keptFileFound = kept.state != QueueFile::State::Missing;
    if (kept.state == QueueFile::State::Unreadable || kept.state == QueueFile::State::NewerVersion)
        QueueFile::setAside(m_path, kept.state);
    KeptEntries entries = kept.entries;
    KeptExtras(m_path).read(entries, kept.stamp);
    RunLogStore(m_path).read(entries, kept.stamp);
    return entries;
}

void QueueKeeper::restore(const KeptEntries& entries)
{
    for (const KeptEntry& entry : entries) {
        // Data set before the item joins the list: one insertion, no changes.
        auto* item = new QListWidgetItem(entry.name);
        // Nothing runs after a restart: an entry that was running comes back
        // as not converted rather than showing a conversion that is not there.
        if (entry.mark != QueueMark::None && entry.mark != QueueMark::Running)
            item->setData(QueueMarkRole, int(entry.mark));
        if (!entry.reason.isEmpty())
            item->setData(QueueReasonRole, entry.reason);
        if (entry.run)
            setRunRecord(item, entry.run);
        m_names->addItem(item);
        auto* folder = new QListWidgetItem(entry.folder);
        if (!entry.baseFolder.isEmpty())
            folder->setData(QueueBaseFolderRole, entry.baseFolder);
        m_folders->addItem(folder);
    }
}

std::optional<RunRecord> QueueKeeper::keptRun(const QString& id) const
{
    return RunLogStore(m_path).readRun(id);
}

void QueueKeeper::startKeeping()
{
    if (!owner())
        return;
    m_keeping = true;
    // Replaces a kept queue that was put back or turned down; with nothing
    // kept and nothing queued there is nothing to write.
    if (m_keptFileFound || m_names->count() > 0)
        m_delay.start();
}

void QueueKeeper::flush()
{
    if (m_delay.isActive())
        save();
    m_writer.waitUntilWritten();
}

KeptEntries QueueKeeper::snapshot() const
{
    KeptEntries entries;
    const int count = m_names->count();
    entries.reserve(count);
    for (int row = 0; row < count; ++row) {
        const QListWidgetItem* item = m_names->item(row);
        KeptEntry entry;
        entry.name = item->text();
        entry.folder = lineText(m_folders, row);
        if (const QListWidgetItem* folder = m_folders->item(row))
            entry.baseFolder = folder->data(QueueBaseFolderRole).toString();
        // A value no mark has is kept as no mark rather than making the file
        // unreadable.
        entry.mark = queueMarkOf(item);
        entry.reason = queueReasonOf(item);
        entry.run = runRecordOf(item);
        entries.append(entry);
    }
    return entries;
}

void QueueKeeper::changed()
{
    if (m_keeping && !m_delay.isActive())
        m_delay.start();
}

void QueueKeeper::save()
{
    m_delay.stop();
    m_writer.submit(snapshot());
}

void QueueKeeper::written(const QString& error)
{
    if (error.isEmpty()) {
        m_failures = 0;
        setTrouble(Trouble::None);
    } else if (++m_failures == kFailuresTold) {
        setTrouble(Trouble::Writing, error);
    }
}

QString QueueKeeper::trouble() const
{
    switch (m_trouble) {
    case Trouble::OtherCopy: return tr("Queue not kept on disk: another copy of the program keeps it.");
    case Trouble::NoLockFile: return tr("Queue not kept on disk: its lock file cannot be made.");
    case Trouble::Writing: return tr("Queue not kept on disk: %1. Trying again.").arg(m_writeError);
    case Trouble::None: break;
    }
    return QString();
}

void QueueKeeper::setTrouble(Trouble trouble, const QString& writeError)
{
    if (trouble == m_trouble && writeError == m_writeError)
        return;
    m_trouble = trouble;
    m_writeError = writeError;
    emit troubleChanged(this->trouble());
}
