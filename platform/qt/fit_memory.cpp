#include "platform/qt/fit_memory.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

#include "platform/qt/control_kinds.h"

namespace {

// Bumped whenever what a description holds changes meaning.
constexpr char kDescriptionFormat[] = "window fit 1\n";
// Sane bounds on what is read back.
constexpr int kLargestPointSize = 1000;
constexpr int kLargestBaseUnit = 10000;

QByteArray Number(double value) {
    return QByteArray::number(value, 'g', 17);
}

// A text with its length first, so that no two lists of texts write alike.
QByteArray Counted(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return QByteArray::number(bytes.size()) + ':' + bytes;
}

// This program's file, and with it its templates: another build or an upgrade
// measures again. Empty where the file cannot be told.
QByteArray ProgramFile() {
    const QFileInfo file(QStringLiteral("/proc/self/exe"));
    if (!file.exists()) {
        return {};
    }
    return "program " + QByteArray::number(file.size()) + ' ' +
           QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n';
}

// The font asked for, the face it resolves to, that face's file (its header holds its
// revision, checksum and dates) and an advance that shows the rendering's hinting.
QByteArray FontDescription(const QFont& font) {
    const QFontInfo face(font);
    return "font " + Counted(font.toString()) + ' ' + Counted(face.family()) + ' ' +
           Counted(face.styleName()) + ' ' + QByteArray::number(face.pixelSize()) + ' ' +
           Number(face.pointSizeF()) + ' ' +
           QRawFont::fromFont(font).fontTable("head").toHex() + ' ' +
           Number(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Wi"))) + '\n';
}

// Each control's measured texts, each with its length first.
QByteArray ControlTexts(std::span<QWidget* const> controls) {
    QString texts;
    for (const QWidget* control : controls) {
        const QString measured = MeasuredTexts(*control);
        texts += QString::number(measured.size()) + QLatin1Char(':') + measured;
    }
    return "texts " + texts.toUtf8() + '\n';
}

QString FitPath(int templateId) {
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString()
                           : cache + QStringLiteral("/quenlix/window-fit-") +
                                 QString::number(templateId);
}

std::optional<int> BoundedNumber(const QByteArray& text, int largest) {
    bool read = false;
    const int value = text.toInt(&read);
    return read && value > 0 && value <= largest ? std::optional(value) : std::nullopt;
}

}  // namespace

QByteArray FitDescription(const QWidget& window, std::span<QWidget* const> controls,
                          QSize room) {
    const QByteArray program = ProgramFile();
    if (program.isEmpty()) {
        return {};
    }
    return kDescriptionFormat + program + "platform " +
           Counted(QGuiApplication::platformName()) + " style " +
           Counted(window.style()->name()) + ' ' + Counted(qApp->styleSheet()) +
           "\nscreen " + Number(window.devicePixelRatioF()) + ' ' +
           QByteArray::number(window.logicalDpiX()) + ' ' +
           QByteArray::number(window.logicalDpiY()) + " room " +
           QByteArray::number(room.width()) + ' ' + QByteArray::number(room.height()) +
           '\n' + FontDescription(window.font()) + ControlTexts(controls);
}

std::optional<WindowFit> RecalledFit(int templateId, const QByteArray& description) {
    const QString path = FitPath(templateId);
    QFile file(path);
    if (description.isEmpty() || path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QList<QByteArray> numbers = file.readLine(64).trimmed().split(' ');
    if (numbers.size() != 3 || file.read(description.size() + 1) != description) {
        return std::nullopt;
    }
    const auto pointSize = BoundedNumber(numbers[0], kLargestPointSize);
    const auto x = BoundedNumber(numbers[1], kLargestBaseUnit);
    const auto y = BoundedNumber(numbers[2], kLargestBaseUnit);
    if (!pointSize || !x || !y) {
        return std::nullopt;
    }
    return WindowFit{*pointSize, {*x, *y}};
}

// A fit that cannot be kept is measured again next time.
void RememberFit(int templateId, const QByteArray& description, WindowFit fit) {
    const QString path = FitPath(templateId);
    if (description.isEmpty() || path.isEmpty() ||
        !QDir().mkpath(QFileInfo(path).path())) {
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(fit.pointSize) + ' ' +
                   QByteArray::number(fit.units.x) + ' ' +
                   QByteArray::number(fit.units.y) + '\n' + description);
        file.commit();
    }
}
