/*
 * Shows a measurement beside the model's curves: its points become a clipped line with marks, its
 * value at a frequency a line of the readout, and a read error one sentence. The wording is looked
 * up under a single translation context, as patterns that the public functions fill in. The
 * chart's own setMeasurement stands here too; it stores the measurement and repeats the cursor's
 * last move.
 */
#include "response/measurement_view.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "calc/response_rows.h"
#include "colour/contrast.h"
#include "response/response_chart.h"
#include "widgets/clipped_polyline.h"
#include "widgets/log_axes.h"

namespace {

// Points farther apart than this many pixels, on average, are marked each.
constexpr double kMarkedSpacing = 6;

// The callers wrap their strings in QT_TRANSLATE_NOOP because Qt's extraction tool finds nothing
// in a call with a variable. The context in that macro must be the one used here, or the lookup
// falls back to the English text.
QString Text(const char* english) {
    return QCoreApplication::translate("Measurement", english);
}

QString Number(double value) {
    return QString::fromStdString(TickLabel(value));
}

QString FieldName(MeasuredField field) {
    switch (field) {
        case MeasuredField::Frequency:
            return Text(QT_TRANSLATE_NOOP("Measurement", "frequency"));
        case MeasuredField::Magnitude:
            return Text(QT_TRANSLATE_NOOP("Measurement", "magnitude"));
        case MeasuredField::Phase:
            return Text(QT_TRANSLATE_NOOP("Measurement", "phase"));
        case MeasuredField::Real:
            return Text(QT_TRANSLATE_NOOP("Measurement", "real part"));
        case MeasuredField::Imaginary:
            return Text(QT_TRANSLATE_NOOP("Measurement", "imaginary part"));
        case MeasuredField::None:
            break;
    }
    return {};
}

// The places in each pattern must agree with what MeasurementProblemText fills. %1 is the line
// number in all of them; a problem tied to a field has the field's name at %2 and the file's text
// at %3, while UnknownColumn and FieldCount have the text at %2. A new problem with a text but no
// field must be added to the test there too.
QString ProblemPattern(MeasurementProblem problem) {
    switch (problem) {
        case MeasurementProblem::Unreadable:
            return Text(QT_TRANSLATE_NOOP("Measurement",
                                          "line %1: the file cannot be read further"));
        case MeasurementProblem::NoHeader:
            return Text(QT_TRANSLATE_NOOP("Measurement", "line %1: the file is empty"));
        case MeasurementProblem::UnknownColumn:
            return Text(QT_TRANSLATE_NOOP("Measurement",
                                          "line %1: '%2' is not a measurement column"));
        case MeasurementProblem::HeaderForm:
            return Text(QT_TRANSLATE_NOOP(
                "Measurement",
                "line %1: the header needs frequency_hz, then one drive's magnitude and "
                "phase, or its real and imaginary parts"));
        case MeasurementProblem::FieldCount:
            return Text(QT_TRANSLATE_NOOP("Measurement",
                                          "line %1: %2 fields where the header has 3"));
        case MeasurementProblem::NotANumber:
            return Text(
                QT_TRANSLATE_NOOP("Measurement", "line %1: %2 '%3' is not a number"));
        case MeasurementProblem::NotAbove0:
            return Text(
                QT_TRANSLATE_NOOP("Measurement", "line %1: %2 '%3' is not above 0"));
        case MeasurementProblem::NotRising:
            return Text(QT_TRANSLATE_NOOP(
                "Measurement", "line %1: %2 '%3' is not above the row's before"));
        case MeasurementProblem::BeyondRange:
            return Text(QT_TRANSLATE_NOOP(
                "Measurement", "line %1: the value has no finite, nonzero impedance"));
        case MeasurementProblem::TooLong:
            return Text(
                QT_TRANSLATE_NOOP("Measurement", "line %1: the line is too long"));
        case MeasurementProblem::TooManyRows:
            return Text(
                QT_TRANSLATE_NOOP("Measurement", "line %1: more rows than 1000000"));
        case MeasurementProblem::NoRows:
            return Text(
                QT_TRANSLATE_NOOP("Measurement", "line %1: no rows after the header"));
    }
    return {};
}

QString UnitName(ImpedanceUnit unit) {
    return unit == ImpedanceUnit::LbfSecPerIn ? QStringLiteral("lbf sec/in")
                                              : QStringLiteral("N sec/m");
}

}  // namespace

