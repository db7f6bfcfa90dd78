#pragma once

#include <QFocusFrame>

class QWidget;

// The keyboard focus of a window, drawn so that it can be seen: a solid ring two
// pixels wide, one pixel in from the edge of the focused control, in
// FocusRingColour. It shows whenever a control has the focus, from the first moment,
// not only after a key has moved it, and whatever the style does of its own.
//
// The ring is a widget of its own laid over the control as its topmost child: it
// covers the control's viewport and scroll bars alike, scrolling text never carries
// a piece of it, and the control's own picture (grab()) shows it. It is a QFocusFrame
// placed by hand, not through setWidget(): that would make it the control's sibling,
// which Fusion stacks under the control, so that only a band outside it could show.
// Being a QFocusFrame keeps it out of what a screen reader is told.
class FocusRing : public QFocusFrame {
public:
    // From now on, whichever control of `window` has the focus shows the ring.
    static void FollowFocusIn(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusRing(QWidget& control);
    void moveOnto(QWidget& control);
    void watch(QWidget& control, bool on);
};
