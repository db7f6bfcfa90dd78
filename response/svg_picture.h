#pragma once

#include <QPaintDevice>
#include <QSize>
#include <memory>

class QIODevice;
class QString;
class SvgPaintEngine;

// A picture painted with QPainter and written as SVG as it is painted: lines, shapes
// and text stay lines, shapes and text. Fonts are measured at `dotsPerInch`, so text
// laid out for a screen keeps its size. QPainter::end() tells whether every byte went
// out.
class SvgPicture : public QPaintDevice {
public:
    SvgPicture(QIODevice& out, QSize size, int dotsPerInch, const QString& title);
    ~SvgPicture() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<SvgPaintEngine> m_engine;
    QSize m_size;
    int m_dotsPerInch;
};
