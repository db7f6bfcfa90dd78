/*
 * Shows a dialog template as a Qt window and reports to the CDialog that owns it. The constructor
 * creates the controls and connects their signals; fitToContents later gives them their places, on
 * a scrolling page if the screen is too small. An event filter on the window and its controls
 * catches the dialog keys before a control sees them. Painting and window-menu commands go through
 * dispatch: the owner's handler is called first, and the window's own action runs if that handler
 * asks for it through handleDefault.
 */
#include "platform/dialog_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/control_factory.h"
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/multiline_edit.h"
#include "platform/pixel_grid.h"
#include "platform/system_command.h"

namespace {

Qt::WindowFlags WindowFlags(unsigned style) {
    Qt::WindowFlags flags = (style & wnd::AppWindow) ? Qt::Window : Qt::Dialog;
    // Turns off Qt's default title bar hints, so that the frame offers just what the style asks
    // for below.
    flags |= Qt::CustomizeWindowHint;
    if (style & wnd::Caption) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & wnd::SystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & wnd::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & wnd::MaximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QFont DialogFont(int pointSize) {
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& owner, QWidget* parent)
    : QDialog(parent), m_owner(owner) {
    const DialogTemplate& dialogTemplate = owner.dialogTemplate();
    setWindowFlags(WindowFlags(dialogTemplate.style));
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(DialogFont(dialogTemplate.pointSize));
    // The window filters its own events too, so the dialog keys work while no control has the
    // focus.
    installEventFilter(this);
    // Creation order gives the tab order, and m_controls stays parallel to the template's
    // controls; fitToContents relies on equal indices.
    for (const DialogControl& entry : dialogTemplate.controls) {
        QWidget* widget = CreateControl(entry, this);
        widget->installEventFilter(this);
        connectNotifications(widget, entry.id);
        m_controls.push_back(widget);
    }
    // After the loop, since a label usually comes before the control it names.
    linkLabels();
}

void DialogWindow::linkLabels() {
    for (QWidget* widget : m_controls) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr || label->text().isEmpty()) {
            continue;
        }
        for (QWidget* control : m_controls) {
            // The texts must be equal to the letter, an "&" included. The first match in template
            // order becomes the buddy.
            if (control != label && control->accessibleName() == label->text()) {
                label->setBuddy(control);
                break;
            }
        }
    }
}

// Returns null for an unknown ID and for IDC_STATIC, whose controls have no object name.
QWidget* DialogWindow::control(int controlId) const {
    const QString name = QString::number(controlId);
    for (QWidget* widget : m_controls) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// Buttons go to OnCommand, where OK and Cancel are told apart from the rest; boxes and lists go
// straight to OnNotify. Labels send nothing. Qt also emits textChanged for text set by code, so a
// handler that writes a new text into a line edit causes another EN_CHANGE.
void DialogWindow::connectNotifications(QWidget* widget, int controlId) {
    CDialog& owner = m_owner;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this,
                [&owner, controlId] { owner.OnNotify(controlId, EN_CHANGE); });
    } else if (auto* box = qobject_cast<MultiLineEdit*>(widget)) {
        connect(box, &MultiLineEdit::rawTextChanged, this,
                [&owner, controlId] { owner.OnNotify(controlId, EN_CHANGE); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::itemSelectionChanged, this,
                [&owner, controlId] { owner.OnNotify(controlId, LBN_SELCHANGE); });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this,
                [&owner, controlId] { owner.OnCommand(controlId); });
    }
}

// Call it once fonts, list entries and sizing texts are set, because the units are derived from
// them. Controls and window are converted with the same units and grid step, which keeps them in
// proportion.
void DialogWindow::fitToContents() {
    const DialogTemplate& dialogTemplate = m_owner.dialogTemplate();
    const DialogBaseUnits units = FittingBaseUnits(dialogTemplate.controls, m_controls);
    const int step = PixelGrid(devicePixelRatioF());
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const DialogControl& entry = dialogTemplate.controls[i];
        m_controls[i]->setGeometry(
            OnGrid(units.toPixels(entry.x, entry.y, entry.cx, entry.cy), step));
    }
    fitToScreen(
        OnGrid(units.toPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy), step).size());
}

