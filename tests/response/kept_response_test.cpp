// The response window keeps what it shows while nothing it draws from changes: after
// any change it shows exactly what a window opened on the new entries shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "calc/results.h"
#include "response/response_chart.h"
#include "response/response_window.h"
#include "tests/case_name.h"
#include "tests/ui/dialog_fixture.h"

namespace {

const RecalcInput kAluminum{.modulus = 1e7, .density = 0.1, .area = 1};

MemberEntries RoundSectionOf(double diameter) {
    MemberEntries entries;
    entries.sectionState = MemberEntries::SectionState::Given;
    entries.inches = RoundSection(diameter);
    return entries;
}

// Everything a user sees of a window's response: the chart as drawn, its curves and
// readout, every label and the peak table's cells.
struct Seen {
    QImage chart;
    std::vector<ResponseChart::Curve> curves;
    QString readout;
    QStringList labels;
    QStringList cells;
};

Seen SeenIn(const ResponseWindow& window) {
    Seen seen{QImage(640, 480, QImage::Format_ARGB32), {}, {}, {}, {}};
    seen.chart.fill(Qt::black);
    QPainter painter(&seen.chart);
    window.chart().paintChart(painter, QRectF(0, 0, 640, 480));
    painter.end();
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        seen.curves.push_back(window.chart().curve(drive));
    }
    seen.readout = window.chart().readout();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        seen.labels << label->text();
    }
    const QAbstractItemModel* model = window.findChild<QTableView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            seen.cells << model->index(row, column).data().toString();
        }
    }
    return seen;
}

void ExpectSame(const Seen& seen, const Seen& fresh) {
    EXPECT_TRUE(seen.chart == fresh.chart);
    for (std::size_t drive = 0; drive < 2; ++drive) {
        EXPECT_EQ(seen.curves[drive].frequencies, fresh.curves[drive].frequencies);
        EXPECT_EQ(seen.curves[drive].impedances, fresh.curves[drive].impedances);
        EXPECT_EQ(seen.curves[drive].values, fresh.curves[drive].values);
    }
    EXPECT_EQ(seen.readout, fresh.readout);
    EXPECT_EQ(seen.labels, fresh.labels);
    EXPECT_EQ(seen.cells, fresh.cells);
}

template <class Widget = QLineEdit>
Widget* Child(ResponseWindow& window, const char* name) {
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

void Retype(ResponseWindow& window, const char* box, const char* text) {
    QLineEdit* edit = Child(window, box);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

void Choose(ResponseWindow& window, const char* list, int entry) {
    Child<QComboBox>(window, list)->setCurrentIndex(entry);
}

// The chart's words in a larger font, as a changed system font gives them.
void EnlargeTheChartsFont(ResponseWindow& window) {
    QWidget* chart = Child<QWidget>(window, "chart");
    QFont font = chart->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    chart->setFont(font);
}

// The readout where the user put it, in both windows: a changed range keeps it.
void ReadAt(ResponseWindow& window) {
    Retype(window, "readoutAt", "250");
}

// A change to the window's entries and what it follows.
struct Change {
    const char* name;
    bool beam;  // on the waves window's beam, else on the calculator's bar
    std::function<void(ResponseWindow&)> entries;
    RecalcInput input = kAluminum;
    MemberEntries section = RoundSectionOf(1);
};

// By its name: gtest would print the bytes, addresses and all.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class KeptResponse : public DialogFixture, public ::testing::WithParamInterface<Change> {
protected:
    // A window on the starting member, shown, then changed.
    Seen Changed() const {
        ResponseWindow window(nullptr);
        window.followEntries(RoundSectionOf(1));
        Choose(window, "wave", GetParam().beam ? 1 : 0);
        window.follow(kAluminum, ComputeResults(kAluminum));
        GetParam().entries(window);
        window.followEntries(GetParam().section);
        window.follow(GetParam().input, ComputeResults(GetParam().input));
        ReadAt(window);
        return SeenIn(window);
    }
    // A window given the changed entries before anything to draw.
    Seen Fresh() const {
        ResponseWindow window(nullptr);
        Choose(window, "wave", GetParam().beam ? 1 : 0);
        GetParam().entries(window);
        window.followEntries(GetParam().section);
        window.follow(GetParam().input, ComputeResults(GetParam().input));
        ReadAt(window);
        return SeenIn(window);
    }
};

TEST_P(KeptResponse, ShowsWhatAFreshWindowShows) {
    const Seen changed = Changed();
    ExpectSame(changed, Fresh());
}

const auto kNothing = [](ResponseWindow&) {};

INSTANTIATE_TEST_SUITE_P(
    Each, KeptResponse,
    ::testing::Values(
        Change{"BarArea", false, kNothing, {.modulus = 1e7, .density = 0.1, .area = 2}},
        Change{"BarMaterial",
               false,
               kNothing,
               {.modulus = 3e7, .density = 0.28, .area = 1, .material = std::nullopt}},
        Change{"BarLength", false, [](auto& w) { Retype(w, "length", "30"); }},
        Change{"BarLossFactor", false, [](auto& w) { Retype(w, "lossFactor", "0.05"); }},
        Change{"BarEnds", false, [](auto& w) { Choose(w, "ends", 1); }},
        Change{"BarFrom", false, [](auto& w) { Retype(w, "from", "200"); }},
        Change{"BarTo", false, [](auto& w) { Retype(w, "to", "5000"); }},
        Change{"BarUnit", false, [](auto& w) { Choose(w, "impedanceUnit", 1); }},
        Change{"BarQuantity", false, [](auto& w) { Choose(w, "quantity", 1); }},
        Change{"BarDecibels", false, [](auto& w) { Choose(w, "scale", 1); }},
        Change{"BarPoints", false,
               [](auto& w) { Child<QSpinBox>(w, "points")->setValue(1000); }},
        Change{"BarToBeam", false, [](auto& w) { Choose(w, "wave", 1); }},
        Change{"BarFont", false, EnlargeTheChartsFont},
        Change{"BeamArea", true, kNothing, {.modulus = 1e7, .density = 0.1, .area = 2}},
        Change{"BeamMaterial",
               true,
               kNothing,
               {.modulus = 3e7, .density = 0.28, .area = 1, .material = std::nullopt}},
        Change{"BeamSection", true, kNothing, kAluminum, RoundSectionOf(2)},
        Change{"BeamEnds", true, [](auto& w) { Choose(w, "beamEnds", 2); }},
        Change{"BeamLossFactor", true, [](auto& w) { Retype(w, "lossFactor", "0.05"); }},
        Change{"BeamTo", true, [](auto& w) { Retype(w, "to", "5000"); }},
        Change{"BeamToShaft", true, [](auto& w) { Choose(w, "wave", 2); }}),
    CaseName());

}  // namespace
