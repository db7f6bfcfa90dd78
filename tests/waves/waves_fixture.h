#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "res/resource.h"
#include "tests/retype.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"
#include "waves/waves_window.h"

// The calculator with its waves window opened by the key, as a user opens it, the
// calculator's window active.
class WavesFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        dlg.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_B, Qt::ControlModifier);
        window = dlg.widget()->findChild<WavesWindow*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
    }

    template <class Widget = QLineEdit>
    Widget* Child(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    // A cell of the table: "bending.speed".
    QString Cell(const char* name) const {
        const QLabel* cell = Child<QLabel>(name);
        return cell ? cell->text() : QStringLiteral("(no cell)");
    }
    void Retype(const char* box, const char* text) const { RetypeBox(*Child(box), text); }
    // Chooses an entry of a list by its arrow keys, as a user does from the keyboard.
    void Choose(const char* list, int index) const {
        auto* box = Child<QComboBox>(list);
        while (box->currentIndex() < index) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        while (box->currentIndex() > index) {
            QTest::keyClick(box, Qt::Key_Up);
        }
    }

    static constexpr int kRound = 1;

    WavesWindow* window = nullptr;
};
