#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/translation.h"
#include "res/resource_table.h"
#include "widgets/kept_settings.h"

namespace {

// Each test starts with no settings kept, whatever the test before it left.
class NoKeptSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QFile::remove(OpenKeptSettings()->fileName());
    }
};

}  // namespace

// Widget tests run on real Qt widgets without a display, with the program's own
// resources and translations, and settings in a folder of their own, never the
// user's.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                   ? "offscreen"
                                   : qgetenv("QT_QPA_PLATFORM"));
    const QTemporaryDir config;
    if (!config.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    LoadTranslations();  // in the language CTest gives the test, as the program does
    TranslateTheToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoKeptSettings);
    return RUN_ALL_TESTS();
}
