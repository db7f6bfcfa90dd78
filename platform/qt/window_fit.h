#pragma once

#include <span>

#include "platform/dialog_template.h"

class QScrollArea;
class QWidget;

// Places each control at its template place, in dialog base units widened so that
// every text shows whole and on the pixel grid of the window's screen, and gives the
// window that fixed size. On a screen too small for it, the controls move onto a page
// that scrolls inside a window no larger than the screen: that view is returned,
// otherwise null.
QScrollArea* FitWindow(QWidget& window, const DialogTemplate& dialogTemplate,
                       std::span<QWidget* const> controls);

// The whole control in view where it fits, not only its text cursor.
void ScrollIntoView(QScrollArea& view, const QWidget& control);
