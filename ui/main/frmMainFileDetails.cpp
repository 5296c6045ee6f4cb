// What the queued files hold and how big their outputs will be: each file's
// details read in the background as it joins the queue, shown with its
// output's estimate for the selected entry; the question before a batch
// whose outputs may not fit; the one message of a batch a full disk stopped.
#include "frmMain.h"

#include "QueueList.h"
#include "batch/BatchDriver.h"
#include "batch/SizeText.h"
#include "engine/ToolFileName.h"
#include "filedetails/FileDetailsQueue.h"
#include "filedetails/OutputEstimate.h"
#include "reasons/ReasonText.h"
#include "platform/PathSeparator.h"
#include "platform/ProgramFolder.h"
#include "ui/common/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// "0:09", "1:02:03"; under a minute with hundredths, as the tool writes them.
QString lengthText(double seconds)
{
    // Padding to five characters keeps two digits before the decimal sign: 9.5 becomes "9.50",
    // then "09.50", and is shown as "0:09.50". The sign itself is the locale's.
    if (seconds < 60)
        return QStringLiteral("0:%1").arg(QLocale().toString(seconds, 'f', 2).rightJustified(5, QLatin1Char('0')));
    // The duration is passed in whole milliseconds, so 62.5 seconds goes in as 62500; anything
    // finer is cut off.
    return BatchStatistics::formatDuration(qint64(seconds * 1000));
}

} // namespace

// Makes the details label and the background reader, then ties them to the queue, the profile
// lists and the batch driver. All of those must exist already. Run it once: a second call would
// connect the lists and the driver again, and a full disk would be told twice.
void frmMain::connectFileDetails()
{
    lblDetails = new QLabel(Frame4);
    lblDetails->setObjectName(QStringLiteral("lblDetails"));
    lblDetails->setGeometry(twipRect(120, 2340, 3210, 945));
    lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDetails->setWordWrap(true);
    // Reasons and codec names come from outside the program; as plain text, a "<" in them is shown
    // and not taken for markup.
    lblDetails->setTextFormat(Qt::PlainText);
    lblDetails->setAccessibleName(tr("File details"));
    lblDetails->hide();

    // The folder comes as bytes in the file system's encoding, so it is decoded as a file name to
    // keep letters outside ASCII intact.
    const QString tool = QFile::decodeName(
        QByteArray::fromStdString(platform::programFolder() + platform::kPathSeparator + kToolFileName));
    m_details = std::make_unique<FileDetailsQueue>(*lstFilename->model(), tool);
    // The defaults for free space and for the question are set here, so setFreeSpaceSource and
    // setFitQuestion have to be called after this method or their values are overwritten.
    m_freeSpace = platform::diskSpace;
    m_askFits = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, kApplicationTitle, text, QMessageBox::NoButton, this);
        QPushButton* anyway = box.addButton(tr("Convert Anyway"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.exec();
        // Only the "Convert Anyway" button counts as yes; Cancel or closing the box gives false,
        // and the batch does not start.
        return box.clickedButton() == anyway;
    };

    // The folder line comes after the name's, so the entry is whole then.
    connect(lstPath->model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        const QChar separator = QLatin1Char(platform::kPathSeparator);
        for (int row = first; row <= last; ++row) {
            const QListWidgetItem* name = lstFilename->item(row);
            const QListWidgetItem* folder = lstPath->item(row);
            // Reading ends later, when rows may have moved or gone; a persistent index follows its
            // entry where a plain row number would point at another file.
            if (name && folder)
                m_details->add(QPersistentModelIndex(lstFilename->model()->index(row, 0)),
                               folder->text() + separator + name->text());
        }
    });
    // Details of other entries need no redraw, as they are taken from the item once it is
    // selected.
    connect(m_details.get(), &FileDetailsQueue::detailsChanged, this, [this](const QPersistentModelIndex& entry) {
        if (entry.row() == selectedPosition())
            showSelectedDetails();
    });
    // The estimate follows the profile and the custom settings.
    for (QComboBox* combo : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8, Combo9})
        connect(combo, &QComboBox::currentTextChanged, this, &frmMain::showSelectedDetails);

    // A batch has the cores: the reading waits for its end.
    connect(m_driver.get(), &BatchDriver::batchStarting, this, [this] {
        m_details->setHeld(true);
        // A message left from an earlier batch must not be shown at the end of this one.
        m_diskFullMessage.clear();
    });
    // Only kept here, not shown. If several files report a full disk, the last message replaces
    // the others, so the user is told once.
    connect(m_driver.get(), &BatchDriver::diskFull, this,
            [this](const QPersistentModelIndex&, const QString& message) { m_diskFullMessage = message; });
    connect(m_driver.get(), &BatchDriver::batchEnded, this, [this] {
        // Reading resumes before the early return below, so it goes on after every batch and not
        // only after one that filled the disk.
        m_details->setHeld(false);
        if (m_diskFullMessage.isEmpty())
            return;
        // Told once the other running files have stopped, outside the
        // converter's event.
        QTimer::singleShot(0, this, [this, message = m_diskFullMessage] {
            showPrompt(ReasonText::translated(message), kApplicationTitle, QMessageBox::Warning, QMessageBox::Ok);
        });
        // The timer's lambda holds its own copy of the message, so the member can be cleared
        // before the prompt appears.
        m_diskFullMessage.clear();
    });
}

