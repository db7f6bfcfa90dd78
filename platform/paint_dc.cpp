/*
 * Paints a window's background and icons through a QPainter that stays open on its widget for the
 * object's lifetime.
 */
#include "platform/paint_dc.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>

namespace {
constexpr int kIconSize = 32;
}

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}

CPaintDC::CPaintDC(CWnd* wnd)
    : m_widget(wnd->widget()), m_painter(std::make_unique<QPainter>(m_widget)) {}

// Defined here, where QPainter is a complete type, as the deleter of unique_ptr requires.
CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseBackground() {
    m_painter->fillRect(m_widget->rect(), m_widget->palette().window());
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (icon != nullptr) {
        icon->paint(m_painter.get(), x, y, kIconSize, kIconSize);
    }
}
