// The queue: two parallel lists, the visible names and the hidden directories.
#include "frmMain.h"

#include "QueueInsertion.h"
#include "QueueList.h"
#include "batch/BatchDriver.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSignalBlocker>

namespace {

QString lineText(const QListWidget* list, int position)
{
    const QListWidgetItem* item = position >= 0 ? list->item(position) : nullptr;
    return item ? item->text() : QString();
}

// Appends line i of names and of directories to each list, all in one
// insertion per list: the lists and whatever watches them hear of one
// change, however many files a drop brings.
void appendEntries(QListWidget* nameList, QListWidget* pathList, const QStringList& directories,
                   const QStringList& names)
{
    const QSignalBlocker blockNames(nameList);
    const QSignalBlocker blockPaths(pathList);
    nameList->addItems(names);
    pathList->addItems(directories);
}

} // namespace

int frmMain::selectedPosition() const
{
    const QList<QListWidgetItem*> selected = lstFilename->selectedItems();
    return selected.isEmpty() ? -1 : lstFilename->row(selected.first());
}

void frmMain::AddQueueEntry(const QString& directory, const QString& fileName)
{
    appendEntries(lstFilename, lstPath, {directory}, {fileName});
}

QString frmMain::GetFilePath(const QString& FileName)
{
    // Only the separator ends the scan; the separator itself goes.
    const QChar separator = QLatin1Char(platform::kPathSeparator);
    for (qsizetype i = FileName.size(); i >= 1; --i) {
        if (FileName.at(i - 1) == separator)
            return FileName.left(i - 1);
    }
    return QString();
}

QString frmMain::GetLongFileName(const QString& path)
{
    const std::string stored = platform::storedName(QFile::encodeName(path).toStdString());
    return TrimAtNull(QFile::decodeName(QByteArray::fromStdString(stored)));
}

QString frmMain::TrimAtNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

void frmMain::lstFilename_OLEDragDrop(const QStringList& paths)
{
    // A folder adds the media files in it and its subfolders; see
    // QueueInsertion.
    m_insertion->add(paths);
}

bool frmMain::entriesComing() const
{
    return m_insertion->busy();
}

void frmMain::lstFilename_Click()
{
    const int position = selectedPosition();
    {
        const QSignalBlocker block(lstPath);
        lstPath->setCurrentRow(position);
    }
    lblDate->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    lblPath->setText(lineText(lstPath, lstPath->currentRow()));
    showSelectedReason();
}

void frmMain::selectQueuePosition(int position)
{
    {
        const QSignalBlocker block(lstFilename);
        lstFilename->setCurrentRow(position);
    }
    lstFilename_Click();
}

void frmMain::imgRemove_Click()
{
    const int position = selectedPosition();
    if (position < 0)
        return;
    // Converting several at once, a running entry that goes is stopped: its
    // file would have nothing in the queue to tell of it.
    if (m_driver->severalRunning())
        m_driver->stopEntry(QPersistentModelIndex(lstFilename->model()->index(position, 0)));
    // The statistics keep their texts: the selection handler does not run.
    const QSignalBlocker blockNames(lstFilename);
    const QSignalBlocker blockPaths(lstPath);
    delete lstFilename->takeItem(position);
    delete lstPath->takeItem(position);
    lstFilename->setCurrentRow(-1);
    lstFilename->clearSelection();
    lstPath->setCurrentRow(-1);
    showSelectedReason(); // the reason went with its entry
}

void frmMain::imgUp_Click()
{
    lstFilename->setFocus();
    const int position = selectedPosition();
    if (position > 0)
        selectQueuePosition(position - 1);
}

void frmMain::imgDown_Click()
{
    lstFilename->setFocus();
    const int position = selectedPosition();
    if (position != lstFilename->count() - 1)
        selectQueuePosition(position + 1);
}

void frmMain::mmuClearAllFiles_Click()
{
    // What a drop has not put in yet stays out too.
    m_insertion->cancel();
    if (m_driver->severalRunning())
        m_driver->stop();
    const QSignalBlocker blockNames(lstFilename);
    const QSignalBlocker blockPaths(lstPath);
    lstFilename->clear();
    lstPath->clear();
    showSelectedReason();
    updateBatchProgress(); // what is left of a running batch, at once
}

std::string frmMain::selectedFileName() const
{
    return QFile::encodeName(lineText(lstFilename, selectedPosition())).toStdString();
}

std::string frmMain::selectedDirectory() const
{
    return QFile::encodeName(lineText(lstPath, lstPath->currentRow())).toStdString();
}
