#pragma once

#include <QLabel>
#include <QPicture>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class CImpedanceDlg;
class QLineEdit;

// The calculator's box the timed keys type in, its area typed: the area box for a
// bar; for a beam, whose section the waves window gives and an area does not change,
// the density box of Other, its modulus and density typed.
QLineEdit* TypedBox(CImpedanceDlg& dlg, bool beam);

// Opens the calculator's frequency response window, on a bending beam of the waves
// window's round section where `beam`, and returns it.
QWidget* OpenResponse(CImpedanceDlg& dlg, bool beam);

// What the response window shows for one text of the typed box: its chart's drawing,
// each label's text and whether it is shown, and the peak table's cells.
struct ResponseShown {
    QPicture chart;
    std::vector<std::pair<QString, bool>> labels;
    std::vector<QStringList> rows;
};

// One of the window's widgets as the floor copies it: its kind, its place in the
// window and its text.
struct ResponseLeaf {
    enum Kind { Label, LineEdit, Combo, Spin, Button, Chart, Table } kind;
    QRect place;
    QString text;
    bool wordWrap = false;
};

// The response window, recorded for each text the timed keys leave in the typed box
// ("1" and "12" for the area, "0.1" and "0.12" for the density): its widgets, its size,
// the peak table's headings and columns (so that the floor's shows the same cells) and
// what it shows.
struct RecordedResponse {
    std::vector<ResponseLeaf> leaves;
    QStringList headings;
    std::vector<int> columnWidths;
    bool rowNumbers = true;
    QSize window;
    std::map<QString, ResponseShown> byText;
};

RecordedResponse RecordResponse(bool beam);

// The floor of the response window: plain Qt widgets at the recorded places showing
// the recorded contents, the chart replaying the recorded drawing; a key sets what
// changed (the labels' texts, the table's cells through its model) and nothing else.
class FloorResponse {
public:
    explicit FloorResponse(const RecordedResponse& recorded);
    void show(const QString& typed);

private:
    class ReplayedChart;
    const RecordedResponse& m_recorded;
    QWidget m_window;
    std::vector<QLabel*> m_labels;
    ReplayedChart* m_chart = nullptr;
    QStandardItemModel m_model;
};
