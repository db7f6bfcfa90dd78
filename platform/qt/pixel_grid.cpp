/*
 * Integer geometry without state: finds a grid step for a pixel ratio, grows rectangles onto such
 * a grid, and sizes a window with its scroll bars.
 */
#include "platform/qt/pixel_grid.h"

#include <algorithm>
#include <cmath>

int PixelGrid(qreal devicePixelRatio) {
    for (int step = 1; step <= 8; ++step) {
        const qreal device = step * devicePixelRatio;
        if (std::abs(device - std::round(device)) < 1e-6) {
            return step;
        }
    }
    return 1;
}

QRect OnGrid(const QRect& rect, int step) {
    // Rounds towards minus infinity, where plain division would go towards zero: at step 2, -3
    // gives -4.
    const auto down = [step](int v) {
        return v >= 0 ? v / step * step : -((-v + step - 1) / step * step);
    };
    const auto up = [&down](int v) { return -down(-v); };
    return QRect(QPoint(down(rect.left()), down(rect.top())),
                 QPoint(up(rect.right()), up(rect.bottom())));
}

QSize ScrolledSize(QSize content, QSize room, int bar) {
    QSize size = content.boundedTo(room);
    // Content 500x300 in a room of 400x600 with a bar of 15 gives 400x315.
    if (size.width() < content.width()) {
        size.setHeight(std::min(room.height(), size.height() + bar));
    }
    if (size.height() < content.height()) {
        size.setWidth(std::min(room.width(), size.width() + bar));
    }
    return size;
}
