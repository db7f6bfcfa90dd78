#include "widgets/place_beside.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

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

// Where no side has room: each side slid onto the screen, and each corner.
std::array<QRect, 8> Fallbacks(const std::array<QRect, 4>& sides, QSize window,
                               const QRect& screen) {
    std::array<QRect, 8> places;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        places[i] = OnScreen(sides[i], screen);
    }
    places[4] = OnScreen(QRect(screen.topLeft(), window), screen);
    places[5] = OnScreen(QRect(screen.topRight() - QPoint(window.width() - 1, 0), window),
                         screen);
    places[6] = OnScreen(
        QRect(screen.bottomLeft() - QPoint(0, window.height() - 1), window), screen);
    places[7] = OnScreen(
        QRect(screen.bottomRight() - QPoint(window.width() - 1, window.height() - 1),
              window),
        screen);
    return places;
}

}  // namespace

QPoint PlaceBeside(QSize window, const QRect& owner, const QRect& screen,
                   const QRect& keep) {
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
    const QRect kept = keep.isEmpty() ? owner : keep;
    const auto cost = [&](const QRect& place) {
        return std::pair(Covered(place, kept), Covered(place, owner));
    };
    const auto places = Fallbacks(sides, window, screen);
    return std::min_element(
               places.begin(), places.end(),
               [&](const QRect& a, const QRect& b) { return cost(a) < cost(b); })
        ->topLeft();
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
    QRect keep;
    for (const QWidget* part : owner.findChildren<QWidget*>()) {
        // The owner's own parts, not those of the windows it owns (the help's text).
        if (part->window() == &owner && part->property(kKeepInView).toBool()) {
            keep |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        }
    }
    window.move(
        PlaceBeside(outer, owner.frameGeometry(), screen->availableGeometry(), keep));
}
