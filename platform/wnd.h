#pragma once

#include "platform/cstring.h"

class QWidget;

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

  protected:
    QWidget* m_widget = nullptr;
};
