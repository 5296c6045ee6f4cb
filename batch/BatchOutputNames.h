#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QString>

// The output files one batch writes, so that two of its entries never write
// the same file (a/clip.mp4 and b/clip.mp4 into one folder): an entry whose
// output would take a name that another entry of the batch took gets
// " (2)", " (3)", ... before its source's own extension, so the profile's
// extension stays last ("clip (2).mp4.avi"). Only names this batch took count:
// a file that was in the folder before is replaced as always. An entry that
// is converted again within the batch takes its own name again.
class BatchOutputNames {
public:
    // A new batch: nothing is taken.
    void clear();

    // Takes the output name for the entry's source in the folder and returns
    // it (no folder). avoidExisting: a name whose file is already in the folder
    // is passed over as well (Tools > "If the Output Exists" at "Keep Both").
    QString take(const QString& folder, const QString& sourceName, const QString& extension,
                 const QPersistentModelIndex& entry, bool avoidExisting = false);

    // A file (or a link, even a broken one) of that name is in the folder.
    static bool exists(const QString& folder, const QString& name);

    // The source's name with " (n)" before its extension, then the profile's.
    static QString numbered(const QString& sourceName, const QString& extension, int n);

private:
    QHash<QString, QPersistentModelIndex> m_taken; // clean full path -> the entry that took it
};
