#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "res/resource.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

namespace {

// Every text the dialog shows is whole, at the scale the test runs at
// (QT_SCALE_FACTOR), and no control covers another.
class LayoutTest : public DialogFixture {
protected:
    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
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
            EXPECT_TRUE(list.viewport()->rect().contains(entry)) << row;
            EXPECT_LE(metrics.horizontalAdvance(list.item(row)->text()), entry.width())
                << list.item(row)->text().toStdString();
        }
    }

    static void ExpectLinesWhole(const QPlainTextEdit& box) {
        const QFontMetrics metrics(box.font());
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
    ClickEntry(dlg, IDC_MATERIAL, 7);
    Type(dlg, IDC_MODULUS, "9.99e19");
    Type(dlg, IDC_DENSITY, "0.1");
    Type(dlg, IDC_AREA, "999999");
    ASSERT_NE(Text(dlg.m_editImpedance), " ");
    ExpectEveryTextWhole();
}

TEST_F(LayoutTest, NoControlCoversAnother) {
    const std::vector<QWidget*> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(dlg.widget()->rect().contains(controls[i]->geometry()));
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
    const QWidget& exit = *dlg.GetDlgItem(IDCANCEL);
    EXPECT_NEAR(exit.x() * 320.0 / 116, window.width(), 320.0 / 116);
    EXPECT_NEAR(exit.y() * 200.0 / 179, window.height(), 200.0 / 179);
}

TEST_F(LayoutTest, EveryBoundControlIsNamedByItsId) {
    const int ids[] = {IDC_MATERIAL,  IDC_MODULUS,         IDC_DENSITY, IDC_MODULUS_UNIT,
                       IDC_AREA,      IDC_AREA_UNIT,       IDC_SPEED,   IDC_DENSITY_UNIT,
                       IDC_IMPEDANCE, IDC_IMPEDANCE_LABEL, IDCANCEL};
    for (int id : ids) {
        QWidget* control = dlg.widget()->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(control, dlg.GetDlgItem(id));
    }
    const std::pair<const CWnd*, int> bound[] = {
        {&dlg.m_listAreaUnit, IDC_AREA_UNIT},
        {&dlg.m_listDensityUnit, IDC_DENSITY_UNIT},
        {&dlg.m_listModulusUnit, IDC_MODULUS_UNIT},
        {&dlg.m_listMaterial, IDC_MATERIAL},
        {&dlg.m_editArea, IDC_AREA},
        {&dlg.m_editSpeed, IDC_SPEED},
        {&dlg.m_editDensity, IDC_DENSITY},
        {&dlg.m_editModulus, IDC_MODULUS},
        {&dlg.m_editImpedance, IDC_IMPEDANCE}};
    for (const auto& [member, id] : bound) {
        EXPECT_EQ(member->GetDlgCtrlID(), id);
    }
}

}  // namespace
