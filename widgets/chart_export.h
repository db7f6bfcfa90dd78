#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QIODevice;
class QPainter;
class QRectF;
class QWidget;

// A chart's picture and numbers to copy and save, for any window with a chart. The
// chart paints itself into a rectangle of a painter; a save writes a temporary file
// and renames it over the old one, so that a failed save leaves the old file whole.
class ChartExport {
    Q_DECLARE_TR_FUNCTIONS(ChartExport)

public:
    enum class Format { Png, Svg, Csv };
    using Paint = std::function<void(QPainter& painter, const QRectF& area)>;
    using Write = std::function<bool(QIODevice& out)>;

    // The chart at its widget's size and device pixel ratio, as the screen shows it.
    static QImage image(const QWidget& chart, const Paint& paint);
    static void copyImage(const QWidget& chart, const Paint& paint);
    // A saved picture says what it shows: `caption`'s lines stand in a block below
    // the chart, in the chart's font and colours (never on the screen).
    // The PNG at `scale` pixels to the widget's pixel, else at its device pixel ratio.
    static bool writePng(QIODevice& out, const QWidget& chart, const Paint& paint,
                         const QStringList& caption = {}, qreal scale = 0);
    // The chart as SVG at its widget's size, its fonts measured at the widget's
    // resolution so that the texts keep their size.
    static bool writeSvg(QIODevice& out, const QWidget& chart, const Paint& paint,
                         const QString& title, const QStringList& caption = {});
    // CSV of `count` rows, `header` appending the header line and `row` the line of
    // row i, written in chunks so that a million rows take little memory.
    static bool writeCsv(QIODevice& out, long count,
                         const std::function<void(std::string&)>& header,
                         const std::function<void(std::string&, long)>& row);

    // Writes `path` through a temporary file; refuses, touching nothing, anything but
    // a file or a new name. Empty when it worked; else what to say.
    static QString save(const QString& path, const Write& write);
    // The save dialog for a format, a name typed without a suffix given the format's;
    // empty when it was cancelled. It offers `suggested` in the folder of the last
    // save (kept between runs), else in the user's documents.
    static QString chooseName(QWidget* parent, Format format,
                              const QString& suggested = {});
    // Asks for a name and saves; a save that fails says why in a message box.
    static void chooseAndSave(QWidget* parent, Format format, const Write& write,
                              const QString& suggested = {});
};
