#pragma once

#include "ui/keptqueue/KeptEntryPrint.h"
#include "MainWindowFixture.h"

#include "ui/keptqueue/QueueFile.h"
#include "ui/keptqueue/QueueKeeper.h"

#include <QListWidget>

// A main window test that reads and prepares the kept queue in the test's own
// settings folder, and starts windows the way the program does: shown, with
// the kept queue's question answered.
class KeptQueueFixture : public MainWindowTest {
protected:
    QString keptFolder() const { return settingsFolder.filePath(QStringLiteral("Reelshift")); }
    QString keptPath() const { return keptFolder() + QStringLiteral("/Reelshift.queue"); }

    QueueFile::Contents kept() const { return QueueFile::read(keptPath()); }
    void writeKept(const KeptEntries& entries) const { ASSERT_TRUE(QueueFile::write(keptPath(), entries)); }
    void writeKeptBytes(const QByteArray& content) const
    {
        QDir().mkpath(keptFolder());
        QFile file(keptPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static KeptEntry entry(const QString& name, const QString& folder) { return {name, folder, QueueMark::None, {}}; }

    // A shown window, once it has dealt with the kept queue; every question
    // is recorded and answered with `answer`.
    std::unique_ptr<frmMain> startWindow(QMessageBox::StandardButton answer)
    {
        auto window = openWindow();
        window->setPrompt([this, answer](const QString& text, const QString& caption, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons) {
            prompts.push_back({text, caption, icon, buttons});
            return answer;
        });
        window->show();
        EXPECT_TRUE(waitFor([&] { return window->queueKeeper().keeping(); }));
        return window;
    }

    static QStringList names(const frmMain& window)
    {
        QStringList result;
        for (int i = 0; i < window.lstFilename->count(); ++i)
            result << window.lstFilename->item(i)->text();
        return result;
    }

    // The window's queue as the lists and their items' data hold it.
    static KeptEntries queueOf(const frmMain& window)
    {
        KeptEntries entries;
        for (int i = 0; i < window.lstFilename->count(); ++i) {
            const QListWidgetItem* item = window.lstFilename->item(i);
            const QListWidgetItem* folder = window.lstPath->item(i);
            entries.append({item->text(), folder ? folder->text() : QStringLiteral("(missing)"),
                            QueueMark(item->data(QueueMarkRole).toInt()), item->data(QueueReasonRole).toString()});
        }
        return entries;
    }
};
