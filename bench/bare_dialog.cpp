// The floor for start-up: a bare Qt dialog with the calculator's sixteen widgets at
// the calculator's places, and nothing else. Escape closes it.
#include <QApplication>
#include <QDialog>

#include "bench/bare_widgets.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    BuildBareDialog(dialog);
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
