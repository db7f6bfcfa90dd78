/*
 * Lets the user pick a measurement file, reads it and hands it to the chart. The button's path,
 * through chooseAndLoad, and a direct caller meet in load, which writes its outcome in the status
 * label either way and sets the chart only after a read without error.
 */
#include "response/measurement_loader.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "response/measurement_view.h"
#include "response/response_chart.h"

namespace {

QString QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::Mobility:
            return MeasurementLoader::tr("mobility");
        case Quantity::Accelerance:
            return MeasurementLoader::tr("accelerance");
        case Quantity::Impedance:
            // Leaves the switch for the return below it, so that a value outside the enumeration
            // also gets a name.
            break;
    }
    return MeasurementLoader::tr("impedance");
}

}  // namespace

MeasurementLoader::MeasurementLoader(ResponseChart& chart, QWidget* parent)
    : QWidget(parent), m_chart(chart) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(tr("Load &Measurement..."), this);
    button->setObjectName(QStringLiteral("loadMeasurement"));
    // In a dialog an auto-default button can be pressed by Enter meant for another field.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &MeasurementLoader::chooseAndLoad);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("measurementStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long name or message wraps rather than widen the window.
    m_status->setWordWrap(true);
    row->addWidget(button);
    row->addWidget(m_status, 1);
}

QString MeasurementLoader::load(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Closes the file on whichever way load returns; a unique_ptr does not call its deleter on
    // null, so a failed open never reaches fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"), std::fclose);
    QString problem;
    if (!file) {
        problem = tr("%1: cannot be opened (%2)")
                      .arg(name, QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        auto read = ReadMeasurement(file.get());
        if (const auto* error = std::get_if<MeasurementError>(&read)) {
            problem = tr("%1, %2").arg(name, MeasurementProblemText(*error));
        } else {
            const Measurement& measurement = std::get<Measurement>(read);
            const QString shown = measurement.drive == Drive::Center
                                      ? tr("%1: %2 rows, %3 at the center")
                                      : tr("%1: %2 rows, %3 at the end");
            m_status->setText(shown.arg(name)
                                  .arg(measurement.points.size())
                                  .arg(QuantityName(measurement.quantity)));
            // Has to come after the label's text: `measurement` refers into `read`, and its points
            // are gone once this moves them out.
            m_chart.setMeasurement(std::get<Measurement>(std::move(read)));
            return {};
        }
    }
    m_status->setText(problem);
    return problem;
}

void MeasurementLoader::chooseAndLoad() {
    QFileDialog dialog(this, tr("Load Measurement"), QString(),
                       tr("CSV files (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog leaves both label and chart as they were. The result of load is dropped
    // because the label already shows it.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        load(dialog.selectedFiles().constFirst());
    }
}
