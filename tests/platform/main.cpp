#include <gtest/gtest.h>

#include <QApplication>

// The platform layer on real Qt widgets without a display, and without the
// program's resources: each test registers what it needs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
