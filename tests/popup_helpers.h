#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Runs `act` on the popup or modal window that the next blocking call opens, once
// `find` sees it. A window that never opens fails the test instead of hanging it.
inline void WhenOpened(std::function<QWidget*()> find,
                       std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* opened = find();
        if (opened == nullptr && ++*tries < 400) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (opened == nullptr) {
            ADD_FAILURE() << "the window did not open";
            QApplication::closeAllWindows();
            return;
        }
        act(opened);
    });
    poll->start(5);
}

// Chooses a menu entry with the keyboard, as a user would.
inline void Choose(QWidget* popup, QAction* action) {
    qobject_cast<QMenu*>(popup)->setActiveAction(action);
    QTest::keyClick(popup, Qt::Key_Return);
}

// The entries of a menu as shown, "-" for a separator.
inline QStringList ActionTexts(const QWidget* popup) {
    QStringList texts;
    for (const QAction* action : popup->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}
