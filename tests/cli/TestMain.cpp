// GoogleTest with a QCoreApplication: the command's runs are child processes,
// the option tests read Qt's settings; no window.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
