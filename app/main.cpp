#include "ui/common/Pictures.h"
#include "ui/common/Prompt.h"
#include "ui/dialogs/frmSplash.h"
#include "ui/main/frmMain.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A window without a caption of its own shows the application's title.
    // Not the display name: the platform would append that to every caption.
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(Pictures::programIcon());

    // The splash window starts the program; half a second later it creates
    // the main window (whose loading runs first) and closes.
    std::unique_ptr<frmMain> mainWindow;
    frmSplash splash([&mainWindow] {
        mainWindow = std::make_unique<frmMain>();
        mainWindow->show();
    });
    splash.show();
    return app.exec();
}
