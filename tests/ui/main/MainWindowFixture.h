#pragma once

#include "platform/PathSeparator.h"

#include "ui/marks/QueueEntryMarks.h"
#include "ui/main/QueueList.h"
#include "ui/main/frmMain.h"

#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(QueueMark mark, std::ostream* os)
{
    const char* names[] = {"None", "Running", "Converted", "Failed", "Stopped", "?", "Skipped"};
    const int value = int(mark);
    *os << (value >= 0 && value < 7 ? names[value] : "?");
}

// The value that follows an option in a run's arguments; empty when absent.
inline QString optionValue(const QStringList& args, const QString& option)
{
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// One message the window asked to show.
struct PromptCall {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// A main window in a temporary program folder (with the fake tool as its
// conversion tool) and a temporary settings store. Messages are recorded and
// answered with OK; ending the program is counted. Timer1's own timeouts are
// held back: tests tick it by hand, so a run ends exactly on a tick they give.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        folder.installFakeTool();
    }

    std::unique_ptr<frmMain> openWindow()
    {
        auto window = std::make_unique<frmMain>();
        window->setPrompt([this](const QString& text, const QString& caption, QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons) {
            prompts.push_back({text, caption, icon, buttons});
            return QMessageBox::Ok;
        });
        window->setEndProgram([this] { ++programEnds; });
        window->Timer1->blockSignals(true);
        return window;
    }

    // The store the window uses, for reading and preparing values.
    std::unique_ptr<QSettings> store() const
    {
        auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                    QStringLiteral("Reelshift"), QStringLiteral("Reelshift"));
        settings->beginGroup(QStringLiteral("Options"));
        return settings;
    }

    // Native paths, as the queue holds them.
    QString inputFolder() const { return QString::fromStdString(folder.file("in")); }
    QString inputPath(const QString& name) const
    {
        return inputFolder() + QLatin1Char(platform::kPathSeparator) + name;
    }

    // Queues the names, all in the input folder.
    void queue(frmMain& window, const QStringList& names) const
    {
        for (const QString& name : names)
            window.AddQueueEntry(inputFolder(), name);
    }

    std::string recordFile() const { return folder.file("record.txt"); }

    // Gives the fake tool's run for this source its own behaviour (lines of
    // FakeTool.cpp's settings), so runs at once can differ.
    void steer(const QString& path, const char* settings) const
    {
        QFile file(path + ".fake");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

    // True once the latest tool run was given this source file.
    bool toolGot(const QString& name) const
    {
        const std::string text = readFile(recordFile());
        return text.find("\n" + inputPath(name).toStdString() + "\n") != std::string::npos;
    }

    // The arguments of the latest tool run, one per line as the tool got them.
    QStringList toolArguments() const
    {
        QStringList args = QString::fromStdString(readFile(recordFile())).split(QLatin1Char('\n'));
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
        return args;
    }

    // Waits (generously) until the latest tool run was given this source.
    bool waitForToolWith(const QString& name) const
    {
        return waitFor([&] { return toolGot(name); });
    }

    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return true;
    }

    // Delivers Timer1's ticks by hand until done() holds; the check follows
    // every tick.
    static bool tickUntil(frmMain& window, const std::function<bool()>& done, int timeoutMs = 30000)
    {
        return waitFor(
            [&] {
                if (done())
                    return true;
                window.pollTimer().tick();
                return done();
            },
            timeoutMs);
    }

    // Ticks until the batch is over (Timer1 off for good). sawFailed tells
    // whether "Failed" showed on the way: an entry's result stays in the
    // status line until the next entry's first tick.
    static bool tickUntilBatchEnds(frmMain& window, bool& sawFailed, int timeoutMs)
    {
        sawFailed = false;
        return tickUntil(
            window,
            [&] {
                sawFailed = sawFailed || window.Label9->text() == "Failed";
                return !window.Timer1->isActive();
            },
            timeoutMs);
    }

    // Until what a drop brings is all in the queue (a drop with folders or
    // many files goes in a part at a time).
    static bool waitForDrop(const frmMain& window, int timeoutMs = 60000)
    {
        return waitFor([&window] { return !window.entriesComing(); }, timeoutMs);
    }

    // Drags the data onto the queue and drops it there, as the desktop does.
    static void dropOnQueue(frmMain& window, QMimeData& data)
    {
        QWidget* target = window.lstFilename->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // Calls prepare(row) as the batch (or anything else) moves the current
    // entry to a row, before that entry's tool starts: a test steers the
    // fake tool entry by entry.
    static QMetaObject::Connection beforeEachEntry(frmMain& window, std::function<void(int row)> prepare)
    {
        return QObject::connect(window.lstFilename->selectionModel(), &QItemSelectionModel::currentChanged,
                                &window, [prepare](const QModelIndex& current) { prepare(current.row()); });
    }

    // The texts of a list's lines, in order.
    static QStringList listLines(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static QueueMark markAt(const frmMain& window, int row) { return queueMarkOf(window.lstFilename->item(row)); }
    static QString reasonAt(const frmMain& window, int row) { return queueReasonOf(window.lstFilename->item(row)); }

    static bool convertingLook(const frmMain& window)
    {
        return !window.imgConvertDisabled->isHidden() && window.imgStopDisabled->isHidden();
    }

    static bool idleLook(const frmMain& window)
    {
        return window.imgConvertDisabled->isHidden() && !window.imgStopDisabled->isHidden();
    }

    TestProgramFolder folder;
    QTemporaryDir settingsFolder;
    std::vector<PromptCall> prompts;
    int programEnds = 0;
};
