#include "platform/qt/window_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "platform/qt/dialog_units.h"
#include "platform/qt/pixel_grid.h"

namespace {

// The smallest dialog font that stays legible, in points.
constexpr int kSmallestPointSize = 7;

// The room the screen leaves a window, with a window manager's title bar, which is
// not known before the window maps; none without a screen.
QSize RoomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QRect available = screen->availableGeometry();
    return {available.width(),
            available.height() - window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// The controls keep their places and sizes on a page that scrolls inside the window.
QScrollArea* ScrollingPage(QWidget& window, QSize content, QSize room,
                           std::span<QWidget* const> controls) {
    auto* view = new QScrollArea(&window);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setFixedSize(content);
    for (QWidget* control : controls) {
        control->setParent(page);
        control->show();
    }
    view->setWidget(page);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window.setFixedSize(ScrolledSize(content, room, bar));
    view->setGeometry(window.rect());
    return view;
}

QSize ContentSize(const QWidget& window, const DialogTemplate& dialogTemplate,
                  DialogBaseUnits units) {
    return OnGrid(units.toPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy),
                  PixelGrid(window.devicePixelRatioF()))
        .size();
}

// The base units at which every text shows whole. On a small screen the whole window
// stays in view with a smaller font, as the dialog units of a smaller system font would
// make it; it scrolls only where even the smallest legible font is too large.
DialogBaseUnits MeasureFit(QWidget& window, const DialogTemplate& dialogTemplate,
                           std::span<QWidget* const> controls, QSize room) {
    QFont font = window.font();
    DialogBaseUnits units = FittingBaseUnits(dialogTemplate.controls, controls);
    for (QSize content = ContentSize(window, dialogTemplate, units);
         content.boundedTo(room) != content && font.pointSize() > kSmallestPointSize;
         content = ContentSize(window, dialogTemplate, units)) {
        font.setPointSize(font.pointSize() - 1);
        window.setFont(font);
        units = FittingBaseUnits(dialogTemplate.controls, controls);
    }
    return units;
}

// Every control at its template place, on the pixel grid.
void PlaceControls(const QWidget& window, const DialogTemplate& dialogTemplate,
                   std::span<QWidget* const> controls, DialogBaseUnits units) {
    const int step = PixelGrid(window.devicePixelRatioF());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& entry = dialogTemplate.controls[i];
        controls[i]->setGeometry(
            OnGrid(units.toPixels(entry.x, entry.y, entry.cx, entry.cy), step));
    }
}

}  // namespace

QScrollArea* FitWindow(QWidget& window, const DialogTemplate& dialogTemplate,
                       std::span<QWidget* const> controls) {
    const QSize room = RoomOnScreen(window);
    const DialogBaseUnits units = MeasureFit(window, dialogTemplate, controls, room);
    PlaceControls(window, dialogTemplate, controls, units);
    const QSize content = ContentSize(window, dialogTemplate, units);
    if (content.width() <= room.width() && content.height() <= room.height()) {
        window.setFixedSize(content);
        return nullptr;
    }
    return ScrollingPage(window, content, room, controls);
}

void ScrollIntoView(QScrollArea& view, const QWidget& control) {
    const QRect place(control.mapTo(view.widget(), QPoint(0, 0)), control.size());
    view.ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                       place.height() / 2 + 1);
}
