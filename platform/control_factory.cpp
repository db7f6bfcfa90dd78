/*
 * Turns one entry of a dialog template into a Qt widget with the given parent. The entry's kind
 * picks the widget class, and style flags choose between variants such as single-line and
 * multi-line boxes. CreateControl then adds what the kinds share: the object name, the focus
 * policy and the texts for screen readers. No state is kept between calls.
 */
#include "platform/control_factory.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/icon.h"
#include "platform/multiline_edit.h"
#include "platform/value_edit.h"

namespace {

bool Has(const DialogControl& control, unsigned style) {
    return (control.style & style) != 0;
}

// A list box in which the user can change the selection but not clear it.
class ListBoxWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The event is ignored, so Ctrl+click on the selected row selects it again, where Qt's single
    // selection would clear it. A click below the last row gives an invalid index and changes
    // nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
    }
};

QWidget* CreateListBox(const DialogControl& control, QWidget* parent) {
    auto* list = new ListBoxWidget(parent);
    // Rows stay in the order of insertion, so an index keeps pointing at the entry put there.
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Has(control, ctl::VScroll) ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(Has(control, ctl::Border) ? QFrame::StyledPanel
                                                  : QFrame::NoFrame);
    return list;
}

QWidget* CreateValueBox(const DialogControl& control, QWidget* parent) {
    auto* edit = new ValueEdit(parent);
    edit->setFrame(Has(control, ctl::Border));
    edit->setReadOnly(Has(control, ctl::ReadOnly));
    edit->setAlignment(Has(control, ctl::CentreText) ? Qt::AlignCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

QWidget* CreateMultiLineBox(const DialogControl& control, QWidget* parent) {
    auto* box = new MultiLineEdit(parent);
    box->setReadOnly(Has(control, ctl::ReadOnly));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of being handled by the text box.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFrameShape(Has(control, ctl::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    // Selectable by keyboard and mouse, so a result can be copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                 Qt::TextSelectableByKeyboard);
    return box;
}

QWidget* CreateWidget(const DialogControl& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(QString::fromUtf8(control.text), parent);
            // Qt makes buttons in a QDialog auto-default, which lets the focused one take over as
            // default. With that off, the template's DefPushButton stays the default.
            button->setAutoDefault(false);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            return button;
        }
        case ControlKind::Static:
            return new QLabel(QString::fromUtf8(control.text), parent);
        case ControlKind::Icon: {
            auto* label = new QLabel(parent);
            // An ID without an icon leaves the label empty, but the entry still gets its widget.
            if (HICON icon = LoadIcon(control.iconId)) {
                label->setPixmap(icon->pixmap(32));
            }
            return label;
        }
        case ControlKind::ListBox:
            return CreateListBox(control, parent);
        case ControlKind::Edit:
            return Has(control, ctl::MultiLine) ? CreateMultiLineBox(control, parent)
                                                : CreateValueBox(control, parent);
    }
    return nullptr;
}

// Without TabStop a control can still be focused by a click, but Tab passes over it. A Static
// takes no focus, whatever its style says.
Qt::FocusPolicy FocusPolicy(const DialogControl& control) {
    if (control.kind == ControlKind::Static) {
        return Qt::NoFocus;
    }
    return Has(control, ctl::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

QWidget* CreateControl(const DialogControl& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    // The decimal ID is the name by which a window looks its controls up: ID 1001 becomes "1001".
    // IDC_STATIC may be shared by several entries, so those stay unnamed and cannot be found by
    // ID.
    if (control.id != IDC_STATIC) {
        widget->setObjectName(QString::number(control.id));
    }
    widget->setFocusPolicy(FocusPolicy(control));
    if (!control.accessibleName.empty()) {
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
    }
    if (!control.accessibleDescription.empty()) {
        widget->setAccessibleDescription(
            QString::fromUtf8(control.accessibleDescription));
    }
    return widget;
}
