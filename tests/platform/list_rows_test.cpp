/*
 * Paints one list twice in the same state, first with the delegate ListBoxWidget picks and then
 * with the view's own, and fails when a single pixel differs. The test body fills the list from a
 * ListCase, shows the window, runs the case's arrange step and only then selects the row. The
 * byTheStyle flag is all that changes between the two pictures, so size, font, palette and focus
 * are the same in both.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "platform/qt/list_box.h"

// A list's rows as its own delegate paints them, pixel for pixel against the style's
// painting of the same list in the same state.
namespace {

struct ListCase {
    const char* name;
    QStringList entries;
    int selected;  // -1: none
    // Runs once the window is exposed and before the selection is made; the default leaves the
    // list as it is.
    std::function<void(ListBoxWidget&)> arrange = [](ListBoxWidget&) {};
    qreal pixelRatio = 1;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

QImage Painted(QWidget& widget, qreal pixelRatio) {
    // Sized in device pixels: a 160x96 list at ratio 2 needs 320x192. The ratio set on the image
    // lets render go on drawing in the widget's own coordinates.
    QImage image(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage is uninitialised, so a pixel the widget left unpainted could differ between two
    // pictures by chance.
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Empty when the pictures are the same.
std::string Difference(const QImage& ours, const QImage& styles) {
    int differing = 0;
    QPoint first;
    // The bounds come from the first image alone, so both must have the same size.
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            // The count rises only on a difference and is 0 just at the first, so the point kept
            // is the leftmost one in the topmost differing row.
            if (ours.pixel(x, y) != styles.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    return differing == 0
               ? std::string()
               : std::to_string(differing) + " pixels differ, the first at " +
                     std::to_string(first.x()) + "," + std::to_string(first.y());
}

// The same list, painted by the view's own delegate, the style's, when asked to.
class ComparedList : public ListBoxWidget {
public:
    using ListBoxWidget::ListBoxWidget;
    bool byTheStyle = false;

protected:
    QAbstractItemDelegate* itemDelegateForIndex(const QModelIndex& index) const override {
        // The view asks for the delegate whenever it paints a row, so a changed flag shows in the
        // next picture.
        return byTheStyle ? itemDelegate() : ListBoxWidget::itemDelegateForIndex(index);
    }
};

class ListRows : public ::testing::TestWithParam<ListCase> {};

// As in a dialog, the focus is elsewhere unless a case gives it to the list.
TEST_P(ListRows, AreWhatTheStylePaints) {
    const ListCase& c = GetParam();
    QWidget window;
    QLineEdit focused(&window);
    ComparedList list(&window);
    list.setGeometry(0, 30, 160, 96);
    for (const QString& entry : c.entries) {
        list.insertEntry(-1, entry.toStdString());
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    focused.setFocus();
    c.arrange(list);
    list.selectQuietly(c.selected);

    const QImage ours = Painted(list, c.pixelRatio);
    list.byTheStyle = true;
    EXPECT_EQ(Difference(ours, Painted(list, c.pixelRatio)), "");
}

void Focus(ListBoxWidget& list) {
    list.window()->activateWindow();
    // A failed ASSERT leaves only this helper; the test body goes on, already marked as failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.window(), 5000));
    list.setFocus();
}

const QStringList kMaterials{"Aluminum", "Copper", "G10", "Graphite Epoxy"};

INSTANTIATE_TEST_SUITE_P(
    States, ListRows,
    ::testing::Values(
        ListCase{"OneSelected", kMaterials, 0}, ListCase{"NoneSelected", kMaterials, -1},
        ListCase{"Disabled", kMaterials, 1, [](auto& list) { list.setEnabled(false); }},
        ListCase{"Focused", kMaterials, 2, Focus},
        ListCase{"Italic", kMaterials, 3,
                 [](auto& list) {
                     QFont font = list.font();
                     font.setItalic(true);
                     list.setFont(font);
                 }},
        ListCase{"TooLongToFit",
                 {"Graphite Epoxy of a name far too long for its list", "G10"},
                 1},
        ListCase{"NonLatin", {"Ελαστικότητα", "Медь", "Stahl ß"}, 0},
        ListCase{"RowBackground", kMaterials, 0,
                 [](auto& list) {
                     list.item(1)->setBackground(
                         QBrush(Qt::darkYellow, Qt::DiagCrossPattern));
                 }},
        ListCase{"TranslucentHighlight", kMaterials, 1,
                 [](auto& list) {
                     QPalette palette = list.palette();
                     // Alpha 96 of 255 is about 38% cover, so what lies under the highlight counts
                     // in the comparison too.
                     palette.setColor(QPalette::Highlight, QColor(0, 0, 255, 96));
                     list.setPalette(palette);
                 }},
        ListCase{"TextChangedAfterAPaint", kMaterials, 0,
                 [](auto& list) {
                     // A first painting, so that anything the delegate kept of the old text would
                     // show up in the compared picture.
                     Painted(list, 1);
                     list.item(0)->setText("Magnesium");
                 }},
        ListCase{"TwiceTheDevicePixels", kMaterials, 0, [](auto&) {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
