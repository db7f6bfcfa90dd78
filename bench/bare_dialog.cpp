// The floors for start-up: a bare Qt dialog with the calculator's sixteen widgets at
// the calculator's places, and nothing else; or, given "content", the same dialog
// showing what the calculator shows at start. Escape closes it.
#include <QApplication>
#include <QDialog>
#include <cstring>

#include "bench/bare_widgets.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    const BareWidgets widgets = BuildBareDialog(dialog);
    if (argc > 1 && std::strcmp(argv[1], "content") == 0) {
        ShowQuenlixContent(widgets);
    }
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
