#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A run that failed because its output's disk is full: the tool says "the
// disk is full" when the room left after the failure is next to none, and
// FFmpeg or the system say ENOSPC in words ("No space left on device") on
// the run's log. Every further file would fail the same way.
bool isDiskFullFailure(const QString& reason, const QStringList& log);

// The room the tool found left on the disk as the run failed (its log line
// "free on the output's disk: N bytes"); -1 when it did not say.
qint64 freeBytesWhenFull(const QStringList& log);

// The one message of a batch stopped by a full disk, also the reason on the
// entry that hit it. folder: the output's folder as the user knows it.
QString diskFullMessage(const QString& folder, quint64 freeBytes);
