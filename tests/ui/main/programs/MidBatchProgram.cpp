// What a user does before the program is killed mid-batch: the main window
// shows, the files named on the command line are dropped on the queue, the
// profile is chosen and Convert is pressed. Then it runs until it is killed.
//
//   mid_batch_program PROGRAM_FOLDER SETTINGS_FOLDER PROFILE FILE...
#include "platform/ProgramFolder.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER SETTINGS_FOLDER PROFILE FILE...\n", argv[0]);
        return 2;
    }
    platform::setProgramFolder(argv[1]);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QFile::decodeName(argv[2]));
    const QString profile = QString::fromUtf8(argv[3]);
    QStringList paths;
    for (int i = 4; i < argc; ++i)
        paths << QFile::decodeName(argv[i]);

    frmMain window;
    // No modal box can be answered here: every message is printed and
    // answered No.
    window.setPrompt([](const QString& text, const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) {
        std::fprintf(stderr, "prompt: %s\n", text.toUtf8().constData());
        return QMessageBox::No;
    });
    window.show();
    QTimer::singleShot(0, &window, [&] {
        window.Combo1->setCurrentIndex(window.Combo1->findText(profile));
        window.lstFilename_OLEDragDrop(paths);
        window.imgConvert_Click();
    });
    return app.exec();
}
