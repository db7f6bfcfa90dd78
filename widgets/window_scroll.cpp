/*
 * Wraps a window's content in a scroll area that fills it and follows the keyboard focus.
 */
#include "widgets/window_scroll.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

void ScrollWindowContent(QWidget& window, QWidget* content) {
    auto* scroll = new QScrollArea(&window);
    scroll->setWidget(content);
    // Lets the content grow with the window; it scrolls only below its minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // The signal covers the whole application, hence the ancestor test; `scroll` as context ends
    // the connection with it.
    QObject::connect(qApp, &QApplication::focusChanged, scroll,
                     [scroll, content](QWidget*, QWidget* now) {
                         if (now != nullptr && content->isAncestorOf(now)) {
                             scroll->ensureWidgetVisible(now, 8, 8);
                         }
                     });
}
