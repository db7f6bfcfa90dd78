/*
 * Marks the focused control by moving one mouse-transparent widget from parent to parent. Each
 * focus change reaches follow, which drops the old target's event filter, takes the new target and
 * reparents the ring beside it; from then on the filter calls place whenever the target moves or
 * resizes.
 */
#include "response/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "colour/contrast.h"

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
    if (m_target) {
        m_target->removeEventFilter(this);
    }
    const bool ours = focused != nullptr && focused->parentWidget() != nullptr &&
                      focused->window() == window();
    m_target = ours ? focused : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    // As the target's sibling the ring can use its geometry unchanged. Reparenting hides a widget
    // and may leave it below others, so show and raise must come after.
    setParent(m_target->parentWidget());
    place();
    show();
    raise();
}

void FocusRing::place() {
    setGeometry(m_target->geometry());
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(FocusRingColour(palette()), 2));
    painter.setBrush(Qt::NoBrush);
    // Pixels 1 and 2 in from each edge, inside the control's own frame.
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}
