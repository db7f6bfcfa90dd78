#pragma once

#include <QAccessible>

// While it lives, no accessibility event reaches an assistive technology: for a
// change that is not one (a text set to itself), or one told afterwards as a whole.
class QuietAccessibility {
public:
    QuietAccessibility() : m_previous(QAccessible::installUpdateHandler(&Drop)) {}
    ~QuietAccessibility() { QAccessible::installUpdateHandler(m_previous); }
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;

private:
    static void Drop(QAccessibleEvent*) {}

    QAccessible::UpdateHandler m_previous;
};
