/*
 * Builds a plain Qt copy of the calculator's dialog from fixed places and, on request, fills it
 * with fixed text; nothing is calculated here. BuildBareDialog comes first and returns pointers to
 * the widgets whose content can change, and ShowQuenlixContent writes through them. The dialog
 * owns the widgets, so the pointers hold only as long as it lives.
 */
#include "bench/bare_widgets.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>

namespace {

// Dialog units to pixels with the base units the calculator uses with DejaVu Sans
// at 10 points (10 by 17).
QRect Place(int x, int y, int cx, int cy) {
    // Multiplying before dividing keeps the fraction until the end, where it is cut off:
    // Place(116, 179, 65, 14) gives 290, 380, 162, 29.
    return {x * 10 / 4, y * 17 / 8, cx * 10 / 4, cy * 17 / 8};
}

template <class Widget>
Widget* Add(QDialog& dialog, QRect place) {
    // The dialog as parent deletes the widget, so callers keep plain pointers.
    auto* widget = new Widget(&dialog);
    widget->setGeometry(place);
    return widget;
}

}  // namespace

BareWidgets BuildBareDialog(QDialog& dialog) {
    // Children inherit the dialog's font, but Place has its base units built in: another size here
    // would change the text and not the places.
    QFont font = QApplication::font();
    font.setPointSize(10);
    dialog.setFont(font);
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    Add<QPushButton>(dialog, Place(116, 179, 65, 14))->setText(QStringLiteral("Exit"));
    const std::pair<QRect, const char*> labels[] = {
        {Place(18, 25, 51, 8), "Select Material"},
        {Place(102, 7, 65, 8), "Enter Elastic Modulus"},
        {Place(106, 68, 59, 8), "Enter Mass Density"},
        {Place(107, 122, 76, 8), "Enter Cross-Section Area"},
        {Place(228, 7, 50, 8), "Speed of Sound"},
        {Place(226, 94, 74, 8), "Driving Point Impedance"}};
    for (const auto& [place, text] : labels) {
        Add<QLabel>(dialog, place)->setText(QString::fromLatin1(text));
    }
    BareWidgets widgets{};
    widgets.material = Add<QListWidget>(dialog, Place(7, 38, 77, 89));
    widgets.modulus = Add<QLineEdit>(dialog, Place(96, 21, 40, 14));
    widgets.density = Add<QLineEdit>(dialog, Place(94, 81, 40, 14));
    widgets.modulusUnit = Add<QListWidget>(dialog, Place(141, 20, 47, 36));
    widgets.area = Add<QLineEdit>(dialog, Place(97, 136, 40, 14));
    widgets.areaUnit = Add<QListWidget>(dialog, Place(141, 134, 51, 35));
    widgets.densityUnit = Add<QListWidget>(dialog, Place(140, 80, 50, 35));
    widgets.speed = Add<QPlainTextEdit>(dialog, Place(224, 21, 60, 49));
    widgets.impedance = Add<QPlainTextEdit>(dialog, Place(218, 109, 95, 78));
    // 320 by 200 units come to 800 by 425 pixels.
    dialog.setFixedSize(Place(0, 0, 320, 200).size());
    return widgets;
}

// Meant for a freshly built dialog: addItems appends, so a second call would double the list
// entries. The area box stays empty.
void ShowQuenlixContent(const BareWidgets& widgets) {
    const std::pair<QListWidget*, QStringList> lists[] = {
        {widgets.material,
         {QStringLiteral("Aluminum"), QStringLiteral("Copper"), QStringLiteral("G10"),
          QStringLiteral("Graphite Epoxy"), QStringLiteral("Magnesium"),
          QStringLiteral("Steel"), QStringLiteral("Titanium"), QStringLiteral("Other")}},
        {widgets.modulusUnit, {QStringLiteral("psi"), QStringLiteral("Pa")}},
        {widgets.densityUnit, {QStringLiteral("lbm/in^3"), QStringLiteral("kg/m^3")}},
        {widgets.areaUnit, {QStringLiteral("inch^2"), QStringLiteral("cm^2")}}};
    for (const auto& [list, entries] : lists) {
        list->addItems(entries);
        list->setCurrentRow(0);
    }
    widgets.modulus->setText(QStringLiteral("      1e+07"));
    widgets.density->setText(QStringLiteral("        0.1"));
    widgets.speed->setPlainText(QStringLiteral(
        "   1.965e+05 in/sec \n   1.637e+04 ft/sec \n\n        4990 m/sec "));
    widgets.impedance->setPlainText(QStringLiteral(" "));
}
