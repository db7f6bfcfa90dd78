#pragma once

#include <QLabel>
#include <QWidget>

// A label whose text changes on every keystroke without laying the window out again.
// A label in a layout asks it for room at each new text, which in a long window of
// wrapped labels costs more than drawing the text; this one sits in a holder that
// the layout sizes, and asks again only when a text needs more room than it has.
class SteadyLabel : public QWidget {
    Q_OBJECT

public:
    explicit SteadyLabel(QWidget* parent);

    QLabel& label() { return *m_label; }
    void setText(const QString& text);

    QSize sizeHint() const override { return m_label->sizeHint(); }
    QSize minimumSizeHint() const override { return m_label->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return m_label->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        return m_label->heightForWidth(width);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fits(const QString& text) const;

    QLabel* m_label;
};
