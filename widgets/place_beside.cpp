#include "widgets/place_beside.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// Between the two windows' frames, so that their edges do not touch.
constexpr int kGap = 8;

// The window moved as little as it takes to lie on the screen; its top left corner
// wins where it is larger than the screen.
QRect OnScreen(QRect window, const QRect& screen) {
    window.moveLeft(std::max(
        screen.left(), std::min(window.left(), screen.right() - window.width() + 1)));
    window.moveTop(std::max(
        screen.top(), std::min(window.top(), screen.bottom() - window.height() + 1)));
    return window;
}

long long Covered(const QRect& window, const QRect& owner) {
    const QRect common = window.intersected(owner);
    return common.isEmpty() ? 0
                            : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QPoint PlaceBeside(QSize window, const QRect& owner, const QRect& screen) {
    // In order of preference, each aligned with the owner's top or left edge.
    const std::array<QRect, 4> sides{
        QRect(QPoint(owner.right() + 1 + kGap, owner.top()), window),
        QRect(QPoint(owner.left() - kGap - window.width(), owner.top()), window),
        QRect(QPoint(owner.left(), owner.bottom() + 1 + kGap), window),
        QRect(QPoint(owner.left(), owner.top() - kGap - window.height()), window)};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Sliding along the owner's edge may be all it takes; sliding across it would
        // cover the owner.
        const QRect slid = OnScreen(sides[i], screen);
        const bool alongEdge =
            i < 2 ? slid.left() == sides[i].left() : slid.top() == sides[i].top();
        if (alongEdge && screen.contains(slid)) {
            return slid.topLeft();
        }
    }
    QRect best = OnScreen(sides[0], screen);
    for (const QRect& side : sides) {
        const QRect place = OnScreen(side, screen);
        if (Covered(place, owner) < Covered(best, owner)) {
            best = place;
        }
    }
    return best.topLeft();
}

void PlaceBeside(QWidget& window, const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (screen == nullptr) {
        return;
    }
    // A window not shown yet has no frame: it will have the owner's.
    const QSize frame = owner.frameGeometry().size() - owner.size();
    const QSize outer =
        window.isVisible() ? window.frameGeometry().size() : window.size() + frame;
    window.move(PlaceBeside(outer, owner.frameGeometry(), screen->availableGeometry()));
}
