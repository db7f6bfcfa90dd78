// Writes the application icon as PNG files for the desktop's icon theme: the 16 and
// 32 pixel images as drawn, and larger sizes scaled from the 32 pixel one without
// smoothing, so the lettering stays sharp.
#include <QImage>
#include <QString>
#include <cstdio>

#include "res/icons.h"
#include "res/resource.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_icon_pngs FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    QImage largest;
    for (const char* const* xpm : IconImages(IDR_APP_ICON)) {
        const QImage image(xpm);
        largest = largest.isNull() ? image : largest;
        ok = image.save(QStringLiteral("%1/%2.png").arg(folder).arg(image.width())) && ok;
    }
    for (int size : {48, 64, 128, 256}) {
        const QImage scaled =
            largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ok = scaled.save(QStringLiteral("%1/%2.png").arg(folder).arg(size)) && ok;
    }
    return ok ? 0 : 1;
}
