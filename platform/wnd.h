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

    void Attach(QWidget* widget) { m_widget = widget; }
    QWidget* widget() const { return m_widget; }
    int GetDlgCtrlID() const;

    virtual void GetWindowText(CString& text) const;
    virtual void SetWindowText(const char* text);

    bool IsIconic() const;
    void GetClientRect(CRect* rect) const;
    // The title-bar and taskbar icon; Qt keeps one icon in all sizes for both.
    void SetIcon(HICON icon, bool bigIcon);

protected:
    QWidget* m_widget = nullptr;
};
