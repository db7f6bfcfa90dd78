#include "widgets/chart_export.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <string_view>

#include "widgets/kept_settings.h"

namespace {

// Rows gathered before they are written, so that a million rows take little memory.
constexpr std::size_t kCsvChunk = 1 << 16;

// The whole text, or false. A write cut short is tried again, so that the device
// holds the system's reason (a full disk) when it fails.
bool WriteAll(QIODevice& out, std::string_view text) {
    while (!text.empty()) {
        const qint64 written = out.write(text.data(), static_cast<qint64>(text.size()));
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string_view ViewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QRectF AreaOf(const QWidget& chart) {
    return QRectF(QPointF(0, 0), QSizeF(chart.size()));
}

// The caption's block: a line for each, with half a line's margin around them.
qreal CaptionHeight(const QWidget& chart, const QStringList& caption) {
    const qreal line = chart.fontMetrics().lineSpacing();
    return caption.isEmpty() ? 0 : (caption.size() + 1) * line;
}

QSizeF PictureSize(const QWidget& chart, const QStringList& caption) {
    return QSizeF(chart.size()) + QSizeF(0, CaptionHeight(chart, caption));
}

// The chart, then the caption's block below it, where a drawing has its title block.
void PaintPicture(QPainter& painter, const QWidget& chart,
                  const ChartExport::Paint& paint, const QStringList& caption) {
    painter.save();
    paint(painter, AreaOf(chart));
    painter.restore();
    const qreal height = CaptionHeight(chart, caption);
    if (height > 0) {
        const QRectF block(0, chart.height(), chart.width(), height);
        painter.fillRect(block, chart.palette().color(QPalette::Base));
        painter.setPen(chart.palette().color(QPalette::Text));
        painter.setFont(chart.font());
        const qreal line = chart.fontMetrics().lineSpacing();
        painter.drawText(block.adjusted(line / 2, line / 2, -line / 2, -line / 2),
                         Qt::AlignLeft | Qt::AlignTop, caption.join(QLatin1Char('\n')));
    }
}

QImage Picture(const QWidget& chart, const ChartExport::Paint& paint,
               const QStringList& caption, qreal ratio) {
    const QSizeF size = PictureSize(chart, caption);
    QImage picture((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    PaintPicture(painter, chart, paint, caption);
    return picture;
}

// The folder of the last save, kept between runs.
const QString kFolderKey = QStringLiteral("export/folder");

}  // namespace

QImage ChartExport::image(const QWidget& chart, const Paint& paint) {
    return Picture(chart, paint, {}, chart.devicePixelRatioF());
}

void ChartExport::copyImage(const QWidget& chart, const Paint& paint) {
    QApplication::clipboard()->setImage(image(chart, paint));
}

bool ChartExport::writePng(QIODevice& out, const QWidget& chart, const Paint& paint,
                           const QStringList& caption, qreal scale) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    const qreal ratio = scale > 0 ? scale : chart.devicePixelRatioF();
    return Picture(chart, paint, caption, ratio).save(&encoded, "PNG") &&
           WriteAll(out, ViewOf(encoded.data()));
}

bool ChartExport::writeSvg(QIODevice& out, const QWidget& chart, const Paint& paint,
                           const QString& title, const QStringList& caption) {
    // Written whole at the end: the generator's stream does not notice a write that a
    // full disk cuts short.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&written);
    const QSizeF size = PictureSize(chart, caption);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setResolution(chart.logicalDpiX());
    // Qt 6.4's generator writes the title as it is given, unescaped.
    svg.setTitle(title.toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    PaintPicture(painter, chart, paint, caption);
    return painter.end() && WriteAll(out, ViewOf(written.data()));
}

bool ChartExport::writeCsv(QIODevice& out, long count,
                           const std::function<void(std::string&)>& header,
                           const std::function<void(std::string&, long)>& row) {
    std::string chunk;
    header(chunk);
    for (long i = 0; i < count; ++i) {
        row(chunk, i);
        if (chunk.size() >= kCsvChunk) {
            if (!WriteAll(out, chunk)) {
                return false;
            }
            chunk.clear();
        }
    }
    return chunk.empty() || WriteAll(out, chunk);
}

QString ChartExport::save(const QString& path, const Write& write) {
    // A save renames a new file over the old one: over a pipe, a device or a folder
    // (or a link to one) that would replace what is there, so only files are saved.
    const QFileInfo existing(path);
    if (existing.isDir()) {
        return tr("Could not save %1: %2").arg(path, tr("it is a folder"));
    }
    if (existing.exists() && !existing.isFile()) {
        return tr("Could not save %1: %2")
            .arg(path, tr("it is a device or a pipe, not a file"));
    }
    QSaveFile file(path);
    // QSaveFile remembers a write that failed and then refuses to commit.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) {
        return {};
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    return tr("Could not save %1: %2").arg(path, reason);
}

QString ChartExport::chooseName(QWidget* parent, Format format,
                                const QString& suggested) {
    const QString filter = format == Format::Png   ? tr("PNG images (*.png)")
                           : format == Format::Svg ? tr("SVG images (*.svg)")
                                                   : tr("CSV files (*.csv)");
    const auto settings = OpenKeptSettings();
    QString folder = settings->value(kFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QFileDialog dialog(parent, tr("Save"), QDir(folder).filePath(suggested), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the filter's, as this desktop's dialogs do;
    // the dialog asks before it replaces the file so named.
    dialog.setDefaultSuffix(format == Format::Png   ? QStringLiteral("png")
                            : format == Format::Svg ? QStringLiteral("svg")
                                                    : QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    settings->setValue(kFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

void ChartExport::chooseAndSave(QWidget* parent, Format format, const Write& write,
                                const QString& suggested) {
    const QString path = chooseName(parent, format, suggested);
    if (path.isEmpty()) {
        return;
    }
    const QString problem = save(path, write);
    if (!problem.isEmpty()) {
        QMessageBox::warning(parent, tr("Not saved"), problem);
    }
}
