/*
 * Records what the real response window shows for two typed texts, then replays it with plain
 * widgets so that the cost of showing can be timed without the computing. RecordResponse drives a
 * real dialog by key events and keeps copies of places, texts, table cells and the chart's
 * drawing. FloorResponse builds its window once from those, and its show method switches between
 * the recorded states by the typed text. Labels are matched by position alone, so recording and
 * replay must both keep the order CopiedWidgets gives.
 */
#include "bench/response_floor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <utility>

#include "res/resource.h"
#include "ui/impedance_dlg.h"

namespace {

void RunUntilIdle() {
    // Handling one event can post others, such as a layout request that leads to a repaint, so one
    // round may not be enough. Timers due later are not waited for.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Finds an open window by object name, or null if there is none. The callers use the result
// unchecked, so they open the window first.
QWidget* TopLevel(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QString::fromLatin1(name)) {
            return top;
        }
    }
    return nullptr;
}

// Whether a widget is part of another one the floor copies whole (a combo box's line,
// the table's cells).
bool InsideCopied(const QWidget* widget, const QWidget* window) {
    // The walk starts at the parent, so a combo box, table or chart does not count as inside
    // itself, only its parts do.
    for (const QWidget* up = widget->parentWidget(); up && up != window;
         up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || up->objectName() == "chart") {
            return true;
        }
    }
    return false;
}

// Gives the kind, place and text needed to rebuild a widget, or nothing for plain containers. The
// place is mapped to window coordinates because the copy puts each widget directly in its window,
// whatever the nesting was.
std::optional<ResponseLeaf> LeafOf(const QWidget* widget, const QWidget* window) {
    const QRect place(widget->mapTo(window, QPoint()), widget->size());
    // The chart is known by its object name, not its type, so it is tested before the casts.
    if (widget->objectName() == QStringLiteral("chart")) {
        return ResponseLeaf{ResponseLeaf::Chart, place, {}};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return ResponseLeaf{ResponseLeaf::Label, place, label->text(), label->wordWrap()};
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return ResponseLeaf{ResponseLeaf::LineEdit, place, line->text()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return ResponseLeaf{ResponseLeaf::Combo, place, combo->currentText()};
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        return ResponseLeaf{ResponseLeaf::Spin, place, spin->text()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return ResponseLeaf{ResponseLeaf::Button, place, button->text()};
    }
    if (qobject_cast<const QTableView*>(widget)) {
        return ResponseLeaf{ResponseLeaf::Table, place, {}};
    }
    return std::nullopt;
}

// The window's widgets the floor copies, in one order for every recording.
std::vector<const QWidget*> CopiedWidgets(const QWidget* window) {
    std::vector<const QWidget*> copied;
    // findChildren goes through all levels and includes hidden widgets, which is why labels hidden
    // at the moment still hold their position.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!InsideCopied(widget, window) && LeafOf(widget, window)) {
            copied.push_back(widget);
        }
    }
    return copied;
}

ResponseShown ShownIn(const QWidget* window) {
    ResponseShown shown;
    auto* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
    // Empty render flags leave out the background and child widgets, so the picture holds just
    // what the chart itself paints.
    chart->render(&shown.chart, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const QWidget* widget : CopiedWidgets(window)) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // isVisibleTo asks whether the label would show if the window did, so a label in a
            // hidden container counts as hidden.
            shown.labels.emplace_back(label->text(), label->isVisibleTo(window));
        }
    }
    const QAbstractItemModel* model = window->findChild<QTableView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList& cells = shown.rows.emplace_back();
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.push_back(model->index(row, column).data().toString());
        }
    }
    return shown;
}

}  // namespace

// Brings the dialog to a state with results and returns the box for the timed keys. That box then
// holds "1" for the bar or "0.1" for the beam, the first text recorded.
QLineEdit* TypedBox(CImpedanceDlg& dlg, bool beam) {
    QTest::keyClicks(dlg.GetDlgItem(IDC_AREA), QStringLiteral("1"));
    if (!beam) {
        return static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_AREA));
    }
    QTest::keyClick(dlg.GetDlgItem(IDC_MATERIAL), Qt::Key_End);  // Other
    for (const auto& [id, text] : {std::pair{IDC_MODULUS, "1e7"}, {IDC_DENSITY, "0.1"}}) {
        QWidget* box = dlg.GetDlgItem(id);
        // Selecting everything makes the typed text replace the old value instead of adding to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    return static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_DENSITY));
}

QWidget* OpenResponse(CImpedanceDlg& dlg, bool beam) {
    // Chosen whatever the settings kept from an earlier run say.
    if (beam) {
        // The waves window's round section, which the response window's beam takes.
        dlg.OnCompanion(1);  // the waves window
        QWidget* waves = TopLevel("wavesWindow");
        waves->findChild<QComboBox*>(QStringLiteral("sectionKind"))->setCurrentIndex(1);
        // Closed again so that it is not painted along with the response window.
        waves->close();
    }
    dlg.OnCompanion(0);  // the frequency response, the first companion
    QWidget* window = TopLevel("responseWindow");
    window->findChild<QComboBox*>(QStringLiteral("wave"))->setCurrentIndex(beam ? 1 : 0);
    // Layout must have settled before a caller reads places and sizes from the window.
    RunUntilIdle();
    return window;
}

