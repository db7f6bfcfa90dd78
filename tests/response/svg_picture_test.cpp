/*
 * Paints into an SvgPicture, which writes SVG to a device, and checks the result in two ways.
 * Shapes are rendered back from the file and compared pixel by pixel with the same painting on a
 * raster image; clips and text are looked up in the markup. A paint function is passed to Svg(),
 * which returns the bytes for either check. The last test gives the picture devices that run out
 * of room and expects QPainter::end() to report it.
 */
#include "response/svg_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdlib>
#include <vector>

namespace {

constexpr QSize kSize(120, 80);
constexpr int kDotsPerInch = 96;

// Shapes that QPainter hands an engine in different ways: a fill under a transform,
// a dashed pen, a translucent fill under a scale, an open polyline. All edges lie on
// whole pixels, so a faithful file renders as the raster paints.
void PaintShapes(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), kSize), Qt::white);
    painter.save();
    painter.translate(10, 10);
    // Covers 10 to 50 across and 10 to 40 down once moved; a file that loses the transform puts it
    // in the corner.
    painter.fillRect(QRectF(0, 0, 40, 30), QColor(0xc0, 0, 0));
    painter.restore();
    painter.fillRect(QRectF(100, 0, 20, 20), QColor(0xc0, 0xc0, 0));
    // 2 wide and centered on y = 60, the line fills rows 59 and 60 exactly. Flat caps end each
    // dash on a whole pixel, 8 long with gaps of 4.
    painter.setPen(QPen(QColor(0, 0, 0xc0), 2, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, 60), QPointF(120, 60));
    const QPointF corner[] = {{90, 70}, {110, 70}, {110, 50}};
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(corner, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0x80, 0, 0x80));
    // Doubled, the rectangle covers 60 to 80 across and 10 to 30 down.
    painter.scale(2, 2);
    painter.drawRect(QRectF(30, 5, 10, 10));
}

// Clips set under transforms, narrowed, lifted by restore() and switched off.
void PaintClipped(QPainter& painter) {
    painter.translate(10, 10);
    painter.setClipRect(QRectF(0, 0, 40, 30));
    painter.save();
    painter.translate(5, 5);
    // Reaches from 15 to 115 across and 15 to 25 down in the picture. Cut by the first clip, which
    // ends at 50 and 40, it leaves 15 to 50 and 15 to 25.
    painter.setClipRect(QRect(0, 0, 100, 10), Qt::IntersectClip);
    painter.fillRect(QRectF(0, 0, 100, 100), Qt::red);
    painter.restore();
    // Under the first clip again, which restore() brought back.
    painter.fillRect(QRectF(0, 0, 100, 100), Qt::green);
    painter.setClipping(false);
    painter.fillRect(QRectF(0, 0, 1, 1), Qt::blue);
}

// The corners of each clip written, in the picture's coordinates.
std::vector<QRectF> ClipBounds(const QByteArray& svg) {
    std::vector<QRectF> bounds;
    static const QRegularExpression clip(
        QStringLiteral("<clipPath[^>]*><path d=\"([^\"]*)\""));
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+"));
    for (const auto& path : clip.globalMatch(QString::fromUtf8(svg))) {
        QPolygonF corners;
        std::vector<double> values;
        for (const auto& value : number.globalMatch(path.captured(1))) {
            values.push_back(value.captured().toDouble());
        }
        // The path's numbers are taken two by two as x and y, so they must be absolute
        // coordinates. A number left without a partner is dropped.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            corners << QPointF(values[i], values[i + 1]);
        }
        bounds.push_back(corners.boundingRect());
    }
    return bounds;
}

QByteArray Svg(void (*paint)(QPainter&)) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    SvgPicture picture(out, kSize, kDotsPerInch, QStringLiteral("Shapes & <lines>"));
    QPainter painter(&picture);
    paint(painter);
    // Ended before the buffer is read, so the file is complete, and so that a failed write shows
    // here.
    EXPECT_TRUE(painter.end());
    return out.data();
}

