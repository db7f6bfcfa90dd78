#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/translation.h"
#include "res/resource_table.h"

// Widget tests run on real Qt widgets without a display, with the program's own
// resources and translations, and a cache folder of their own that starts empty, so
// that a window's first fit is measured and a later one of the same window recalled.
int main(int argc, char** argv) {
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                   ? "offscreen"
                                   : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    LoadTranslations();  // in the language CTest gives the test, as the program does
    TranslateTheToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