// The dialog is local and gone on return, so the recording holds copies and no pointers into it.
RecordedResponse RecordResponse(bool beam) {
    RecordedResponse recorded;
    CImpedanceDlg dlg;
    dlg.Create();
    QLineEdit* typed = TypedBox(dlg, beam);
    QWidget* window = OpenResponse(dlg, beam);
    // Every label, shown or not as each text has it; the rest as they are shown.
    for (const QWidget* widget : CopiedWidgets(window)) {
        // Hidden labels are kept because the other text may show them, and because ShownIn also
        // lists every label: leaving one out here would shift all later ones in the replay.
        if (widget->isVisibleTo(window) || qobject_cast<const QLabel*>(widget)) {
            recorded.leaves.push_back(*LeafOf(widget, window));
        }
    }
    const auto* view = window->findChild<QTableView*>();
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        recorded.headings.push_back(model->headerData(column, Qt::Horizontal).toString());
        recorded.columnWidths.push_back(view->columnWidth(column));
    }
    recorded.rowNumbers = view->verticalHeader()->isVisible();
    recorded.window = window->size();
    recorded.byText[typed->text()] = ShownIn(window);
    // The key adds to the text, "1" to "12" or "0.1" to "0.12", the same two texts the timed keys
    // alternate between.
    QTest::keyClicks(typed, QStringLiteral("2"));
    RunUntilIdle();
    recorded.byText[typed->text()] = ShownIn(window);
    dlg.DestroyWindow();
    return recorded;
}

// Replays one recorded drawing, clipped to itself as a chart would be.
class FloorResponse::ReplayedChart : public QWidget {
public:
    using QWidget::QWidget;
    // Keeps the pointer, not a copy, so the picture must outlive the chart. The drawing itself
    // happens later, when the event loop handles the update.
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

FloorResponse::FloorResponse(const RecordedResponse& recorded) : m_recorded(recorded) {
    // The headings also give the model its columns, which must exist before the table's column
    // widths are set below.
    m_model.setHorizontalHeaderLabels(recorded.headings);
    for (const ResponseLeaf& leaf : recorded.leaves) {
        QWidget* widget = nullptr;
        switch (leaf.kind) {
            case ResponseLeaf::Label: {
                auto* label = new QLabel(leaf.text, &m_window);
                label->setWordWrap(leaf.wordWrap);
                m_labels.push_back(label);
                widget = label;
                break;
            }
            case ResponseLeaf::LineEdit:
                widget = new QLineEdit(leaf.text, &m_window);
                break;
            case ResponseLeaf::Combo: {
                auto* combo = new QComboBox(&m_window);
                combo->addItem(leaf.text);
                widget = combo;
                break;
            }
            case ResponseLeaf::Spin: {
                auto* spin = new QSpinBox(&m_window);
                // The range comes before the value, since a spin box starts with a maximum of 99
                // and would cut a recorded 500 down to it. Text that toInt cannot read becomes 0.
                spin->setRange(0, 1000000);
                spin->setValue(leaf.text.toInt());
                widget = spin;
                break;
            }
            case ResponseLeaf::Button:
                widget = new QPushButton(leaf.text, &m_window);
                break;
            case ResponseLeaf::Chart:
                widget = m_chart = new ReplayedChart(&m_window);
                break;
            case ResponseLeaf::Table: {
                auto* table = new QTableView(&m_window);
                table->setModel(&m_model);
                table->verticalHeader()->setVisible(recorded.rowNumbers);
                for (std::size_t column = 0; column < recorded.columnWidths.size();
                     ++column) {
                    table->setColumnWidth(int(column), recorded.columnWidths[column]);
                }
                widget = table;
                break;
            }
        }
        widget->setGeometry(leaf.place);
    }
    m_window.resize(recorded.window);
    // Shown last, so the children created above appear with the window. Until the first call of
    // show, that includes labels recorded as hidden, and the chart and table body are empty.
    m_window.show();
}

// Switches the window to the state recorded for this text. A text without a recording, such as
// "123", leaves everything as it was.
void FloorResponse::show(const QString& typed) {
    const auto shown = m_recorded.byText.find(typed);
    if (shown == m_recorded.byText.end()) {
        return;
    }
    // The labels the recording saw, in the same order.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const auto& [text, visible] = shown->second.labels[i];
        m_labels[i]->setText(text);
        m_labels[i]->setVisible(visible);
    }
    const std::vector<QStringList>& rows = shown->second.rows;
    // Drops surplus rows or adds empty ones, whose cells have no item yet and get one below.
    m_model.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < m_model.rowCount(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            QStandardItem* item = m_model.item(row, column);
            if (!item) {
                // The model takes ownership of the new item.
                m_model.setItem(row, column, new QStandardItem(rows[row][column]));
            } else if (item->text() != rows[row][column]) {
                // Unchanged cells are skipped because setting an item's text reports a change to
                // the view, which would add repainting to the floor.
                item->setText(rows[row][column]);
            }
        }
    }
    m_chart->show(&shown->second.chart);
}
