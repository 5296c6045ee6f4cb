// Windows: a balloon from a tray icon of the program's own, shown only
// while the balloon is up.
#include "DoneNotifier.h"

#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

// Milliseconds, used for both the balloon's duration and the timer that hides the icon.
constexpr int kShownMs = 10000;

} // namespace

struct DoneNotifier::Backend {
    QSystemTrayIcon tray;
    QTimer hideTimer;
};

DoneNotifier::DoneNotifier(QWidget* window)
    : m_backend(std::make_unique<Backend>())
{
    if (window)
        m_backend->tray.setIcon(window->windowIcon());
    m_backend->hideTimer.setSingleShot(true);
    m_backend->hideTimer.setInterval(kShownMs);
    QSystemTrayIcon* tray = &m_backend->tray;
    QObject::connect(&m_backend->hideTimer, &QTimer::timeout, tray, &QSystemTrayIcon::hide);
    // A click hides the icon early; the timer still fires later and hides it again, which changes
    // nothing.
    QObject::connect(tray, &QSystemTrayIcon::messageClicked, tray, &QSystemTrayIcon::hide);
}

DoneNotifier::~DoneNotifier() = default;

bool DoneNotifier::notify(const QString& title, const QString& text)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_backend->tray.setToolTip(title);
    // The icon has to be visible before showMessage() can show a balloon from it.
    m_backend->tray.show();
    m_backend->tray.showMessage(title, text, QSystemTrayIcon::Information, kShownMs);
    // Starting again restarts the wait: a second call 4 seconds after the first hides the icon at
    // 14 seconds, not 10.
    m_backend->hideTimer.start();
    return true;
}
