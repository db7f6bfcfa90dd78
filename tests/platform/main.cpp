#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// The platform layer on real Qt widgets without a display, and without the
// program's resources: each test registers what it needs. The windows keep their
// fits in a cache folder of the run's own.
int main(int argc, char** argv) {
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