void DialogWindow::fitToScreen(QSize content) {
    const QRect available = screen()->availableGeometry();
    // Room for a window manager's title bar, which is not known before the window maps.
    const QSize room(
        available.width(),
        available.height() - style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // Both directions must fit. With 1080 pixels available and a title bar of 30, a content height
    // of 1050 gets a plain fixed window and 1051 gets the scrolling page.
    if (content.width() <= room.width() && content.height() <= room.height()) {
        setFixedSize(content);
        return;
    }
    // Too large for the screen: the controls keep their places and sizes on a page
    // that scrolls inside a window no larger than the screen.
    m_view = new QScrollArea(this);
    m_view->setFrameShape(QFrame::NoFrame);
    // The scroll area must not become a tab stop of its own between the controls.
    m_view->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setFixedSize(content);
    for (QWidget* control : m_controls) {
        // setParent hides a widget, so each control has to be shown again. The event filters and
        // the pointers in m_controls stay valid through the move.
        control->setParent(page);
        control->show();
    }
    // From here on the scroll area owns the page, and with it the controls.
    m_view->setWidget(page);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize(ScrolledSize(content, room, bar));
    // Last, because rect() has the final size only after setFixedSize.
    m_view->setGeometry(rect());
}

void DialogWindow::scrollIntoView(const QWidget* control) {
    // The whole control where it fits, not only its text cursor.
    const QRect place(control->mapTo(m_view->widget(), QPoint(0, 0)), control->size());
    // Centre plus half the size on each side covers the whole control, with a pixel to spare: a
    // control 100 wide at 0 has its centre at 49, and the margin of 51 reaches from -2 to 100.
    m_view->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                          place.height() / 2 + 1);
}

void DialogWindow::focusFirstTabStop() {
    for (QWidget* widget : m_controls) {
        // Controls with ClickFocus or NoFocus lack this bit. If none has it, the focus stays as it
        // is.
        if (widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// QDialog's own accept would close the window at once. Here the owner decides: its OnOK ends the
// dialog through EndDialog, and an override that does not leaves the window open.
void DialogWindow::accept() {
    m_owner.OnOK();
}

// Qt also comes here when a visible dialog is closed from its title bar, so that counts as Cancel
// too.
void DialogWindow::reject() {
    m_owner.OnCancel();
}

// A click goes through the button's signal to OnCommand, as if the mouse had been used, and does
// nothing on a disabled button.
void DialogWindow::pressEnter() {
    // A focused button takes Enter; otherwise the default button, or OK if there is none.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    for (QWidget* widget : m_controls) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->isDefault()) {
            button->click();
            return;
        }
    }
    m_owner.OnCommand(IDOK);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && m_view != nullptr) {
        // The cast holds because the filter is installed on widgets alone: this window and its
        // controls.
        scrollIntoView(static_cast<QWidget*>(watched));
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // The modifiers must be exactly Alt; Enter and Escape below are taken with any modifiers.
        // Returning true keeps the key from the control, so Enter adds no line to a text box.
        if (key == Qt::Key_Space && keyEvent->modifiers() == Qt::AltModifier) {
            showSystemMenu(mapToGlobal(QPoint(0, 0)));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pressEnter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Through OnCommand, so Escape takes the same way as a Cancel button and reaches
            // OnCancel.
            m_owner.OnCommand(IDCANCEL);
            return true;
        }
        if (key == Qt::Key_F1 && keyEvent->modifiers() == Qt::NoModifier) {
            m_owner.OnHelp();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (isBackground(childAt(event->pos()))) {
        showSystemMenu(event->globalPos());
    }
}

// childAt may return an inner part of a control, such as a list's viewport, so the walk goes up
// the parents until it meets a control of the template. Reaching the window without meeting one
// means background.
bool DialogWindow::isBackground(QWidget* under) const {
    // The window, a scrolling page and the labels; controls keep their own menus.
    for (QWidget* widget = under; widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        if (std::find(m_controls.begin(), m_controls.end(), widget) != m_controls.end()) {
            return qobject_cast<QLabel*>(widget) != nullptr;
        }
    }
    return true;
}

void DialogWindow::showSystemMenu(const QPoint& globalPos) {
    // Asked for at each opening, so entries the owner has added or greyed since then show up.
    const CMenu* menu = m_owner.GetSystemMenu(false);
    if (menu == nullptr) {
        return;
    }
    QMenu popup(this);
    for (const CMenu::Item& item : menu->items()) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(item.text));
        action->setData(item.id);
        // Two conditions must hold: the owner has not greyed the entry, and the window's present
        // state allows it. Restore, for example, is off in a window of normal size.
        action->setEnabled(!(item.flags & MF_GRAYED) && isAvailable(item.id));
    }
    // Null when the popup is dismissed without a choice. The action belongs to the popup, so its
    // ID is read while the popup still exists.
    if (const QAction* chosen = popup.exec(globalPos)) {
        runSystemCommand(chosen->data().toUInt());
    }
}

