#pragma once

#include <QString>

#include <functional>

class QWidget;

// Lets the user choose a folder (folders only) in a modal picker over owner,
// titled title. Returns the chosen folder's path, without a trailing
// separator except the root "/", or the empty text when the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& title);

// Replaces the picker (tests answer it themselves); an empty function brings
// back the real one.
using FolderPicker = std::function<QString(QWidget* owner, const QString& title)>;
void setFolderPicker(FolderPicker picker);
