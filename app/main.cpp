#include "CommandLineFiles.h"
#include "SingleInstance.h"

#include "languages/Languages.h"
#include "settings/StoredSettings.h"
#include "ui/common/Pictures.h"
#include "ui/common/Prompt.h"
#include "ui/dialogs/frmSplash.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <utility>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A window without a caption of its own shows the application's title.
    // Not the display name: the platform would append that to every caption.
    QApplication::setApplicationName(kApplicationTitle);

    const QStringList files = commandLineFiles(QApplication::arguments(), QDir::currentPath());
    SingleInstance instance;
    if (instance.start(files) == SingleInstance::Role::HandedOver)
        return 0;

    // The language picked in Help > Language, else the system's.
    Languages::apply(SettingsStore().get(kLanguageKey, QString()));
    QApplication::setWindowIcon(Pictures::programIcon());
    // Files named on the command line, and those later starts hand over, go
    // to the queue as a drop would; until the main window exists they wait.
    std::unique_ptr<frmMain> mainWindow;
    QStringList waiting = files;
    const auto takeFiles = [&mainWindow, &waiting](const QStringList& paths) {
        if (!mainWindow) {
            waiting += paths;
            return;
        }
        if (!paths.isEmpty())
            mainWindow->lstFilename_OLEDragDrop(paths);
        mainWindow->raise();
        mainWindow->activateWindow();
    };
    QObject::connect(&instance, &SingleInstance::filesArrived, takeFiles);

    // The splash window starts the program; half a second later it creates
    // the main window (whose loading runs first) and closes.
    frmSplash splash([&] {
        mainWindow = std::make_unique<frmMain>();
        mainWindow->show();
        takeFiles(std::exchange(waiting, {}));
    });
    splash.show();
    return app.exec();
}
