// One QApplication for the tests of the shared window pieces, offscreen.
#include "support/OffscreenPlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
