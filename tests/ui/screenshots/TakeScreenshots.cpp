// Not a test: takes the README's pictures of the main window with files
// queued, during a batch and after it (with the queue's context menu on the
// failed entry, and that entry's log window), and during a batch that
// converts two at a time, running and then paused, and the countdown that
// follows a batch when the computer is to sleep, and a dropped folder's files
// to be saved beside each source with the Tools menu open, with the real
// conversion tool, on a running X server:
//   take_screenshots <docs folder> <clips folder>
// scripts/screenshots.sh sets up the X server, the clips and a program folder
// that holds this program and the tool.
#include "ui/dialogs/frmLog.h"
#include "ui/main/QueueList.h"
#include "batch/QueueMark.h"
#include "ui/main/frmMain.h"
#include "ui/power/PowerCountdown.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The queue of the tour. The third runs long enough to be caught half-way and
// is stopped there; the fourth is no media file; the sixth a cut download.
const char* const kClips[] = {"holiday.mp4", "interview.wav", "concert.mp4", "notes.txt", "podcast.mp3", "download.mp4"};
constexpr int kCutEntry = 5;
constexpr int kStoppedEntry = 2;
constexpr int kFailedEntry = 3;
const char kProfile[] = "iPOD Video (320x240) MPEG4";
// Two at a time: the long clip twice (the second gets a name of its own), so
// that both run at once after the short ones.
const char* const kTwoAtATime[] = {"holiday.mp4", "concert.mp4", "interview.wav", "podcast.mp3", "concert.mp4"};
constexpr int kSecondConcert = 4;
// Before the countdown: one short clip, to sleep after.
const char kBeforeSleep[] = "interview.wav";

// A countdown clock that never moves: the picture shows the full minute, and
// the computer is never asked.
class StillClock : public CountdownClock {
public:
    void start(std::function<void()>) override {}
    void stop() override {}
};

