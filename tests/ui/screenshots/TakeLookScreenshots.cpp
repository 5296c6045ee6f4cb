// Not a test: takes one picture of the main window with a queue that shows
// every kind of mark, for how the window looks on a scaled screen or a dark
// desktop, on a running X server:
//   take_look_screenshots <picture> <clips folder> [dark] [LANGUAGE]
// The scale comes from QT_SCALE_FACTOR; "dark" applies a dark Fusion palette
// as a dark desktop would; a language code ("de") shows the window in that
// language. scripts/screenshots.sh runs it.
#include "batch/QueueMark.h"
#include "languages/Languages.h"
#include "support/DarkPalette.h"
#include "ui/main/frmMain.h"
#include "ui/main/QueueList.h"
#include "ui/marks/QueueEntryMarks.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QThread>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: take_look_screenshots <picture> <clips folder> [dark] [LANGUAGE]\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "dark") == 0) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(darkPalette());
        } else {
            Languages::apply(QString::fromLatin1(argv[i]));
        }
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString clips = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

    frmMain window;
    window.setEndProgram([] {});
    window.show();
    window.Combo1->setCurrentText(QStringLiteral("iPOD Video (320x240) MPEG4"));
    struct Entry {
        const char* name;
        QueueMark mark;
        const char* reason;
    };
    const Entry entries[] = {
        {"holiday.mp4", QueueMark::Converted, ""},
        {"interview.wav", QueueMark::Converted, ""},
        {"concert.mp4", QueueMark::Stopped, ""},
        {"notes.txt", QueueMark::Failed, "FFmpeg cannot read the source: Invalid data found when processing input"},
        {"podcast.mp3", QueueMark::Skipped, "podcast.mp3.mp4 is already there"},
        {"download.mp4", QueueMark::ConvertedWithProblems, "the source ends at 0:05.72 of 0:10.00: it may be cut off"},
        {"birthday.mp4", QueueMark::Running, ""},
    };
    for (const Entry& e : entries) {
        window.AddQueueEntry(clips, QString::fromLatin1(e.name));
        QListWidgetItem* item = window.lstFilename->item(window.lstFilename->count() - 1);
        setQueueMark(item, e.mark, QString::fromUtf8(e.reason));
        if (e.mark == QueueMark::Running)
            item->setData(QueueProgressRole, 40);
    }
    window.lstFilename->setCurrentRow(3);
    window.Label9->setText(QCoreApplication::translate("frmMain", "Failed"));

    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(100);
    }
    // The frame as the screen shows it, in the screen's own pixels.
    const qreal ratio = window.devicePixelRatio();
    const QRect frame = window.frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4")
                             .arg(qRound(frame.width() * ratio))
                             .arg(qRound(frame.height() * ratio))
                             .arg(qRound(frame.x() * ratio))
                             .arg(qRound(frame.y() * ratio));
    const int status = QProcess::execute(
        QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), crop, QStringLiteral("+repage"),
         picture});
    std::fprintf(stderr, "%s: %s\n", qPrintable(picture), status == 0 ? "taken" : "import failed");
    return status == 0 ? 0 : 1;
}