void DialogWindow::runSystemCommand(unsigned id) {
    // The owner gets the full ID, while the window's own action clears the low four bits: 0xF063
    // is carried out as 0xF060.
    dispatch([this, id] { carryOut(id & 0xFFF0); },
             [this, id] { m_owner.OnSysCommand(id, 0); });
}

bool DialogWindow::event(QEvent* event) {
    // Applies to multi-line boxes alone; the request still goes on to QDialog, which does the
    // painting.
    if (event->type() == QEvent::UpdateRequest) {
        // Before the window paints, so that no box paints twice.
        for (QWidget* control : m_controls) {
            if (auto* box = qobject_cast<MultiLineEdit*>(control)) {
                box->showLatestText();
            }
        }
    }
    return QDialog::event(event);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    // The lambda keeps a pointer to the event, which is valid only during this call; dispatch
    // drops the lambda before returning.
    dispatch([this, event] { QDialog::paintEvent(event); },
             [this] { m_owner.OnPaint(); });
}

// Does nothing outside a dispatch, when no action is held.
void DialogWindow::handleDefault() {
    if (m_defaultHandling) {
        m_defaultHandling();
    }
}

// Holds the default action while the owner's handler runs. Handlers can nest, for instance when a
// command causes a repaint before it returns, so the outer action is set aside and put back;
// without that, a later Default in the outer handler would find the wrong action or none.
void DialogWindow::dispatch(std::function<void()> defaultHandling,
                            const std::function<void()>& handler) {
    std::function<void()> outer =
        std::exchange(m_defaultHandling, std::move(defaultHandling));
    handler();
    m_defaultHandling = std::move(outer);
}

bool DialogWindow::isAvailable(unsigned systemCommand) const {
    switch (systemCommand) {
        case SC_RESTORE:
            return isMinimized() || isMaximized();
        case SC_MINIMIZE:
            return !isMinimized();
        case SC_MAXIMIZE:
            return !isMaximized();
        default:
            // Move, Close and the owner's own entries do not depend on the window's state.
            return true;
    }
}

void DialogWindow::carryOut(unsigned systemCommand) {
    switch (systemCommand) {
        case SC_RESTORE:
            showNormal();
            break;
        case SC_MOVE:
            // Null until the native window exists. The move itself is handed to the window system,
            // which follows the mouse.
            if (QWindow* window = windowHandle()) {
                window->startSystemMove();
            }
            break;
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_MAXIMIZE:
            showMaximized();
            break;
        case SC_CLOSE:
            // A visible dialog answers close() with reject(), so the owner's OnCancel decides here
            // as well.
            close();
            break;
        // Other IDs, such as entries the owner added, have no action of the window's; OnSysCommand
        // has to handle them.
        default:
            break;
    }
}
