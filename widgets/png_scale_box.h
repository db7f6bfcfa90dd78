#pragma once

#include <QComboBox>

// The scale a PNG is saved at, beside the save buttons: 1×, 2× or 3× the chart's
// size on the screen, as a drawing program's export offers it. It starts at the
// screen's own scale.
class PngScaleBox : public QComboBox {
    Q_OBJECT

public:
    explicit PngScaleBox(QWidget* parent);

    int scale() const { return currentIndex() + 1; }
};
