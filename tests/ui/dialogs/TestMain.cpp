// One QApplication for every test of the windows, on the offscreen platform.
#include "support/OffscreenPlatform.h"
#include "ui/common/Prompt.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(kApplicationTitle);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
