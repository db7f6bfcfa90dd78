#pragma once

#include <memory>

#include "platform/icon.h"
#include "platform/wnd.h"

class QPainter;

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// Size of a standard icon.
int GetSystemMetrics(int index);

// Paints a window from inside its paint handler.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC();

    // What the window's own handling does before an icon is drawn on it.
    void EraseBackground();
    void DrawIcon(int x, int y, HICON icon);

private:
    QWidget* m_widget;
    std::unique_ptr<QPainter> m_painter;
};