// Replaces the message box. The function gets the shortfall text and returns true to convert
// anyway; it must not be empty, since batchFits calls it unchecked.
void frmMain::setFitQuestion(std::function<bool(const QString& text)> ask)
{
    m_askFits = std::move(ask);
}

void frmMain::setFreeSpaceSource(FreeSpaceSource freeSpace)
{
    m_freeSpace = std::move(freeSpace);
}

// Valid only after connectFileDetails has made the reader, and for as long as the window keeps it.
FileDetailsQueue& frmMain::fileDetails()
{
    return *m_details;
}

// Builds the whole text anew from what is stored on the selected item, so it can be called after
// any change of selection, details, profile or custom setting.
void frmMain::showSelectedDetails()
{
    if (!lblDetails)
        return; // the panel is still being made
    const int position = selectedPosition();
    const QListWidgetItem* item = position >= 0 ? lstFilename->item(position) : nullptr;
    // A reason, or the selected file's own progress, has the place first.
    if (!item || !lblReason->isHidden() || !prgSelected->isHidden()) {
        // isHidden looks at the widget's own flag, so the test above also holds while the window
        // itself is not yet on screen.
        lblDetails->hide();
        return;
    }
    // Three cases follow: nothing stored means the file is still to be read, stored but not
    // readable gives the reason, and otherwise the lines are put together.
    const QVariant stored = item->data(QueueDetailsRole);
    QString text;
    if (!stored.isValid()) {
        text = tr("Reading the file's details...");
    } else {
        const MediaDetails details = stored.value<MediaDetails>();
        if (!details.readable) {
            text = tr("Its details could not be read: %1").arg(details.reason);
        } else {
            QStringList lines;
            // A negative length stands for unknown; zero is a real length and is shown as
            // "0:00.00".
            QString first = details.seconds >= 0 ? tr("Length %1").arg(lengthText(details.seconds))
                                                 : tr("Length unknown");
            // A negative size is unknown too, and is then left out without a word.
            if (details.bytes >= 0)
                first += QStringLiteral(", ") + sizeText(quint64(details.bytes));
            lines << first;
            // Four significant digits keep broadcast rates apart from round ones: 23.976 is shown
            // as 23.98, while 25 stays 25.
            if (details.hasVideo())
                lines << tr("%1x%2, %3 fps")
                             .arg(details.width)
                             .arg(details.height)
                             .arg(QLocale().toString(details.frameRate, 'g', 4));
            QStringList codecs;
            // Each codec is listed only if its stream exists, so a file with sound alone gets no
            // empty entry or stray comma.
            if (details.hasVideo())
                codecs << details.videoCodec;
            if (details.hasAudio())
                codecs << details.audioCodec;
            lines << tr("Codecs: %1").arg(codecs.join(QStringLiteral(", ")));
            const ProfileEntry* profile = findProfile(Combo1->currentText().toStdString());
            if (profile) {
                // The custom values are read afresh from the lists each time, which is why a
                // change in any of them calls this method.
                const OutputEstimate estimate = estimateOutput(details, *profile, customProfile(customValues()));
                if (!estimate.known)
                    lines << tr("Output size: unknown (no length)");
                else if (estimate.fromQuality)
                    lines << tr("Output: about %1 (a guess: the profile sets a quality)").arg(sizeText(estimate.bytes));
                else
                    lines << tr("Output: %1 (bitrates x length)").arg(sizeText(estimate.bytes));
            }
            text = lines.join(QLatin1Char('\n'));
        }
    }
    lblDetails->setText(text);
    lblDetails->show();
}

// Asked by imgConvert_Click before anything starts: true lets the batch go on, either because no
// drive is short or because the user accepts it.
bool frmMain::batchFits()
{
    const ProfileEntry* profile = findProfile(Combo1->currentText().toStdString());
    if (!profile)
        return true; // the profile table says so as the batch starts
    const DestinationRules rules = destinationRules();
    const QString output = txtOutput->text();
    // Given its full size at once, because the entries below point into it: growing it later would
    // move the details and leave those pointers dangling. It must also outlive the call to
    // drivesShort.
    std::vector<MediaDetails> read(std::size_t(lstFilename->count()));
    std::vector<FitEntry> entries;
    entries.reserve(read.size());
    const QChar separator = QLatin1Char(platform::kPathSeparator);
    for (int row = 0; row < lstFilename->count(); ++row) {
        const QListWidgetItem* name = lstFilename->item(row);
        const QListWidgetItem* folder = lstPath->item(row);
        if (!name || !folder)
            continue;
        FitEntry entry;
        entry.source = folder->text() + separator + name->text();
        // The base folder is kept on the folder list's item, whereas the details are on the name
        // list's item.
        entry.outputFolder
            = destinationFolder(rules, output, folder->text(), folder->data(QueueBaseFolderRole).toString());
        const QVariant stored = name->data(QueueDetailsRole);
        // A file not read yet still goes into the check, only without details.
        if (stored.isValid()) {
            read[std::size_t(row)] = stored.value<MediaDetails>();
            entry.details = &read[std::size_t(row)];
        }
        entries.push_back(entry);
    }
    const std::vector<DriveShortfall> drives
        = drivesShort(entries, *profile, customProfile(customValues()), m_freeSpace);
    // The question is put only when some drive is short, and once for all such drives together.
    return drives.empty() || m_askFits(shortfallText(drives));
}
