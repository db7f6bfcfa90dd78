// One paste into the area box, of N characters: "long_paste ours N" pastes as a user
// does (Ctrl+V, cut to the room the box has left), "long_paste qt N" by Qt's own paste,
// which takes what does not fit away a character at a time. Under callgrind only the
// paste is counted (CALLGRIND_START/STOP_INSTRUMENTATION).
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "res/resource.h"
#include "res/resource_table.h"
#include "ui/impedance_dlg.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    const bool ours = argc < 2 || std::strcmp(argv[1], "qt") != 0;
    const int length = argc > 2 ? std::atoi(argv[2]) : 1000000;
    CImpedanceDlg dlg;
    dlg.Create();
    auto* box = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_AREA));
    QApplication::clipboard()->setText(QString(length, u'1'));
    CALLGRIND_START_INSTRUMENTATION;
    if (ours) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        box->QLineEdit::paste();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("{\"paste\": \"%s\", \"characters\": %d, \"kept\": %lld}\n",
                ours ? "ours" : "qt", length, static_cast<long long>(box->text().size()));
    dlg.DestroyWindow();
    return 0;
}
