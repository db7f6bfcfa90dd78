/*
 * Builds a dialog's controls from the host's template and turns what the user does in them into
 * calls on the host. Clicks and notifications arrive through the callback given to each control,
 * keys through an event filter set on the window and on each control. Paints and window menu
 * choices go through dispatch, which keeps the window's own handling ready for the host to ask for
 * with handleDefault. fitToContents records the places from which resizeEvent later moves the
 * controls of a sizeable window.
 */
#include "platform/qt/dialog_window.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "platform/qt/control_kinds.h"
#include "platform/qt/dialog_host.h"
#include "platform/qt/multiline_edit.h"
#include "platform/qt/window_fit.h"
#include "platform/qt/window_menu.h"
#include "widgets/focus_ring.h"
#include "widgets/place_beside.h"

namespace {

Qt::WindowFlags WindowFlags(unsigned style) {
    Qt::WindowFlags flags = (style & wnd::AppWindow) ? Qt::Window : Qt::Dialog;
    // Without this hint Qt adds default title bar parts; with it, the window asks for just those
    // that the style bits below name.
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

DialogWindow::DialogWindow(DialogHost& host, QWidget* parent)
    : QDialog(parent), m_host(host) {
    const DialogTemplate& dialogTemplate = host.dialogTemplate();
    setWindowFlags(WindowFlags(dialogTemplate.style));
    setWindowTitle(host.text(dialogTemplate.caption));
    setFont(DialogFont(dialogTemplate.pointSize));
    // The window filters its own events too, so keys that reach it while no control has the focus
    // get the same handling.
    installEventFilter(this);
    FocusRing::FollowFocusIn(*this);
    const ControlResources resources{
        [&host](int id) { return host.icon(id); },
        [&host](std::string_view source) { return host.text(source); }};
    for (const DialogControl& entry : dialogTemplate.controls) {
        const int id = entry.id;
        QWidget* widget =
            CreateControl(entry, this, resources, [&host, id](int notification) {
                const MultiLineEdit::OneActionAtATime action;
                if (notification == BN_CLICKED) {
                    host.command(id);
                } else {
                    host.notify(id, notification);
                }
            });
        widget->installEventFilter(this);
        // Controls are kept in template order, labels included, because resizeEvent pairs this
        // list by index with the template's entries.
        m_controls.push_back(widget);
        // Controls with IDC_STATIC share that ID, so control() does not find them; if another ID
        // occurs twice, emplace keeps the first.
        if (id != IDC_STATIC) {
            m_controlById.emplace(id, widget);
        }
    }
    LinkLabels(m_controls);
}

// The host is held by reference and called here, so it must outlive the window. The control
// widgets still exist at this point, since Qt deletes children in the base class destructor.
DialogWindow::~DialogWindow() {
    m_host.windowGone();
}

QWidget* DialogWindow::control(int controlId) const {
    const auto found = m_controlById.find(controlId);
    return found != m_controlById.end() ? found->second : nullptr;
}

void DialogWindow::fitToContents() {
    const DialogTemplate& dialogTemplate = m_host.dialogTemplate();
    m_view = FitWindow(*this, dialogTemplate, m_controls);
    // A window whose controls scroll is left out: its controls keep their places and the view
    // takes up the change in size.
    if ((dialogTemplate.style & wnd::Sizeable) && m_view == nullptr) {
        m_fitted = size();
        m_fittedPlaces.clear();
        for (QWidget* control : m_controls) {
            m_fittedPlaces.push_back(control->geometry());
        }
        // The fitted size becomes the minimum, so a resize by the user gives growth of zero or
        // more, and QWIDGETSIZE_MAX lifts the upper limit.
        setMinimumSize(m_fitted);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Each control of a sizeable window follows the edges its template names.
void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // No places are recorded before fitToContents, or for a fixed or scrolling window, and the
    // controls then stay where they are.
    if (m_fittedPlaces.size() != m_controls.size()) {
        return;
    }
    // Growth is measured from the fitted size, not from the last one, so repeated resizes do not
    // add up errors. If 400 by 300 becomes 450 by 320, a control that follows Right and Bottom
    // moves by 50 and 20, and one that follows Width gets 50 wider.
    const QSize grown = size() - m_fitted;
    const auto& controls = m_host.dialogTemplate().controls;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const unsigned how = controls[i].follow;
        QRect place = m_fittedPlaces[i];
        place.translate(how & follow::Right ? grown.width() : 0,
                        how & follow::Bottom ? grown.height() : 0);
        place.setSize(place.size() + QSize(how & follow::Width ? grown.width() : 0,
                                           how & follow::Height ? grown.height() : 0));
        m_controls[i]->setGeometry(place);
    }
}

void DialogWindow::addCommand(int id, const QString& text, const QKeySequence& key,
                              std::span<QWidget* const> inMenusOf) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(id));  // named by its ID, as a control is
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; with the window as that widget
    // and WindowShortcut as context, the key works from every control in it.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { m_host.command(id); });
    for (QWidget* control : inMenusOf) {
        AddToContextMenu(*control, action);
    }
}

