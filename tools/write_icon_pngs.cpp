// Writes the application icon as PNG files for the desktop's icon theme: the 16 and
// 32 pixel images as drawn in the XPM files, and the larger sizes rendered from the
// scalable drawing, so that no size is pixel art scaled up.
//   write_icon_pngs FOLDER SVG
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

#include "res/icons.h"
#include "res/resource.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: write_icon_pngs FOLDER SVG\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const char* const* xpm : IconImages(IDR_APP_ICON)) {
        const QImage image(xpm);
        ok = image.save(QStringLiteral("%1/%2.png").arg(folder).arg(image.width())) && ok;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[2]));
    ok = drawing.isValid() && ok;
    for (int size : {48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        ok = image.save(QStringLiteral("%1/%2.png").arg(folder).arg(size)) && ok;
    }
    return ok ? 0 : 1;
}
