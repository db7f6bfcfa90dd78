// One keystroke in the area box with everything a user waits for: the key event,
// then the event loop run until idle, which paints into the backing store. Run as
// "painted_keystroke MODE N", MODE one of:
//   quenlix         the calculator;
//   response        the calculator with its frequency response window open beside
//                   it, both windows painted;
//   floor           the bare dialog with the least glue (read three boxes, snprintf,
//                   setPlainText on both result boxes);
//   response_floor  the floor beside a plain window with the response window's
//                   inputs, labels and buttons at its size, whose chart replays the
//                   response window's own drawing, recorded beforehand for each
//                   area typed: the same polylines, texts and marks, nothing computed.
// Prints the wall time per key; under callgrind only the N timed keys are counted
// (CALLGRIND_START/STOP_INSTRUMENTATION).
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "bench/bare_widgets.h"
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

// What the response window shows for one area: its chart's drawing and its readout.
struct Shown {
    QPicture chart;
    QString readout;
};

// The response window as it is, for its texts and drawings: what it shows for each
// area text the timed keys leave ("1" and "12"), its size and its chart's place.
struct Recorded {
    std::map<QString, Shown> byArea;
    QString resonances;
    QSize window, chart;
};

Recorded RecordResponseWindow() {
    Recorded recorded;
    CImpedanceDlg dlg;
    dlg.Create();
    QWidget* area = dlg.GetDlgItem(IDC_AREA);
    QTest::keyClicks(area, QStringLiteral("1"));
    dlg.OnCompanion(0);
    RunUntilIdle();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("responseWindow")) {
            window = top;
        }
    }
    auto* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
    const auto label = [window](const char* name) {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    for (const QString& typed : {QStringLiteral("2"), QString()}) {
        Shown& shown = recorded.byArea[static_cast<QLineEdit*>(area)->text()];
        chart->render(&shown.chart, QPoint(), QRegion(), QWidget::RenderFlags());
        shown.readout = label("readout");
        if (!typed.isEmpty()) {
            QTest::keyClicks(area, typed);
            RunUntilIdle();
        }
    }
    recorded.resonances = label("resonances");
    recorded.window = window->size();
    recorded.chart = chart->size();
    dlg.DestroyWindow();
    return recorded;
}

// Replays one recorded drawing, clipped to itself as a chart would be.
class ReplayedChart : public QWidget {
public:
    explicit ReplayedChart(QSize size) { setFixedSize(size); }
    void show(const QPicture* picture) {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_picture) {
            QPainter painter(this);
            painter.setClipRect(rect());
            painter.drawPicture(0, 0, *m_picture);
        }
    }

private:
    const QPicture* m_picture = nullptr;
};

// The response window's widgets, plain: its inputs with its defaults, the chart, the
// readout and resonance labels and the export buttons.
struct FloorResponse {
    QWidget window;
    ReplayedChart* chart;
    QLabel* readout;
};

void BuildFloorResponse(FloorResponse& floor, const Recorded& recorded) {
    auto* layout = new QVBoxLayout(&floor.window);
    auto* grid = new QGridLayout;
    const auto put = [grid](const char* label, QWidget* buddy, int row, int column) {
        auto* shown = new QLabel(QString::fromLatin1(label));
        shown->setBuddy(buddy);
        grid->addWidget(shown, row, column);
        grid->addWidget(buddy, row, column + 1);
    };
    const auto combo = [](const char* entry) {
        auto* shown = new QComboBox;
        shown->addItem(QString::fromLatin1(entry));
        return shown;
    };
    const auto text = [](const char* value) {
        return new QLineEdit(QString::fromLatin1(value));
    };
    put("&Length:", text("40"), 0, 0);
    grid->addWidget(combo("inch"), 0, 2);
    put("Loss &factor:", text("0.01"), 0, 3);
    put("&Ends:", combo("free"), 0, 5);
    put("F&rom:", text("10"), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Hz")), 1, 2);
    put("&To:", text("1e+05"), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Hz")), 1, 5);
    auto* unit = combo("lbf sec/in");
    put("Chart &unit:", unit, 2, 0);
    grid->addWidget(unit, 2, 1, 1, 2);
    auto* points = new QSpinBox;
    points->setRange(2, 1000000);
    points->setValue(400);
    put("CSV p&oints:", points, 2, 3);
    grid->setColumnStretch(7, 1);
    layout->addLayout(grid);
    floor.chart = new ReplayedChart(recorded.chart);
    layout->addWidget(floor.chart, 1);
    floor.readout = new QLabel;
    layout->addWidget(floor.readout);
    layout->addWidget(new QLabel(recorded.resonances));
    auto* buttons = new QHBoxLayout;
    for (const char* text :
         {"&Copy Chart", "Save &PNG...", "Save SV&G...", "Save CS&V..."}) {
        buttons->addWidget(new QPushButton(QString::fromLatin1(text)));
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    floor.window.resize(recorded.window);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "quenlix";
    const bool responseFloor = std::strcmp(mode, "response_floor") == 0;
    const bool floor = responseFloor || std::strcmp(mode, "floor") == 0;
    const int keys = argc > 2 ? std::atoi(argv[2]) : 1000;
    double microseconds = 0;
    SetResourceTable(kApplicationResources);
    if (floor) {
        const Recorded recorded = responseFloor ? RecordResponseWindow() : Recorded();
        FloorResponse response;
        QDialog dialog;
        const BareWidgets widgets = BuildBareDialog(dialog);
        widgets.modulus->setText(QStringLiteral("      1e+07"));
        widgets.density->setText(QStringLiteral("        0.1"));
        QObject::connect(widgets.area, &QLineEdit::textChanged, [&](const QString& text) {
            FloorRecalculate(widgets);
            const auto shown = recorded.byArea.find(text);
            if (shown != recorded.byArea.end()) {
                response.readout->setText(shown->second.readout);
                response.chart->show(&shown->second.chart);
            }
        });
        dialog.show();
        if (responseFloor) {
            BuildFloorResponse(response, recorded);
            response.window.show();
        }
        QTest::keyClicks(widgets.area, QStringLiteral("1"));
        RunUntilIdle();
        microseconds = TimedKeys(widgets.area, keys);
    } else {
        CImpedanceDlg dlg;
        dlg.Create();
        QWidget* area = dlg.GetDlgItem(IDC_AREA);
        QTest::keyClicks(area, QStringLiteral("1"));
        if (std::strcmp(mode, "response") == 0) {
            dlg.OnCompanion(0);  // the frequency response, the first companion
        }
        RunUntilIdle();
        microseconds = TimedKeys(area, keys);
        dlg.DestroyWindow();
    }
    std::printf("{\"mode\": \"%s\", \"keys\": %d, \"us_per_key\": %.3f}\n", mode, keys,
                microseconds);
    return 0;
}
