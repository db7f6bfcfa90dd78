#include <gtest/gtest.h>

#include <QApplication>

#include "platform/translation.h"
#include "res/resource_table.h"

// Widget tests run on real Qt widgets without a display, with the program's own
// resources and translations.
int main(int argc, char** argv) {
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
