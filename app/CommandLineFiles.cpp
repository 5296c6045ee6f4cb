#include "CommandLineFiles.h"

#include <QDir>

QStringList commandLineFiles(const QStringList& arguments, const QString& currentFolder)
{
    QStringList files;
    bool optionsEnded = false;
    const QDir current(currentFolder);
    // The first word is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (!optionsEnded && word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (word.isEmpty() || (!optionsEnded && word.startsWith(QLatin1Char('-'))))
            continue;
        // The running window may have another current folder.
        files << QDir::cleanPath(current.absoluteFilePath(word));
    }
    return files;
}
