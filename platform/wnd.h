#pragma once

#include "platform/cstring.h"
#include "platform/icon.h"

class QWidget;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A control or window of a dialog, attached to the Qt widget that shows it.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    // A control with its ID; a dialog's own window has none. The ID is 0 while no
    // widget is attached.
    void Attach(QWidget* widget, int controlId = 0) {
        m_widget = widget;
        m_controlId = controlId;
    }
    QWidget* widget() const { return m_widget; }
    int GetDlgCtrlID() const { return m_widget ? m_controlId : 0; }

    virtual void GetWindowText(CString& text) const;
    virtual void SetWindowText(const char* text);

    bool IsIconic() const;
    void GetClientRect(CRect* rect) const;
    // The title-bar and taskbar icon; Qt keeps one icon in all sizes for both.
    void SetIcon(HICON icon, bool bigIcon);

protected:
    QWidget* m_widget = nullptr;

private:
    int m_controlId = 0;
};
