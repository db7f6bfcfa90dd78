#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

// Fails the test and ends every modal dialog still open a few seconds after it was
// armed, so that a dialog that does not end fails the test instead of hanging it.
class ModalWatchdog {
public:
    explicit ModalWatchdog(int milliseconds = 10000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) {
                    ADD_FAILURE() << "a modal dialog did not end: "
                                  << dialog->windowTitle().toStdString();
                    dialog->done(-1);
                }
            }
        });
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
};
