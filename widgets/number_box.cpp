/*
 * A line edit that reads and writes one number through the shared number text functions, and shows
 * a warning mark while a problem is set. The caller judges the text and calls setProblem; typing
 * alone changes no mark.
 */
#include "widgets/number_box.h"

#include <QAction>
#include <QLocale>
#include <QStyle>

#include "calc/number_text.h"

DecimalSeparator SessionSeparator() {
    return QLocale().decimalPoint() == QStringLiteral(",")
               ? DecimalSeparator::PointOrComma
               : DecimalSeparator::Point;
}

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent),
      m_mark(addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                       QLineEdit::TrailingPosition)) {
    m_mark->setVisible(false);
}

std::optional<double> NumberBox::number() const {
    return ReadDecimalNumber(text().trimmed().toStdString(), SessionSeparator());
}

void NumberBox::setNumber(double value) {
    setText(QString::fromStdString(ShortestText(value)));
}

void NumberBox::setProblem(const QString& problem) {
    m_problem = problem;
    // An empty problem hides the mark and clears both descriptions below.
    m_mark->setVisible(!problem.isEmpty());
    m_mark->setToolTip(problem);
    setAccessibleDescription(problem);
}
