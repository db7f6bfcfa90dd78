// Renders the calculator after start and after an area is typed, the frequency response
// window for that area, the waves window on a round bar of 1 inch, the response for a
// beam and a shaft of that bar, the About box and the help window (at its start and at
// how the numbers are made), to PNG files in the folder given (default: the current
// one), at the scale set by QT_SCALE_FACTOR. The files are
// named quenlix-STATE-LABEL.png, the label given second or "x" and the scale.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

#include "platform/translation.h"
#include "res/help_text.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "ui/about_dlg.h"
#include "ui/help_dlg.h"
#include "ui/impedance_dlg.h"

int main(int argc, char** argv) {
    // Settings of a folder of its own, so that no setting of this machine shows in
    // the pictures and none is written to it.
    const QTemporaryDir config;
    if (!config.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    LoadTranslations();
    TranslateTheToolkit();
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString label =
        argc > 2 ? QString::fromLocal8Bit(argv[2])
                 : u'x' + qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    CImpedanceDlg dlg;
    dlg.Create();
    // Active, as a window the user works in, so that the focus shows.
    const auto save = [&](const char* state, QWidget* window) {
        QApplication::setActiveWindow(window);  // over the window that opened it
        if (!QTest::qWaitForWindowActive(window, 2000)) {
            std::printf("%s did not become active\n", state);
        }
        window->grab();  // lays out the texts; a scroll bar they need appears after
        QCoreApplication::sendPostedEvents();
        const QString path =
            QStringLiteral("%1/quenlix-%2-%3.png").arg(folder, state, label);
        const bool saved = window->grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        return saved;
    };
    bool ok = save("start", dlg.widget());
    QTest::keyClicks(dlg.GetDlgItem(IDC_AREA), QStringLiteral("1"));
    ok = save("area", dlg.widget()) && ok;
    // The frequency response, opened by its key, for the area just typed.
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_R, Qt::ControlModifier);
    QWidget* response =
        dlg.widget()->findChild<QWidget*>(QStringLiteral("responseWindow"));
    ok = response != nullptr && save("response", response) && ok;
    if (response != nullptr) {
        response->close();
    }
    // The waves window, by its key, its section a round bar of the diameter it starts
    // with (1 inch), chosen as a user does from the keyboard.
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
    QWidget* waves = dlg.widget()->findChild<QWidget*>(QStringLiteral("wavesWindow"));
    if (waves != nullptr) {
        QTest::keyClick(waves->findChild<QComboBox*>(QStringLiteral("sectionKind")),
                        Qt::Key_Down);
    }
    ok = waves != nullptr && save("waves", waves) && ok;
    if (waves != nullptr) {
        waves->close();
    }
    // The response again, for a beam and a shaft of that section, each wave chosen from
    // the keyboard.
    QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_R, Qt::ControlModifier);
    auto* wave =
        response ? response->findChild<QComboBox*>(QStringLiteral("wave")) : nullptr;
    for (const char* state : {"response-bending", "response-torsion"}) {
        if (wave != nullptr) {
            QTest::keyClick(wave, Qt::Key_Down);
        }
        ok = wave != nullptr && save(state, response) && ok;
    }
    if (response != nullptr) {
        response->close();
    }
    CAboutDlg about(&dlg);
    about.Create();
    ok = save("about", about.widget()) && ok;
    about.DestroyWindow();
    CHelpDlg help(&dlg);
    help.Create();
    ok = save("help", help.widget()) && ok;
    // Further down: how the numbers are made, and the materials. The section's heading
    // is the help text's last paragraph's first line, in the language shown.
    auto* text = qobject_cast<QPlainTextEdit*>(help.GetDlgItem(IDC_HELP_TEXT));
    const QString intro = QString::fromStdString(Translated("Strings", kHelpText));
    const QString heading =
        intro.mid(intro.lastIndexOf(QStringLiteral("\r\n\r\n")) + 4).section(u'\r', 0, 0);
    const QTextBlock section = text->document()->find(heading).block();
    text->verticalScrollBar()->setValue(section.firstLineNumber());
    ok = save("help-numbers", help.widget()) && ok;
    help.DestroyWindow();
    dlg.DestroyWindow();
    return ok ? 0 : 1;
}
