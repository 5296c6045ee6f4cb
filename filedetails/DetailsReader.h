#pragma once

#include "MediaDetails.h"

#include <QObject>
#include <QString>

#include <deque>
#include <utility>

// Runs the tool's probe on files, a few at a time, on the thread it lives on
// (never the window's): each file's details come back with its number.
class DetailsReader : public QObject {
    Q_OBJECT
public:
    explicit DetailsReader(const QString& tool, QObject* parent = nullptr);
    // A probe still running is ended and waited for.
    ~DetailsReader() override;

public slots:
    void read(quint64 id, const QString& path);
    // How many probes may run at once; 0 holds the reading (a running one
    // ends as it will).
    void setLimit(int limit);
    // Drops every file not started yet.
    void forgetWaiting();

signals:
    void detailsRead(quint64 id, const MediaDetails& details);

private:
    void startMore();

    QString m_tool;
    std::deque<std::pair<quint64, QString>> m_waiting;
    int m_running = 0;
    int m_limit = 2;
};