void DialogWindow::focusFirstTabStop() {
    for (QWidget* widget : m_controls) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The base class is not called, so IDOK does not close the window by itself; that is left to the
// host.
void DialogWindow::accept() {
    m_host.command(IDOK);
}

// QDialog also calls this when the user closes the window from its title bar, so closing reaches
// the host as IDCANCEL.
void DialogWindow::reject() {
    m_host.command(IDCANCEL);
}

void DialogWindow::pressEnter() {
    // A focused button takes Enter; otherwise the default button, or OK if there is none.
    if (QWidget* focused = focusWidget(); focused && PressButton(*focused, false)) {
        return;
    }
    // The search runs in template order and ends at the first control that takes the press.
    for (QWidget* widget : m_controls) {
        if (PressButton(*widget, true)) {
            return;
        }
    }
    m_host.command(IDOK);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // The casts to QWidget in this filter hold because it is installed on the window and its
    // controls alone.
    if (event->type() == QEvent::FocusIn && m_view != nullptr) {
        ScrollIntoView(*m_view, *static_cast<QWidget*>(watched));
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key == Qt::Key_Space && keyEvent->modifiers() == Qt::AltModifier) {
            showSystemMenu(mapToGlobal(QPoint(0, 0)));
            return true;
        }
        // Shift+F10 and the Menu key, which desktops leave to programs, open the
        // window menu where a control has no context menu of its own, and that
        // menu where it has.
        const bool menuKey =
            (key == Qt::Key_Menu && keyEvent->modifiers() == Qt::NoModifier) ||
            (key == Qt::Key_F10 && keyEvent->modifiers() == Qt::ShiftModifier);
        if (menuKey && watched != this) {
            openContextMenuFromKeyboard(*static_cast<QWidget*>(watched));
            return true;
        }
        // The filter runs before the control's own key handling, so Enter, from the main keys or
        // the keypad and with any modifiers, does not reach the control.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pressEnter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_host.command(IDCANCEL);
            return true;
        }
        if (key == Qt::Key_F1 && keyEvent->modifiers() == Qt::NoModifier) {
            m_host.help();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::openContextMenuFromKeyboard(QWidget& control) {
    const QPoint center(control.width() / 2, control.height() / 2);
    if (!HasOwnContextMenu(control)) {
        showSystemMenu(control.mapToGlobal(center));
        return;
    }
    // The event carries the same point twice, in the control's coordinates and in the screen's, as
    // a right click would; a control of 200 by 40 gets (100, 20) as its local point.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, center,
                           control.mapToGlobal(center));
    QApplication::sendEvent(&control, &menu);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (isBackground(childAt(event->pos()))) {
        showSystemMenu(event->globalPos());
    }
}

bool DialogWindow::isBackground(QWidget* under) const {
    // The window, a scrolling page and the labels; controls keep their own menus.
    for (QWidget* widget = under; widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        if (std::find(m_controls.begin(), m_controls.end(), widget) != m_controls.end()) {
            return IsLabel(*widget);
        }
    }
    return true;
}

void DialogWindow::showSystemMenu(const QPoint& globalPos) {
    const std::vector<MenuItem>* items = m_host.windowMenu();
    if (items == nullptr) {
        return;
    }
    if (const auto id = ChooseFromWindowMenu(*this, *items, globalPos)) {
        // The default handling gets the ID with its low four bits cleared, so 0xF063 becomes
        // 0xF060, while the host gets it unchanged.
        dispatch([this, id] { CarryOutSystemCommand(*this, *id & 0xFFF0); },
                 [this, id] { m_host.systemCommand(*id); });
    }
}

bool DialogWindow::event(QEvent* event) {
    // A window beside its owner (the help) opens where it leaves the owner's results
    // in view; a modal one (About) opens over its owner, as dialogs do.
    if (event->type() == QEvent::Show && !m_placed && !isModal() && parentWidget()) {
        PlaceBeside(*this, *parentWidget()->window());
        m_placed = true;
    }
    if (event->type() == QEvent::UpdateRequest) {
        // Before the window paints, so that no control paints twice.
        for (QWidget* control : m_controls) {
            PrepareToPaint(*control);
        }
    }
    return QDialog::event(event);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    // Qt's own painting runs only if the host calls handleDefault while it paints. The captured
    // event is valid just for this call.
    dispatch([this, event] { QDialog::paintEvent(event); }, [this] { m_host.paint(); });
}

void DialogWindow::handleDefault() {
    if (m_defaultHandling) {
        m_defaultHandling();
    }
}

void DialogWindow::dispatch(std::function<void()> defaultHandling,
                            const std::function<void()>& handler) {
    // Dispatches can nest, as when a system command's handler causes a repaint. The outer handling
    // is put aside and restored afterwards, so handleDefault refers to the innermost message being
    // handled.
    std::function<void()> outer =
        std::exchange(m_defaultHandling, std::move(defaultHandling));
    handler();
    m_defaultHandling = std::move(outer);
}
