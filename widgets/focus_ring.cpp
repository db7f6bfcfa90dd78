#include "widgets/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include "colour/contrast.h"

void FocusRing::FollowFocusIn(QWidget& window) {
    // The ring is the focused control's child and goes when the control does: a new
    // one follows the next focus then.
    QObject::connect(
        qApp, &QApplication::focusChanged, &window,
        [&window, ring = QPointer<FocusRing>()](QWidget*, QWidget* now) mutable {
            const bool ours =
                now != nullptr && now != &window && now->window() == &window;
            if (!ours) {
                if (ring) {
                    ring->hide();
                }
            } else if (ring) {
                ring->moveOnto(*now);
            } else {
                ring = new FocusRing(*now);
            }
        });
}

FocusRing::FocusRing(QWidget& control) : QFocusFrame(&control) {
    moveOnto(control);
}

void FocusRing::moveOnto(QWidget& control) {
    if (QWidget* before = parentWidget(); before != &control) {
        watch(*before, false);
        setParent(&control);
    }
    watch(control, true);
    setGeometry(control.rect());
    show();
    raise();
}

// The control's size, and the stacking of its other children: a scroll area raises
// its scroll bars whenever it lays them out, and the ring stays above them.
void FocusRing::watch(QWidget& control, bool on) {
    QList<QWidget*> watched = control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    watched.append(&control);
    for (QWidget* widget : watched) {
        if (widget == this) {
            continue;
        }
        if (on) {
            widget->installEventFilter(this);
        } else {
            widget->removeEventFilter(this);
        }
    }
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
    } else if (event->type() == QEvent::ZOrderChange) {
        raise();
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(FocusRingColour(parentWidget()->palette()), 2));
    painter.setBrush(Qt::NoBrush);
    // Pixels 1 and 2 in from each edge: inside the frame most styles draw at 0.
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}
