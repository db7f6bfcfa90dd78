/*
 * Shows a popup built from a list of items and carries out window commands. Choosing only returns
 * the id of the picked entry and leaves the window as it is; acting on an id is a separate call,
 * which turns it into the matching QWidget or QWindow request.
 */
#include "platform/qt/window_menu.h"

#include <QMenu>
#include <QWidget>
#include <QWindow>

#include "platform/system_command.h"

namespace {

// Judged by the window's present state: while it is maximised, restore and minimise are on and
// maximise is off.
bool IsAvailable(const QWidget& window, unsigned systemCommand) {
    switch (systemCommand) {
        case SC_RESTORE:
            return window.isMinimized() || window.isMaximized();
        case SC_MINIMIZE:
            return !window.isMinimized();
        case SC_MAXIMIZE:
            return !window.isMaximized();
        default:
            return true;
    }
}

}  // namespace

std::optional<unsigned> ChooseFromWindowMenu(QWidget& window,
                                             const std::vector<MenuItem>& items,
                                             QPoint globalPos) {
    QMenu popup(&window);
    for (const MenuItem& item : items) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(item.text));
        action->setData(item.id);
        action->setEnabled(!(item.flags & MF_GRAYED) && IsAvailable(window, item.id));
    }
    if (const QAction* chosen = popup.exec(globalPos)) {
        // The action belongs to the popup, so its id is copied out before the popup is destroyed
        // on return.
        return chosen->data().toUInt();
    }
    return std::nullopt;
}

void CarryOutSystemCommand(QWidget& window, unsigned systemCommand) {
    switch (systemCommand) {
        case SC_RESTORE:
            window.showNormal();
            break;
        case SC_MOVE:
            // A widget has no QWindow until its native window exists; until then a move is
            // skipped.
            if (QWindow* handle = window.windowHandle()) {
                handle->startSystemMove();
            }
            break;
        case SC_MINIMIZE:
            window.showMinimized();
            break;
        case SC_MAXIMIZE:
            window.showMaximized();
            break;
        case SC_CLOSE:
            window.close();
            break;
        default:
            break;
    }
}
