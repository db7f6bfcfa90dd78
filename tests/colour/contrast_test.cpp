#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <ostream>
#include <string>

#include "colour/contrast.h"
#include "tests/case_name.h"

namespace {

struct ContrastCase {
    const char* name;
    const char* a;
    const char* b;
    double ratio;  // as WCAG 2 rounds it, to two places
};

void PrintTo(const ContrastCase& row, std::ostream* out) {
    *out << row.name;
}

class ContrastRatioOf : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioOf, TwoColours) {
    const ContrastCase& row = GetParam();
    const double ratio = ContrastRatio(QColor(row.a), QColor(row.b));
    EXPECT_NEAR(ratio, row.ratio, 0.005);
    EXPECT_EQ(ratio, ContrastRatio(QColor(row.b), QColor(row.a))) << "either order";
}

INSTANTIATE_TEST_SUITE_P(
    Wcag, ContrastRatioOf,
    ::testing::Values(ContrastCase{"BlackOnWhite", "#000000", "#ffffff", 21.0},
                      ContrastCase{"SameColour", "#308cc6", "#308cc6", 1.0},
                      // The lightest grey that passes 4.5:1 on white, and the next.
                      ContrastCase{"Grey767676OnWhite", "#767676", "#ffffff", 4.54},
                      ContrastCase{"Grey777777OnWhite", "#777777", "#ffffff", 4.48},
                      ContrastCase{"FusionHighlightOnWindow", "#308cc6", "#efefef",
                                   3.21}),
    CaseName());

struct RingCase {
    const char* name;
    const char* window;
    const char* base;
    const char* button;
    const char* highlight;
    const char* ring;
};

void PrintTo(const RingCase& row, std::ostream* out) {
    *out << row.name;
}

QPalette PaletteOf(const RingCase& row) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(row.window));
    palette.setColor(QPalette::Base, QColor(row.base));
    palette.setColor(QPalette::Button, QColor(row.button));
    palette.setColor(QPalette::Highlight, QColor(row.highlight));
    return palette;
}

// The ratio the rule states, written out: the rule may not quietly drop to 3:1.
constexpr double kStated = 4.5;

class FocusRingColourOf : public ::testing::TestWithParam<RingCase> {};

TEST_P(FocusRingColourOf, APalette) {
    const RingCase& row = GetParam();
    const QColor ring = FocusRingColour(PaletteOf(row));
    EXPECT_EQ(ring.name().toStdString(), row.ring);
    for (const char* border : {row.window, row.base, row.button}) {
        EXPECT_GE(ContrastRatio(ring, QColor(border)), kStated) << border;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, FocusRingColourOf,
    ::testing::Values(
        // Fusion's own: the highlight stands out at 3.21:1 from the window only; two
        // steps darker at 5.11:1 (one step reaches 4.08).
        RingCase{"FusionLight", "#efefef", "#ffffff", "#efefef", "#308cc6", "#246a96"},
        // Lightened over dark backgrounds: 4.95:1 from the window.
        RingCase{"Dark", "#353535", "#2a2a2a", "#353535", "#2a82da", "#52a9ff"},
        // A highlight too pale to find (1.10:1) is darkened a long way: 5.27:1.
        RingCase{"PaleHighlight", "#efefef", "#ffffff", "#efefef", "#cce8ff", "#58646e"},
        // A highlight that stands out already is kept.
        RingCase{"ClearAlready", "#ffffff", "#ffffff", "#ffffff", "#1a4f80", "#1a4f80"}),
    CaseName());

TEST(FocusRingRule, StatesTheRatioTheRingWasDrawnAt) {
    EXPECT_EQ(kFocusRingContrast, kStated);
}

}  // namespace
