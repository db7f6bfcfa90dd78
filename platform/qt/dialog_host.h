#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/menu.h"

class QIcon;

// What a dialog's Qt window asks of the dialog it shows: the template to build, and
// where the user's commands and the control notifications go. The window knows the
// dialog only through this.
class DialogHost {
public:
    virtual const DialogTemplate& dialogTemplate() const = 0;
    // The icon resource an Icon control shows; null when there is none.
    virtual const QIcon* icon(int resourceId) const = 0;
    // A text of the template in the user's language.
    virtual QString text(std::string_view source) const = 0;
    // The window menu's items; null when the window has none.
    virtual const std::vector<MenuItem>* windowMenu() const = 0;

    // A button, Enter or Escape: the ID of the command.
    virtual void command(int id) = 0;
    virtual void notify(int controlId, int notification) = 0;
    virtual void systemCommand(unsigned id) = 0;
    virtual void paint() = 0;
    virtual void help() = 0;
    // The window is being destroyed: by the dialog, or with the window that owns it.
    virtual void windowGone() = 0;

protected:
    ~DialogHost() = default;
};
