// The chart's SVG file as a real SVG renderer (librsvg) draws it, held against the
// picture QPainter paints: the curves stay inside their plots, though the file carries
// no clip, and lie where the picture has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "tests/response/response_fixture.h"

namespace {

// A curve's colour stands off the chart's greys (text, grid, frame, background).
bool CurveColoured(QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
               std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >=
           64;
}

std::vector<QPoint> CurvePixels(const QImage& image) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (CurveColoured(image.pixel(x, y))) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// How many of `pixels` have no curve-coloured pixel of `other` within `reach`.
int Unmatched(const std::vector<QPoint>& pixels, const QImage& other, int reach) {
    int unmatched = 0;
    for (const QPoint& at : pixels) {
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy) {
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                const QPoint near = at + QPoint(dx, dy);
                found = other.rect().contains(near) && CurveColoured(other.pixel(near));
            }
        }
        unmatched += !found;
    }
    return unmatched;
}

// The file with room around the chart, as wide again on each side, so that whatever
// it holds outside the chart is drawn too.
QByteArray Widened(const QByteArray& svg, QSize size) {
    QString text = QString::fromUtf8(svg);
    for (const QString& name : {QStringLiteral(" width"), QStringLiteral(" height")}) {
        const QRegularExpression length(name + QStringLiteral("=\"([0-9.]+)mm\""));
        const auto match = length.match(text);
        EXPECT_TRUE(match.hasMatch()) << name.toStdString();
        text.replace(match.capturedStart(), match.capturedLength(),
                     QStringLiteral("%1=\"%2mm\"")
                         .arg(name)
                         .arg(match.captured(1).toDouble() * 3));
    }
    const QString box =
        QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height());
    EXPECT_TRUE(text.contains(box));
    text.replace(box, QStringLiteral("viewBox=\"%1 %2 %3 %4\"")
                          .arg(-size.width())
                          .arg(-size.height())
                          .arg(3 * size.width())
                          .arg(3 * size.height()));
    return text.toUtf8();
}

class SvgExport : public ResponseFixture {
protected:
    // With almost no loss the antiresonances rise far above the |Z| axis and the
    // curves cross the plot's top edge at every one of them.
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        Retype("lossFactor", "0.0000001");
        ASSERT_TRUE(Chart().hasResponse());
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(window->save(ResponseWindow::Export::Png, Path("chart.png")), "");
        ASSERT_EQ(window->save(ResponseWindow::Export::Svg, Path("chart.svg")), "");
        raster = QImage(Path("chart.png")).convertToFormat(QImage::Format_RGB32);
        // The chart and below it its title block of three lines.
        picture = Chart().size() + QSize(0, 4 * Chart().fontMetrics().lineSpacing());
        ASSERT_EQ(raster.size(), picture);
        QFile svg(Path("chart.svg")), wide(Path("wide.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly) && wide.open(QIODevice::WriteOnly));
        wide.write(Widened(svg.readAll(), picture));
        wide.close();
        QProcess rsvg;
        rsvg.start(QStringLiteral("rsvg-convert"),
                   {QStringLiteral("--background-color=white"), QStringLiteral("-o"),
                    Path("wide.png"), Path("wide.svg")});
        ASSERT_TRUE(rsvg.waitForFinished(20000))
            << "rsvg-convert (librsvg2-bin) missing?";
        ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().constData();
        drawnWide = QImage(Path("wide.png")).convertToFormat(QImage::Format_RGB32);
        // The file's size in mm, rounded, may add a pixel.
        ASSERT_NEAR(drawnWide.width(), 3 * picture.width(), 1);
        ASSERT_NEAR(drawnWide.height(), 3 * picture.height(), 1);
        drawn = drawnWide.copy(QRect(QPoint(picture.width(), picture.height()), picture));
    }
    QString Path(const char* name) const {
        return folder.filePath(QString::fromLatin1(name));
    }

    QTemporaryDir folder;
    QSize picture;  // the chart and its title block
    QImage raster, drawnWide, drawn;
};

// Nothing of a curve's colour outside the plots, beyond the reach of a mark centered
// on an edge (half its size and its pen) and of a line's pen along an edge.
TEST_F(SvgExport, TheCurvesStayInsideThePlots) {
    const auto [magnitude, phase] =
        Chart().plotsIn(QRectF(QPointF(0, 0), Chart().size()));
    const double reach = QFontMetricsF(Chart().font()).height() * 0.3 + 2;
    int outside = 0;
    const QPointF chartAt(picture.width(), picture.height());
    for (const QPoint& at : CurvePixels(drawnWide)) {
        const QPointF center = QPointF(at) + QPointF(0.5, 0.5) - chartAt;
        outside += !magnitude.adjusted(-reach, -reach, reach, reach).contains(center) &&
                   !phase.adjusted(-reach, -reach, reach, reach).contains(center);
    }
    EXPECT_EQ(outside, 0);
    // The picture's clip keeps the same.
    for (const QPoint& at : CurvePixels(raster)) {
        const QPointF center = QPointF(at) + QPointF(0.5, 0.5);
        ASSERT_TRUE(magnitude.adjusted(-reach, -reach, reach, reach).contains(center) ||
                    phase.adjusted(-reach, -reach, reach, reach).contains(center))
            << at.x() << ',' << at.y();
    }
}

// Two renderers smooth a line's edges and shape a glyph a little differently: each
// curve-coloured pixel of one has one of the other within a pixel, but for a few of
// the glyphs drawn in the curves' colours (13 and 9 of some 27 000 pixels here). A
// chart drawn two pixels off leaves some 5 000 unmatched.
TEST_F(SvgExport, TheCurvesLieWhereThePictureHasThem) {
    const std::vector<QPoint> inRaster = CurvePixels(raster),
                              inDrawn = CurvePixels(drawn);
    ASSERT_GT(inRaster.size(), 2000u);
    const auto most = [](const std::vector<QPoint>& pixels) {
        return static_cast<int>(pixels.size() / 200);
    };
    EXPECT_LE(Unmatched(inRaster, drawn, 1), most(inRaster)) << inRaster.size();
    EXPECT_LE(Unmatched(inDrawn, raster, 1), most(inDrawn)) << inDrawn.size();
}

}  // namespace
