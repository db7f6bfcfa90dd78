#include "widgets/chart_export.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <string_view>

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

}  // namespace

QImage ChartExport::image(const QWidget& chart, const Paint& paint) {
    const qreal ratio = chart.devicePixelRatioF();
    QImage picture(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paint(painter, AreaOf(chart));
    return picture;
}

void ChartExport::copyImage(const QWidget& chart, const Paint& paint) {
    QApplication::clipboard()->setImage(image(chart, paint));
}

bool ChartExport::writePng(QIODevice& out, const QWidget& chart, const Paint& paint) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    return image(chart, paint).save(&encoded, "PNG") &&
           WriteAll(out, ViewOf(encoded.data()));
}

bool ChartExport::writeSvg(QIODevice& out, const QWidget& chart, const Paint& paint,
                           const QString& title) {
    // Written whole at the end: the generator's stream does not notice a write that a
    // full disk cuts short.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&written);
    svg.setSize(chart.size());
    svg.setViewBox(AreaOf(chart));
    svg.setResolution(chart.logicalDpiX());
    // Qt 6.4's generator writes the title as it is given, unescaped.
    svg.setTitle(title.toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    paint(painter, AreaOf(chart));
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

QString ChartExport::chooseName(QWidget* parent, Format format) {
    const QString filter = format == Format::Png   ? tr("PNG images (*.png)")
                           : format == Format::Svg ? tr("SVG images (*.svg)")
                                                   : tr("CSV files (*.csv)");
    QFileDialog dialog(parent, tr("Save"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the filter's, as this desktop's dialogs do;
    // the dialog asks before it replaces the file so named.
    dialog.setDefaultSuffix(format == Format::Png   ? QStringLiteral("png")
                            : format == Format::Svg ? QStringLiteral("svg")
                                                    : QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void ChartExport::chooseAndSave(QWidget* parent, Format format, const Write& write) {
    const QString path = chooseName(parent, format);
    if (path.isEmpty()) {
        return;
    }
    const QString problem = save(path, write);
    if (!problem.isEmpty()) {
        QMessageBox::warning(parent, tr("Not saved"), problem);
    }
}
