#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Also when run by hand or listed by CTest, which sets no environment for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
