#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

// The calculator's sixteen widgets at the calculator's places in a plain QDialog,
// and nothing else: the floor the benchmarks measure the calculator against.
struct BareWidgets {
    QListWidget* material;
    QListWidget* modulusUnit;
    QListWidget* densityUnit;
    QListWidget* areaUnit;
    QLineEdit* modulus;
    QLineEdit* density;
    QLineEdit* area;
    QPlainTextEdit* speed;
    QPlainTextEdit* impedance;
};

BareWidgets BuildBareDialog(QDialog& dialog);

// What the calculator shows at start, in the same widgets: the list entries with the
// first of each selected, Aluminum's values, its speed. The floor of a dialog showing
// the same content.
void ShowQuenlixContent(const BareWidgets& widgets);