QColor MeasurementColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    // A grey highlight has no hue and hsvHueF gives a negative number for it, so a blue stands in.
    // The turn below then wraps round the wheel: 0.6 + 0.75 = 1.35 becomes 0.35, a green.
    const float hue = highlight.hsvHueF() < 0 ? 0.6f : highlight.hsvHueF();
    // A third of the wheel from the center's hue, away from the end's.
    const QColor turned = QColor::fromHsvF(std::fmod(hue + 0.75f, 1.0f), 0.9f, 0.7f);
    return StandingOut(turned, {base}, 3.0);
}

void PaintMeasurement(QPainter& painter, const QPalette& palette,
                      const std::optional<Measurement>& measurement, ImpedanceUnit unit,
                      const QRectF& plot,
                      const std::function<QPointF(double, double)>& place) {
    if (!measurement) {
        return;
    }
    // The points hold their impedance in N sec/m. One lbf sec/in is about 175 of these, so a
    // magnitude of 350 is placed at about 2 in the other unit.
    const double scale = unit == ImpedanceUnit::NSecPerM
                             ? 1.0
                             : 1.0 / NewtonSecondsPerMetrePerLbfSecPerInch();
    QPolygonF line;
    for (const MeasuredPoint& point : measurement->points) {
        line << place(point.frequency, std::abs(point.impedance) * scale);
    }
    painter.save();
    QPen pen(MeasurementColour(palette), 2.0);
    // Keeps the line two pixels wide even if the painter is scaled.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(pen.color());
    // A curve that leaves the plot and comes back is in several parts; drawing each by itself
    // keeps a stray line from joining them.
    for (const QPolygonF& part : ClippedPolyline(line, plot)) {
        painter.drawPolyline(part);
    }
    // The average counts all points, also those outside the plot: on a plot 600 pixels wide 99
    // points are marked and 100 are not, since 600 > 6 * 100 fails.
    const bool marked = plot.width() > kMarkedSpacing * static_cast<double>(line.size());
    for (const QPointF& point : line) {
        // The marks are drawn from the uncut line, so those outside the plot have to be left out
        // here.
        if (marked && plot.contains(point)) {
            painter.drawEllipse(point, 2.5, 2.5);
        }
    }
    painter.restore();
}

QString MeasurementReadout(const std::optional<Measurement>& measurement,
                           double frequency, ImpedanceUnit unit) {
    if (!measurement) {
        return {};
    }
    const QString drive = measurement->drive == Drive::Center
                              ? Text(QT_TRANSLATE_NOOP("Measurement", "Measured, center"))
                              : Text(QT_TRANSLATE_NOOP("Measurement", "Measured, end"));
    // Takes the unit itself, so the value needs no scaling as in PaintMeasurement. Where it gives
    // nothing, the readout says so instead of dropping the line.
    const auto z = MeasuredImpedanceAt(*measurement, frequency, unit);
    if (!z) {
        return QLatin1Char('\n') +
               Text(QT_TRANSLATE_NOOP("Measurement", "%1: no measurement here"))
                   .arg(drive);
    }
    return QLatin1Char('\n') +
           Text(QT_TRANSLATE_NOOP("Measurement", "%1: |Z| = %2 %3, phase %4°"))
               .arg(drive, Number(std::abs(*z)), UnitName(unit),
                    Number(PhaseDegrees(*z)));
}

QString MeasurementProblemText(const MeasurementError& error) {
    const QString where = ProblemPattern(error.problem).arg(error.line);
    const QString text = QString::fromStdString(error.text);
    if (error.field != MeasuredField::None) {
        // Both strings go in with one call, which replaces them in a single pass: a text from the
        // file that holds a % and a digit is not taken for a place of its own.
        return where.arg(FieldName(error.field), text);
    }
    // Only these patterns without a field still have a place left; Qt prints a warning when arg
    // finds none.
    const bool named = error.problem == MeasurementProblem::UnknownColumn ||
                       error.problem == MeasurementProblem::FieldCount;
    return named ? where.arg(text) : where;
}

void ResponseChart::setMeasurement(std::optional<Measurement> measurement) {
    m_measurement = std::move(measurement);
    // Moving the cursor to where it already stands runs the chart's cursor handling again, now
    // with the new measurement. An empty optional takes the old one away by the same path.
    if (m_member) {
        moveCursorTo(m_cursor);
    }
}