QImage Rendered(const QByteArray& svg) {
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    // Whatever the file leaves unpainted stays transparent and differs from the raster in alpha.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The largest difference in any one channel, so that a large error in one is not averaged away by
// the others.
int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Accepts the first `room` bytes and refuses the rest, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : m_room(room) { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A block is taken whole or not at all. With room for 10, a write of 6 passes and one of 5 is
    // refused, leaving room for 4.
    qint64 writeData(const char*, qint64 size) override {
        if (size > m_room) {
            return -1;
        }
        m_room -= size;
        return size;
    }

private:
    qint64 m_room;
};

}  // namespace

TEST(SvgPicture, RendersAsTheRasterPaints) {
    QImage raster(kSize, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    {
        // In a block of its own, so the painter is finished before the raster is read.
        QPainter painter(&raster);
        PaintShapes(painter);
    }
    const QImage svg = Rendered(Svg(&PaintShapes));
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            // 8 of 255 leaves room for rounding where the half transparent green is blended.
            ASSERT_LE(ChannelDistance(raster.pixel(x, y), svg.pixel(x, y)), 8)
                << "at " << x << ',' << y << std::hex << " raster " << raster.pixel(x, y)
                << " svg " << svg.pixel(x, y);
        }
    }
}

// Qt's own SVG renderer draws no clips, so the clips are read from the file.
TEST(SvgPicture, ClipsWhereThePainterClips) {
    const QByteArray svg = Svg(&PaintClipped);
    // In the order of the fills that use them, not of the calls that set them: the narrowed clip
    // comes first, because nothing is drawn under the wide one until after restore().
    const std::vector<QRectF> expected{{15, 15, 35, 10}, {10, 10, 40, 30}};
    EXPECT_EQ(ClipBounds(svg), expected) << svg.constData();
    EXPECT_EQ(svg.count("<g "), svg.count("</g>"));
    // Painted with clipping off, the blue fill must come after the last clip group has closed. If
    // it is missing, indexOf gives -1 and the check fails.
    EXPECT_GT(svg.indexOf("fill=\"#0000ff\""), svg.lastIndexOf("</g>"))
        << svg.constData();
}

TEST(SvgPicture, TextStaysTextAtTheScreensSize) {
    const QByteArray svg = Svg([](QPainter& painter) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(5, 20), QStringLiteral("R & <D>"));
        painter.rotate(-90);
        painter.drawText(QPointF(-70, 40), QStringLiteral("Phase"));
    });
    EXPECT_NE(svg.indexOf("<title>Shapes &amp; &lt;lines&gt;</title>"), -1)
        << svg.constData();
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_NE(svg.indexOf("font-size=\"16\""), -1) << svg.constData();
    EXPECT_NE(svg.indexOf(">R &amp; &lt;D&gt;</text>"), -1) << svg.constData();
    // The matrix of a turn by -90 degrees. It takes (-70, 40) to (40, 70), inside the picture.
    EXPECT_NE(
        svg.indexOf("transform=\"matrix(0 -1 1 0 0 0)\" xml:space=\"preserve\">Phase<"),
        -1)
        << svg.constData();
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

TEST(SvgPicture, AWriteThatFailsFailsThePainting) {
    const qint64 whole = Svg(&PaintShapes).size();
    // No room fails at the first write, half of it midway, and one byte short only at the end, so
    // an error in the last write must be reported too.
    for (const qint64 room : {qint64{0}, whole / 2, whole - 1}) {
        FullDevice out(room);
        SvgPicture picture(out, kSize, kDotsPerInch, QStringLiteral("Shapes & <lines>"));
        QPainter painter(&picture);
        PaintShapes(painter);
        EXPECT_FALSE(painter.end()) << "room for " << room << " of " << whole << " bytes";
    }
}
