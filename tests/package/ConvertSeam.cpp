// Preloaded (LD_PRELOAD) into the installed program by the package test:
// presses Convert once, when the main window shows with files in its queue,
// as a user would. The program has no such switch and the offscreen platform
// takes no input from outside, so the test brings its own hand; nothing of
// this is in the package.
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

namespace {

void pressConvertOnceQueued()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QLatin1String("frmMain") || !window->isVisible())
                continue;
            const auto* queue = window->findChild<QListWidget*>(QStringLiteral("lstFilename"));
            if (!queue || queue->count() == 0)
                continue;
            timer->stop();
            QMetaObject::invokeMethod(window, "imgConvert_Click");
            return;
        }
    });
    timer->start(100);
}

// Runs while the application is still being made: the timer starts once its
// event loop runs.
void startWatching()
{
    QMetaObject::invokeMethod(qApp, &pressConvertOnceQueued, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
