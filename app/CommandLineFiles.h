#pragma once

#include <QString>
#include <QStringList>

// The files and folders named on the command line (a terminal, or the
// desktop's "Open With"), as absolute paths in their order, for the queue to
// take as it takes a drop. Qt has already taken its own options out; other
// words that start with "-" are not paths, except after "--".
QStringList commandLineFiles(const QStringList& arguments, const QString& currentFolder);
