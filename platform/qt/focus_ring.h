#pragma once

class QWidget;

// The keyboard focus, drawn so that it can be seen: a solid ring two pixels wide just
// inside the edge of the focused control, in the palette's highlight colour made
// dark (or light) enough to stand out at 3:1 or more from what it covers. It is
// drawn whenever the control has the focus, from the first moment, not only after a
// key has moved it, and whatever the style does of its own.
//
// Drawn by the control's own paint handler after the control itself, into `target`:
// the control, or the viewport of a scrolling control, which covers the inside.
void DrawFocusRing(const QWidget& control, QWidget& target);

// A control gaining or losing the focus repaints whole, ring and all: some controls
// of Qt's repaint only their text cursor then.
void RepaintFocusRing(QWidget& control);
