/*
 * Measures the real dialog with font metrics and widget geometry, then checks its wiring against
 * the template. The fit tests walk the visible direct children and choose a check by widget type,
 * once with the start texts and once with very large results. The geometry tests compare controls
 * with each other and with the window. The last test matches the template's IDs, the bound members
 * and the message map, with each widget's object name, its ID in decimal, as the common key.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <cmath>
#include <set>

#include "res/dialogs.h"
#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// The message map of the calculator's dialog, which only the dialog itself reads.
std::span<const MessageMapEntry> MessageMapOf(const CImpedanceDlg& dlg) {
    // Naming the function through a derived class satisfies protected access, and the resulting
    // member pointer still applies to a plain CImpedanceDlg. No Reader object is ever created.
    struct Reader : CImpedanceDlg {
        static std::span<const MessageMapEntry> Of(const CImpedanceDlg& d) {
            return (d.*&Reader::GetMessageMap)();
        }
    };
    return Reader::Of(dlg);
}

// Every text the dialog shows is whole, at the scale the test runs at
// (QT_SCALE_FACTOR), and no control covers another.
class LayoutTest : public DialogFixture {
protected:
    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
        // Only direct children are taken: the viewports and scroll bars inside lists and boxes lie
        // within their parents and would count as overlaps.
        for (QObject* child : dlg.widget()->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget && widget->isVisible()) {
                controls.push_back(widget);
            }
        }
        return controls;
    }

    void ExpectEveryTextWhole() const {
        for (QWidget* control : Controls()) {
            if (auto* label = qobject_cast<QLabel*>(control)) {
                ExpectFits(*label, label->text(), label->contentsRect());
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                ExpectFits(*button, button->text(), button->rect());
            } else if (auto* list = qobject_cast<QListWidget*>(control)) {
                ExpectEntriesWhole(*list);
            } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
                ExpectLinesWhole(*box);
            }
        }
    }

    // Measures the text as a single line, so a label that relied on word wrap would fail on its
    // width.
    static void ExpectFits(const QWidget& widget, const QString& text,
                           const QRect& room) {
        const QFontMetrics metrics(widget.font());
        EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << text.toStdString();
        EXPECT_LE(metrics.height(), room.height()) << text.toStdString();
    }

    static void ExpectEntriesWhole(const QListWidget& list) {
        const QFontMetrics metrics(list.font());
        for (int row = 0; row < list.count(); ++row) {
            const QRect entry = list.visualItemRect(list.item(row));
            // An entry partly outside the viewport would have to be scrolled to, so this also
            // proves that the list shows all its rows at once.
            EXPECT_TRUE(list.viewport()->rect().contains(entry)) << row;
            EXPECT_LE(metrics.horizontalAdvance(list.item(row)->text()), entry.width())
                << list.item(row)->text().toStdString();
        }
    }

    static void ExpectLinesWhole(const QPlainTextEdit& box) {
        const QFontMetrics metrics(box.font());
        // The document margin is left free on both sides, so a margin of 4 takes 8 pixels from the
        // viewport's width.
        const int room = box.viewport()->width() - 2 * box.document()->documentMargin();
        for (const QString& line : box.toPlainText().split('\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        }
        const QTextBlock last = box.document()->lastBlock();
        EXPECT_LE(last.layout()->position().y() + last.layout()->boundingRect().height(),
                  box.viewport()->height() - box.document()->documentMargin())
            << box.objectName().toStdString();
    }
};

TEST_F(LayoutTest, TextsWholeAfterStart) {
    ExpectEveryTextWhole();
}

TEST_F(LayoutTest, TextsWholeWithTheWidestResults) {
    // Row 7 is Other, which blanks the modulus and density so that the typed numbers stand alone
    // in their boxes.
    ClickEntry(dlg, IDC_MATERIAL, 7);
    Type(dlg, IDC_MODULUS, "9.99e19");
    Type(dlg, IDC_DENSITY, "0.1");
    Type(dlg, IDC_AREA, "999999");
    // A single space means no result; without this check the fit test would pass on an empty
    // impedance box.
    ASSERT_NE(Text(dlg.m_editImpedance), " ");
    ExpectEveryTextWhole();
}

TEST_F(LayoutTest, NoControlCoversAnother) {
    const std::vector<QWidget*> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(dlg.widget()->rect().contains(controls[i]->geometry()));
        // Starting at i + 1 tests each pair once and never a control against itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << i << " and " << j;
        }
    }
}

TEST_F(LayoutTest, WindowHasAFixedSizeInTemplateProportions) {
    const QWidget& window = *dlg.widget();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // 320 x 200 dialog units: a horizontal unit is half a vertical one in base terms.
    // At a fractional scale the pixel grid moves each edge by up to 3 pixels.
    const QWidget& exit = *dlg.GetDlgItem(IDCANCEL);
    // The tolerance is 1 pixel at a whole scale such as 2, and 4 at a fractional one such as 1.5.
    const double slack =
        window.devicePixelRatioF() == std::floor(window.devicePixelRatioF()) ? 1 : 4;
    // Exit's left edge is 116 of 320 units, so its pixel position times 320/116 predicts the
    // window's width. The error grows by the same factor: a slack of 1 allows about 2.8 pixels
    // here, and about 1.1 for the height.
    EXPECT_NEAR(exit.x() * 320.0 / 116, window.width(), slack * 320.0 / 116);
    EXPECT_NEAR(exit.y() * 200.0 / 179, window.height(), slack * 200.0 / 179);
}

// Every control with an ID in the template is named by it; the members bound in
// DoDataExchange are exactly the template's lists and boxes; every control the
// message map names is one of them, and every command it names is one the dialog
// offers.
TEST_F(LayoutTest, EveryBoundControlIsNamedByItsId) {
    std::set<int> boxesAndLists;
    for (const DialogControl& control : kMainDialog.controls) {
        // Controls with this ID cannot be told apart by it, so they have no name to look up.
        if (control.id == IDC_STATIC) {
            continue;
        }
        QWidget* widget = dlg.widget()->findChild<QWidget*>(QString::number(control.id));
        ASSERT_NE(widget, nullptr) << control.id;
        EXPECT_EQ(widget, dlg.GetDlgItem(control.id));
        if (control.kind == ControlKind::ListBox || control.kind == ControlKind::Edit) {
            boxesAndLists.insert(control.id);
        }
    }
    const CWnd* const members[] = {
        &dlg.m_listAreaUnit, &dlg.m_listDensityUnit, &dlg.m_listModulusUnit,
        &dlg.m_listMaterial, &dlg.m_editArea,        &dlg.m_editSpeed,
        &dlg.m_editDensity,  &dlg.m_editModulus,     &dlg.m_editImpedance};
    std::set<int> bound;
    for (const CWnd* member : members) {
        bound.insert(member->GetDlgCtrlID());
    }
    // Equality works both ways: it fails for a box or list without a member and for a member bound
    // to some other control.
    EXPECT_EQ(bound, boxesAndLists);
    for (const MessageMapEntry& entry : MessageMapOf(dlg)) {
        // BN_CLICKED is 0, the code a menu command also carries, so these entries are looked up as
        // actions and not as bound controls.
        if (entry.notification == BN_CLICKED) {
            EXPECT_NE(dlg.widget()->findChild<QAction*>(QString::number(entry.controlId)),
                      nullptr)
                << entry.controlId;
        } else {
            EXPECT_TRUE(bound.contains(entry.controlId)) << entry.controlId;
        }
    }
}

}  // namespace
