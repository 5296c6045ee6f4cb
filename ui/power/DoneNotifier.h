#pragma once

#include <QString>

#include <memory>

class QWidget;

// Tells the desktop that a batch has ended: a notification through the
// desktop's notification service (a balloon from the tray icon on Windows).
class DoneNotifier {
public:
    // window: whose icon the notification carries.
    explicit DoneNotifier(QWidget* window);
    ~DoneNotifier();
    DoneNotifier(const DoneNotifier&) = delete;
    DoneNotifier& operator=(const DoneNotifier&) = delete;

    // False when there was nobody to tell.
    bool notify(const QString& title, const QString& text);

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
};
