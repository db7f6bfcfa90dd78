#include "widgets/steady_label.h"

#include <QResizeEvent>
#include <algorithm>

namespace {

// A selectable label lays its new text out as it paints it, and the layout asks for
// another paint, of what that paint has just drawn: an update asked for while
// painting comes back as UpdateLater, and a label asks for none otherwise.
class PaintedOnce : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override {
        return event->type() == QEvent::UpdateLater || QLabel::event(event);
    }
};

}  // namespace

SteadyLabel::SteadyLabel(QWidget* parent)
    : QWidget(parent), m_label(new PaintedOnce(this)) {}

void SteadyLabel::setText(const QString& text) {
    if (text == m_label->text()) {
        return;
    }
    m_label->setText(text);
    if (!fits(text)) {
        updateGeometry();
    }
}

void SteadyLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_label->setGeometry(rect());
}

// Measured line by line as plain text, far cheaper than the label's own size hint; a
// wrapped label's text fits where it needs no wrapping.
bool SteadyLabel::fits(const QString& text) const {
    const QFontMetrics metrics = m_label->fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() * metrics.lineSpacing() > m_label->contentsRect().height()) {
        return false;
    }
    const int width = m_label->contentsRect().width();
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= width;
    });
}
