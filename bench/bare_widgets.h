#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

// The calculator's sixteen widgets at the calculator's places in a plain QDialog,
// and nothing else: the floor the benchmarks measure the calculator against.
struct BareWidgets {
    QLineEdit* modulus;
    QLineEdit* density;
    QLineEdit* area;
    QPlainTextEdit* speed;
    QPlainTextEdit* impedance;
};

BareWidgets BuildBareDialog(QDialog& dialog);
