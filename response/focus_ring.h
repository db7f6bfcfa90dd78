#pragma once

#include <QPointer>
#include <QWidget>

// A ring drawn over whichever control of a window has the keyboard focus, two pixels
// wide at 4.5:1 against the palette's backgrounds: the style's own focus frame is too
// faint to find at a glance. It takes no clicks, and follows the control as it moves.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> m_target;
};
