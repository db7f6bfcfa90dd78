// One keystroke in the area box with everything a user waits for: the key event,
// then the event loop run until idle, which paints into the backing store. Run as
// "painted_keystroke MODE N", MODE one of:
//   quenlix         the calculator;
//   response        the calculator with its frequency response window open beside
//                   it, both windows painted;
//   response_beam   the same with the response window on a bending beam, the keys in
//                   the density box of Other (an area does not change the beam);
//   floor           the bare dialog with the least glue (read three boxes, snprintf,
//                   setPlainText on both result boxes);
//   response_floor, response_beam_floor
//                   the floor beside plain widgets at the response window's places
//                   showing its contents, recorded beforehand for each text typed:
//                   its labels' texts, its peak table's cells and its chart's own
//                   drawing replayed (FloorResponse), nothing computed.
// Prints the wall time per key; under callgrind only the N timed keys are counted
// (CALLGRIND_START/STOP_INSTRUMENTATION).
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/bare_widgets.h"
#include "bench/response_floor.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "ui/impedance_dlg.h"

namespace {

void RunUntilIdle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double Read(const QLineEdit* box) {
    return box->text().toDouble();  // in the C locale, whatever the session's
}

// The least a calculator must do per key.
void FloorRecalculate(const BareWidgets& w) {
    const double modulus = Read(w.modulus);
    const double density = Read(w.density);
    const double area = Read(w.area);
    const double mSec = std::sqrt(modulus * 6891.2 / (density * 27675));
    char speed[128];
    char impedance[256];
    std::snprintf(speed, sizeof speed,
                  " %11.4g in/sec \n %11.4g ft/sec \n\n %11.4g m/sec ",
                  mSec / 0.3048 * 12, mSec / 0.3048, mSec);
    const double center = 2 * density / 386 * (mSec / 0.3048 * 12) * area;
    std::snprintf(impedance, sizeof impedance,
                  "Center Excitation \n\n %11.4g lbf sec/in \n %11.4g N sec/m \n\n"
                  "Edge Excitation \n\n %11.4g lbf sec/in \n %11.4g N sec/m ",
                  center, center * 175.13380222489982, center / 2,
                  center / 2 * 175.13380222489982);
    w.speed->setPlainText(QString::fromUtf8(speed));
    w.impedance->setPlainText(QString::fromUtf8(impedance));
}

// Alternately types a digit and deletes it; both leave both results filled.
double TimedKeys(QWidget* area, int keys) {
    for (int warm = 0; warm < 20; ++warm) {
        QTest::keyClick(area, warm % 2 ? Qt::Key_Backspace : Qt::Key_2);
        RunUntilIdle();
    }
    CALLGRIND_START_INSTRUMENTATION;
    const auto start = std::chrono::steady_clock::now();
    for (int key = 0; key < keys; ++key) {
        QTest::keyClick(area, key % 2 ? Qt::Key_Backspace : Qt::Key_2);
        RunUntilIdle();
    }
    const auto end = std::chrono::steady_clock::now();
    CALLGRIND_STOP_INSTRUMENTATION;
    return std::chrono::duration<double, std::micro>(end - start).count() / keys;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "quenlix";
    const bool beam = mode.find("beam") != std::string::npos;
    const bool responseFloor = mode.starts_with("response") && mode.ends_with("floor");
    const bool floor = responseFloor || mode == "floor";
    const int keys = argc > 2 ? std::atoi(argv[2]) : 1000;
    double microseconds = 0;
    SetResourceTable(kApplicationResources);
    if (floor) {
        const RecordedResponse recorded =
            responseFloor ? RecordResponse(beam) : RecordedResponse();
        std::optional<FloorResponse> response;
        QDialog dialog;
        const BareWidgets widgets = BuildBareDialog(dialog);
        widgets.modulus->setText(QStringLiteral("1e7"));
        widgets.density->setText(QStringLiteral("0.1"));
        QLineEdit* typed = beam ? widgets.density : widgets.area;
        QObject::connect(typed, &QLineEdit::textChanged, [&](const QString& text) {
            FloorRecalculate(widgets);
            if (response) {
                response->show(text);
            }
        });
        dialog.show();
        if (responseFloor) {
            response.emplace(recorded);
        }
        QTest::keyClicks(widgets.area, QStringLiteral("1"));
        RunUntilIdle();
        microseconds = TimedKeys(typed, keys);
    } else {
        CImpedanceDlg dlg;
        dlg.Create();
        QLineEdit* typed = TypedBox(dlg, beam);
        if (mode.starts_with("response")) {
            OpenResponse(dlg, beam);
        }
        RunUntilIdle();
        microseconds = TimedKeys(typed, keys);
        dlg.DestroyWindow();
    }
    std::printf("{\"mode\": \"%s\", \"keys\": %d, \"us_per_key\": %.3f}\n", mode.c_str(),
                keys, microseconds);
    return 0;
}
