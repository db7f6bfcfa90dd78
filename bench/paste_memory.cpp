// Resident memory of the real dialog over 40 pastes of 30 000 characters into the
// area box, each cleared again: what a long session of large pastes costs.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdio>

#include "res/resource.h"
#include "res/resource_table.h"
#include "tests/resident_memory.h"
#include "ui/impedance_dlg.h"

namespace {

void PasteAndClear(QWidget* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetResourceTable(kApplicationResources);
    CImpedanceDlg dlg;
    dlg.Create();
    QWidget* area = dlg.GetDlgItem(IDC_AREA);
    QApplication::clipboard()->setText(QString(30000, u'7'));
    PasteAndClear(area);  // the first paste builds caches that stay
    const long before = ResidentKilobytes();
    for (int cycle = 0; cycle < 40; ++cycle) {
        PasteAndClear(area);
    }
    const long after = ResidentKilobytes();
    std::printf("{\"rss_before_kib\": %ld, \"rss_after_kib\": %ld}\n", before, after);
    dlg.DestroyWindow();
    return 0;
}
