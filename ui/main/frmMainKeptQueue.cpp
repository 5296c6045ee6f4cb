// The queue kept between runs: offered back once the window shows; what
// keeps it from being kept is said at the foot of the "Statistics" panel,
// without holding a running batch.
#include "frmMain.h"

#include "batch/BatchDriver.h"
#include "ui/keptqueue/QueueKeeper.h"

#include <QLabel>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

void frmMain::offerKeptQueue()
{
    connect(m_queueKeeper.get(), &QueueKeeper::troubleChanged, this, &frmMain::showKeptQueueTrouble);
    showKeptQueueTrouble(m_queueKeeper->trouble());
    // Read and checked on a thread of its own: thousands of kept entries
    // would hold the window as long as that takes. Nothing else reads or
    // writes the kept queue until it is asked about.
    auto kept = std::make_shared<KeptEntries>();
    m_keptQueueReading = QThread::create([this, kept] { *kept = m_queueKeeper->takeKept(); });
    connect(m_keptQueueReading, &QThread::finished, this, [this, kept] {
        m_keptQueueReading->wait();
        delete m_keptQueueReading;
        m_keptQueueReading = nullptr;
        askAboutKeptQueue(*kept);
    });
    m_keptQueueReading->start();
}

void frmMain::askAboutKeptQueue(const KeptEntries& kept)
{
    // Nothing is taken when another copy owns the kept queue.
    const auto left = std::count_if(kept.begin(), kept.end(), [](const KeptEntry& e) { return e.notConverted(); });
    // A queue that was all done is not worth a question.
    if (left > 0) {
        const QMessageBox::StandardButton answer =
            showPrompt(tr("%n files were left in the queue last time. Put them back?", nullptr, int(left)),
                       kApplicationTitle, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            // From the next turn on, a part at a time: filling the lists
            // with thousands of entries at once would hold the window several
            // times as long. A batch started meanwhile waits for the rest.
            m_driver->setEntriesComing(true);
            restoreKeptQueue(std::make_shared<const KeptEntries>(kept), 0);
            return;
        }
    }
    // Whatever was not put back is discarded with the next write.
    m_queueKeeper->startKeeping();
}

void frmMain::restoreKeptQueue(const std::shared_ptr<const KeptEntries>& kept, qsizetype from)
{
    constexpr qsizetype kPart = 1000;
    QTimer::singleShot(0, this, [this, kept, from] {
        m_queueKeeper->restore(kept->mid(from, kPart));
        if (from + kPart < kept->size()) {
            m_driver->entriesAdded();
            restoreKeptQueue(kept, from + kPart);
            return;
        }
        m_queueKeeper->startKeeping();
        m_driver->setEntriesComing(false);
    });
}

void frmMain::showKeptQueueTrouble(const QString& trouble)
{
    lblKeptQueue->setText(trouble);
    // A long reason may not fit the panel's two lines.
    lblKeptQueue->setToolTip(trouble);
    lblKeptQueue->setVisible(!trouble.isEmpty());
}