// Lets the window paint, then grabs its frame from the screen.
bool shoot(QWidget& window, const QString& path)
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    const QRect frame = window.frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    const int status = QProcess::execute(QStringLiteral("import"),
                                         {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                          crop, QStringLiteral("+repage"), path});
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), status == 0 ? "taken" : "import failed");
    return status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: take_screenshots <docs folder> <clips folder>\n");
        return 2;
    }
    const QDir docs(QString::fromLocal8Bit(argv[1]));
    const QString clips = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

    frmMain window;
    window.setEndProgram([] {});
    window.show();
    for (const char* clip : kClips)
        window.AddQueueEntry(clips, QString::fromLatin1(clip));

    int failures = 0;
    enum class Step {
        AwaitDetails,
        Start,
        CatchRunning,
        AwaitEnd,
        CatchTwo,
        ShootPaused,
        AwaitTwoEnd,
        AwaitCountdown,
        AwaitFolder,
        Done
    } step = Step::AwaitDetails;
    auto percentAt = [&](int row) {
        const QVariant percent = window.lstFilename->item(row)->data(QueueProgressRole);
        return percent.isValid() ? percent.toInt() : -1;
    };
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        switch (step) {
        case Step::AwaitDetails: {
            // Every file's details in; the concert selected, with the profile
            // that converts it.
            bool all = true;
            for (int row = 0; row < window.lstFilename->count(); ++row)
                all = all && window.lstFilename->item(row)->data(QueueDetailsRole).isValid();
            if (!all)
                break;
            window.Combo1->setCurrentText(QString::fromLatin1(kProfile));
            window.lstFilename->setCurrentRow(kStoppedEntry);
            failures += !shoot(window, docs.filePath(QStringLiteral("file-details.png")));
            step = Step::Start;
            break;
        }
        case Step::Start:
            failures += !shoot(window, docs.filePath(QStringLiteral("main-window.png")));
            window.Combo1->setCurrentText(QString::fromLatin1(kProfile));
            window.imgConvert_Click();
            step = Step::CatchRunning;
            break;
        case Step::CatchRunning:
            if (window.selectedPosition() == kStoppedEntry && window.AVC1 && window.AVC1->Progress() >= 40) {
                failures += !shoot(window, docs.filePath(QStringLiteral("converting.png")));
                window.imgStop_Click();
                step = Step::AwaitEnd;
            }
            break;
        case Step::AwaitEnd:
            if (!window.Timer1->isActive() && window.selectedPosition() == window.lstFilename->count() - 1) {
                window.lstFilename->setCurrentRow(kCutEntry);
                failures += !shoot(window, docs.filePath(QStringLiteral("converted-with-problems.png")));
                window.lstFilename->setCurrentRow(kFailedEntry); // as a click would
                failures += !shoot(window, docs.filePath(QStringLiteral("batch-finished.png")));

                // A right click on the failed entry, as the window system brings it.
                QListWidget* list = window.lstFilename;
                const QPoint at = list->visualItemRect(list->item(kFailedEntry)).center();
                QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
                QCoreApplication::sendEvent(list->viewport(), &click);
                failures += !shoot(window, docs.filePath(QStringLiteral("queue-menu.png")));
                window.mnuQueue->hide();
                window.mmuShowLog->trigger();
                if (window.logWindow()) {
                    failures += !shoot(*window.logWindow(), docs.filePath(QStringLiteral("log-window.png")));
                    window.logWindow()->close();
                } else {
                    ++failures;
                }

                window.mmuClearAllFiles_Click();
                for (const char* clip : kTwoAtATime)
                    window.AddQueueEntry(clips, QString::fromLatin1(clip));
                window.setSimultaneousConversions(2);
                window.lstFilename->setCurrentRow(kSecondConcert);
                window.imgConvert_Click();
                step = Step::CatchTwo;
            }
            break;
        case Step::CatchTwo:
            if (window.runningConversions() == 2 && percentAt(kSecondConcert) >= 10) {
                failures += !shoot(window, docs.filePath(QStringLiteral("two-at-a-time.png")));
                window.mmuPause->trigger();
                step = Step::ShootPaused;
            }
            break;
        case Step::ShootPaused:
            failures += !shoot(window, docs.filePath(QStringLiteral("paused.png")));
            window.imgStop_Click();
            step = Step::AwaitTwoEnd;
            break;
        case Step::AwaitTwoEnd:
            if (!window.batchRunning()) {
                window.mmuClearAllFiles_Click();
                window.AddQueueEntry(clips, QString::fromLatin1(kBeforeSleep));
                window.setSimultaneousConversions(1);
                window.setCountdownClock([] { return std::make_unique<StillClock>(); });
                window.setWhenDone(PowerAction::Sleep);
                window.imgConvert_Click();
                step = Step::AwaitCountdown;
            }
            break;
        case Step::AwaitCountdown:
            if (PowerCountdown* countdown = window.powerCountdown()) {
                failures += !shoot(window, docs.filePath(QStringLiteral("when-done-countdown.png")));
                countdown->reject();
                // The clips' folder dropped, to be saved beside each source.
                window.mmuClearAllFiles_Click();
                DestinationRules rules;
                rules.besideSource = true;
                rules.existing = ExistingOutput::KeepBoth;
                window.setDestinationRules(rules);
                window.lstFilename_OLEDragDrop({clips});
                step = Step::AwaitFolder;
            }
            break;
        case Step::AwaitFolder:
            if (!window.entriesComing()) {
                window.lstFilename->setCurrentRow(0);
                failures += !shoot(window, docs.filePath(QStringLiteral("beside-each-source.png")));
                QMenuBar* bar = window.menuBar();
                window.mmuTools->popup(bar->mapToGlobal(bar->actionGeometry(window.mmuTools->menuAction()).bottomLeft()));
                failures += !shoot(window, docs.filePath(QStringLiteral("tools-menu.png")));
                window.mmuTools->hide();
                step = Step::Done;
                QCoreApplication::exit(failures == 0 ? 0 : 1);
            }
            break;
        case Step::Done:
            break;
        }
    });
    // The window first, on a settled screen.
    QTimer::singleShot(1500, &poll, qOverload<>(&QTimer::start));
    QTimer::singleShot(600000, [] {
        std::fprintf(stderr, "the batch did not end in time\n");
        QCoreApplication::exit(1);
    });
    return app.exec();
}
