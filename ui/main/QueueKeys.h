#pragma once

#include <QObject>

#include <functional>

class QListWidget;

// The queue list's own keys: Delete removes the selected entry, Enter or
// Return shows its log. Other keys go on to the list.
class QueueKeys : public QObject {
    Q_OBJECT
public:
    QueueKeys(QListWidget* list, std::function<void()> remove, std::function<void()> showLog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
    std::function<void()> m_remove;
    std::function<void()> m_showLog;
};
