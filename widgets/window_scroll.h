#pragma once

#include <QWidget>

// Fills the window with its content in a frameless scroll area, for a screen too small
// for it. The scroll area takes no focus itself (a ring round the whole window would
// mark no control), and whatever takes the focus comes into view, however it was
// reached.
void ScrollWindowContent(QWidget& window, QWidget* content);
