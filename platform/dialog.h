#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/dialog_template.h"
#include "platform/menu.h"
#include "platform/wnd.h"

class CDialog;
class DialogWindow;
class QWidget;

struct MessageMapEntry {
    int notification;
    int controlId;
    std::function<void(CDialog&)> handler;
};

// An entry of a dialog class's message map: the notification of a control, and the
// member of the class it goes to. The dialog is checked to be of that class: an
// entry of another class's map throws std::bad_cast instead of calling into the
// wrong object.
template <class Dialog>
MessageMapEntry OnNotification(int notification, int controlId,
                               void (Dialog::*handler)()) {
    return {notification, controlId,
            [handler](CDialog& dialog) { (dynamic_cast<Dialog&>(dialog).*handler)(); }};
}

struct CDataExchange {
    CDialog& dialog;
};

// Attaches a member to the dialog's control with that ID.
void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control);

// A dialog built from a template. Its window exists from Create (or the start of
// DoModal) until DestroyWindow (or the end of DoModal).
class CDialog : public CWnd {
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until it ends; returns the ID of the command that ended it.
    int DoModal();
    // Builds and shows the window without waiting for it to end.
    void Create();
    void DestroyWindow();
    void EndDialog(int result);
    // Shows a window made by Create again, in front of the others.
    void BringWindowToTop();

    QWidget* GetDlgItem(int controlId) const;
    // The widest text a control must show whole, where the program knows it better
    // than the template; given before the window is fitted (in OnInitDialog).
    void SetSizingText(int controlId, const char* text);
    // A command of the dialog's own, on a key ("Ctrl+Shift+C") anywhere in the window
    // and in the context menus of the given controls; choosing it sends BN_CLICKED
    // with the command's ID through the message map.
    void AddCommand(int commandId, const char* text, const char* key,
                    std::initializer_list<int> inMenusOf);
    const DialogTemplate& dialogTemplate() const { return m_template; }

    virtual bool OnInitDialog();
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // Entry points of the window: a command (button, Enter, Escape) or a notification.
    // IDOK and IDCANCEL end the dialog; other buttons go through the message map.
    void OnCommand(int id);
    void OnNotify(int controlId, int notification);

    // The window menu (right-click on the background, Alt+Space); null without one.
    CMenu* GetSystemMenu(bool revert);
    // A command chosen from the window menu. By default the window carries it out.
    virtual void OnSysCommand(unsigned id, long param);
    // Paints the window; by default its own painting.
    virtual void OnPaint();
    // F1 in any control of the dialog; by default nothing.
    virtual void OnHelp() {}

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    virtual std::span<const MessageMapEntry> GetMessageMap() const { return {}; }
    // The window's own handling of the window message being handled.
    void Default();

private:
    class Host;  // what the window asks of the dialog
    void BuildWindow();

    const DialogTemplate& m_template;
    CWnd* m_parent;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<DialogWindow> m_window;
    std::unique_ptr<CMenu> m_systemMenu;
};
