// GoogleTest with a QApplication on the offscreen platform. The per-user
// configuration folder points into a temporary folder, so nothing here ever
// reads or writes the real settings.
#include "support/OffscreenPlatform.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    // Windows has no such variable: its settings go to the roaming AppData.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuration.path());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
