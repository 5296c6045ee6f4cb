#include "modBrowseInfo.h"

#include <QDir>
#include <QFileDialog>

namespace {

FolderPicker& replacement()
{
    static FolderPicker picker;
    return picker;
}

} // namespace

QString BrowseForFolder(QWidget* owner, const QString& title)
{
    const QString chosen = replacement()
        ? replacement()(owner, title)
        : QFileDialog::getExistingDirectory(owner, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
    // In the system's form, as the program folder is: Qt's has '/' on Windows too.
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(chosen));
}

void setFolderPicker(FolderPicker picker)
{
    replacement() = std::move(picker);
}
