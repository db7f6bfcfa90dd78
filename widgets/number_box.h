#pragma once

#include <QLineEdit>
#include <optional>

#include "calc/number_text.h"

// A comma reads as a decimal separator where the language writes one, as in the
// calculator's value boxes.
DecimalSeparator SessionSeparator();

// A box for one number, with a warning mark at its end while its text cannot be used.
// It reads a decimal point in every language, and a decimal comma as well where the
// session's language writes one; it writes a number with a point.
class NumberBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString problem READ problem WRITE setProblem)

public:
    explicit NumberBox(QWidget* parent = nullptr);

    // The number typed, whole and alone in the box (blanks around it aside).
    std::optional<double> number() const;
    // The shortest text that reads back as `value`.
    void setNumber(double value);

    // What is wrong with the text, shown by the mark and its tool tip and told to a
    // screen reader; empty takes the mark away.
    void setProblem(const QString& problem);
    QString problem() const { return m_problem; }

private:
    QAction* m_mark;
    QString m_problem;
};
