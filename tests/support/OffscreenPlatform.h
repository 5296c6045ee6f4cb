#pragma once

#include <QDir>
#include <QtGlobal>

// Puts the window tests on the offscreen platform unless the caller chose
// one; call before the application object exists. Set from inside the
// program: Wine hands a Windows program no QT_ variable. The offscreen
// platform on Windows reads its fonts from a folder: the system's.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QFile::encodeName(QDir::fromNativeSeparators(qEnvironmentVariable("WINDIR")) + "/Fonts"));
#endif
}
