#pragma once

#include <QWidget>

class QLabel;
class ResponseChart;

// Load Measurement and a line that says what is shown or what is wrong with the file:
// a file that cannot be read changes nothing, the measurement shown before stays.
class MeasurementLoader : public QWidget {
    Q_OBJECT

public:
    MeasurementLoader(ResponseChart& chart, QWidget* parent);

    // Reads the file at `path` and shows it on the chart. Empty when it worked; else
    // the one line shown.
    QString load(const QString& path);

private:
    void chooseAndLoad();

    ResponseChart& m_chart;
    QLabel* m_status;
};
