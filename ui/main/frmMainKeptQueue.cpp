// The queue kept between runs: offered back once the window shows; what
// keeps it from being kept is said at the foot of the "Statistics" panel,
// without holding a running batch.
#include "frmMain.h"

#include "ui/keptqueue/QueueKeeper.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

void frmMain::offerKeptQueue()
{
    connect(m_queueKeeper.get(), &QueueKeeper::troubleChanged, this, &frmMain::showKeptQueueTrouble);
    showKeptQueueTrouble(m_queueKeeper->trouble());
    // Nothing is taken when another copy owns the kept queue.
    const KeptEntries kept = m_queueKeeper->takeKept();
    const auto left = std::count_if(kept.begin(), kept.end(), [](const KeptEntry& e) { return e.notConverted(); });
    // A queue that was all done is not worth a question.
    if (left > 0) {
        const QMessageBox::StandardButton answer =
            showPrompt(QStringLiteral("%1 files were left in the queue last time. Put them back?").arg(left),
                       kApplicationTitle, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            // On the next turn: reading the file and filling the lists with
            // thousands of entries would hold the window twice as long at once.
            QTimer::singleShot(0, this, [this, kept] {
                m_queueKeeper->restore(kept);
                m_queueKeeper->startKeeping();
            });
            return;
        }
    }
    // Whatever was not put back is discarded with the next write.
    m_queueKeeper->startKeeping();
}

void frmMain::showKeptQueueTrouble(const QString& trouble)
{
    lblKeptQueue->setText(trouble);
    // A long reason may not fit the panel's two lines.
    lblKeptQueue->setToolTip(trouble);
    lblKeptQueue->setVisible(!trouble.isEmpty());
}
