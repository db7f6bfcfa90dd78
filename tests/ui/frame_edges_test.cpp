#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "res/dialogs.h"
#include "tests/ui/dialog_fixture.h"

namespace {

// At any scale, each framed control (lists, value and result boxes) shows all four
// edges of its frame. CTest runs it at 1, 1.25, 1.5 and 2.
class FrameEdges : public DialogFixture {
protected:
    // The share of a side, over its middle half, where one of the two outermost device
    // pixels is as dark as a frame line (the insides are white, the dialog light grey).
    static double DrawnShare(const QImage& image, Qt::Edge side) {
        const bool vertical = side == Qt::LeftEdge || side == Qt::RightEdge;
        const int length = vertical ? image.height() : image.width();
        const int last = (vertical ? image.width() : image.height()) - 1;
        const bool far = side == Qt::RightEdge || side == Qt::BottomEdge;
        int drawn = 0;
        for (int i = length / 4; i < length * 3 / 4; ++i) {
            int darkest = 255;
            for (int depth = 0; depth < 2; ++depth) {
                const int across = far ? last - depth : depth;
                const QRgb pixel =
                    vertical ? image.pixel(across, i) : image.pixel(i, across);
                darkest = std::min(darkest, qGray(pixel));
            }
            drawn += darkest < 200;
        }
        return static_cast<double>(drawn) / (length * 3 / 4 - length / 4);
    }
};

TEST_F(FrameEdges, EverySideOfEveryFrameIsDrawn) {
    const std::pair<Qt::Edge, const char*> sides[] = {{Qt::LeftEdge, "left"},
                                                      {Qt::RightEdge, "right"},
                                                      {Qt::TopEdge, "top"},
                                                      {Qt::BottomEdge, "bottom"}};
    for (const DialogControl& control : kMainDialog.controls) {
        if (control.kind != ControlKind::ListBox && control.kind != ControlKind::Edit) {
            continue;
        }
        const QImage image = dlg.GetDlgItem(control.id)->grab().toImage();
        for (const auto& [side, name] : sides) {
            EXPECT_GT(DrawnShare(image, side), 0.95) << control.id << " " << name;
        }
    }
}

}  // namespace
