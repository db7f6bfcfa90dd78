#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "res/resource.h"
#include "response/response_chart.h"
#include "response/response_window.h"
#include "tests/retype.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/user_actions.h"

// The calculator with its frequency response window opened by the key, as a user
// opens it, the calculator's window active.
class ResponseFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        OpenResponse();
    }

    void OpenResponse() {
        dlg.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.widget(), 5000));
        QTest::keyClick(dlg.GetDlgItem(IDC_AREA), Qt::Key_R, Qt::ControlModifier);
        window = dlg.widget()->findChild<ResponseWindow*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
    }

    // The offscreen platform activates a window beside another one only so.
    static void Activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    }

    template <class Widget = QLineEdit>
    Widget* Child(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }
    void Retype(const char* box, const char* text) const { RetypeBox(*Child(box), text); }
    const ResponseChart& Chart() const { return window->chart(); }

    ResponseWindow* window = nullptr;
};
