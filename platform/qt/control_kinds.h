#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog_template.h"

class ListBoxWidget;
class QAction;
class QIcon;
class QWidget;

// The kinds of control a template holds (button, label, icon, value box, result box,
// list), each described once in control_kinds.cpp: how it is made, how its text is
// read and written, which notifications it sends and what size it needs. A control's
// kind is stored when it is made; using a control as another kind fails an assertion
// in a debug build. The rest of the layer reads and writes a control's text, asks its
// size and presses it through these functions, and reaches a list's entries through
// AsListBox; the window places, focuses and repaints controls as plain widgets.

// What the controls of a template draw on: the icon resource an Icon control shows,
// and the text a template's text stands for in the user's language.
struct ControlResources {
    std::function<const QIcon*(int resourceId)> icon = [](int) { return nullptr; };
    std::function<QString(std::string_view)> text = [](std::string_view source) {
        return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
    };
};
using Notify = std::function<void(int notification)>;

// The widget for a control of a template, named by its ID, not yet placed. `notify`
// receives each of its notifications.
QWidget* CreateControl(const DialogControl& control, QWidget* parent,
                       const ControlResources& resources, const Notify& notify);

// The widest text a control must show whole, where it is not its own: the template's,
// or one the program gives it before the window is fitted.
void SetSizingText(QWidget& widget, const QString& text);

// A control's text as the program reads and writes it; a window's is its caption. A
// write reports its change before it returns.
std::string ControlText(const QWidget& widget);
void SetControlText(QWidget& widget, std::string_view text);

// The pixel size the control needs to show its texts whole.
QSize ContentNeed(const DialogControl& control, const QWidget& widget);
// The texts that size is measured on, beyond the template's own: a label's or a
// button's text, a list's entries, a result box's sizing text.
QString MeasuredTexts(const QWidget& widget);

// A label belongs to the window's background.
bool IsLabel(const QWidget& widget);
// A value box and a result box have a context menu of their own (copy, paste...).
bool HasOwnContextMenu(const QWidget& widget);
// Adds a command to a control's own context menu; false for a control without one.
bool AddToContextMenu(QWidget& widget, QAction* command);
// Each label names the control whose accessible name is its text, for screen readers.
void LinkLabels(std::span<QWidget* const> controls);
// Presses a button (with onlyDefault, only the default button); false if not pressed.
bool PressButton(QWidget& widget, bool onlyDefault);
// Just before the window paints.
void PrepareToPaint(QWidget& widget);

ListBoxWidget& AsListBox(QWidget& widget);
const ListBoxWidget& AsListBox(const QWidget& widget);
