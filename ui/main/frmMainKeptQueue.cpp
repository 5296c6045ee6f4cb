// The queue kept between runs: offered back once the window shows.
#include "frmMain.h"

#include "QueueKeeper.h"

#include <QTimer>

#include <algorithm>

void frmMain::offerKeptQueue()
{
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
