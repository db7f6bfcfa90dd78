#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "calc/response_rows.h"
#include "tests/calc/spring_chain.h"
#include "tests/case_name.h"
#include "tests/response/response_fixture.h"

namespace {

// Aluminum, 1 in^2, as the window computes it; 40 in long, as the response window
// starts.
constexpr double kEdge = 50.89587570345058;    // lbf sec/in
constexpr double kEdgeSi = 8913.588229511197;  // N sec/m
constexpr double kSpeed = 196458.0802153192;   // in/sec
constexpr double kLength = 40;                 // in
constexpr std::size_t kCenterPhase = 7;
constexpr std::size_t kEdgePhase = 14;

double Degrees(std::complex<double> z) {
    return std::arg(z) * 180 / std::numbers::pi;
}

struct LowFrequencyCase {
    const char* name;
    BarEnds ends;
    double center, edge;  // degrees
};

void PrintTo(const LowFrequencyCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseWellBelowTheFirstResonance
    : public ::testing::TestWithParam<LowFrequencyCase> {};

// With e^{jwt} and Z = F/v, at 100 Hz (the first resonance is near 2.5 kHz) a free bar
// moves as one mass, Z = j w m: +90 degrees. A fixed one is a spring of stiffness
// K (1 + j eta), Z = K (1 + j eta) / (j w): -90 degrees plus atan(eta). Each within
// the lumped model's error, about (k L)^2 eta / 3 radians (0.003 degrees here), and
// the readout's four digits.
TEST_P(PhaseWellBelowTheFirstResonance, IsThatOfAMassOrASpring) {
    const LowFrequencyCase& c = GetParam();
    const FiniteBar bar(kSpeed, kLength, 0.01, c.ends, kEdge, kEdgeSi);
    const ResponseRow row = ResponseRowAt(bar, 100);
    ASSERT_TRUE(row[kCenterPhase] && row[kEdgePhase]);
    EXPECT_NEAR(*row[kCenterPhase], c.center, 0.01);
    EXPECT_NEAR(*row[kEdgePhase], c.edge, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, PhaseWellBelowTheFirstResonance,
    ::testing::Values(LowFrequencyCase{"FreeIsAMass", BarEnds::Free, 90, 90},
                      LowFrequencyCase{"FixedIsASpring", BarEnds::Fixed, -89.42706,
                                       -89.42706}),
    CaseName());

// Through the resonances and antiresonances the rows' phases are those of a bar cut
// into 4000 masses and springs, within the chain's error (1e-3 of |Z|, 0.06 degrees).
TEST(ResponseRowPhase, FollowsASpringChainThroughTheResonances) {
    for (const BarEnds ends : {BarEnds::Free, BarEnds::Fixed}) {
        const FiniteBar bar(kSpeed, kLength, 0.05, ends, kEdge, kEdgeSi);
        const ChainBar chain{kEdge, kSpeed, kLength, 0.05, ends == BarEnds::Fixed};
        for (const double cycles : {0.05, 0.3, 0.49, 0.75, 1.1, 1.6, 2.2, 3.0}) {
            const double f = cycles * kSpeed / kLength;
            const ResponseRow row = ResponseRowAt(bar, f);
            ASSERT_TRUE(row[kCenterPhase] && row[kEdgePhase]);
            EXPECT_NEAR(*row[kCenterPhase],
                        Degrees(ChainImpedanceAtCenter(chain, f, 4000)), 0.1)
                << cycles << " wavelengths, fixed " << (ends == BarEnds::Fixed);
            EXPECT_NEAR(*row[kEdgePhase], Degrees(ChainImpedanceAtEnd(chain, f, 4000)),
                        0.1)
                << cycles << " wavelengths, fixed " << (ends == BarEnds::Fixed);
        }
    }
}

class ReadoutPhase : public ResponseFixture {
protected:
    // The readout at 100 Hz, reached from 10 Hz by ten tenths of a decade.
    QString ReadoutAt100Hz() {
        auto* chart = Child<ResponseChart>("chart");
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Home);
        for (int step = 0; step < 10; ++step) {
            QTest::keyClick(chart, Qt::Key_PageUp);
        }
        EXPECT_NEAR(Chart().cursorFrequency(), 100, 1e-9);
        return Child<QLabel>("readout")->text();
    }

    // The phases the readout shows, center first.
    static std::vector<double> Phases(const QString& readout) {
        std::vector<double> phases;
        static const QRegularExpression phase(QStringLiteral("phase (\\S+)°"));
        for (auto match = phase.globalMatch(readout); match.hasNext();) {
            phases.push_back(match.next().captured(1).toDouble());
        }
        return phases;
    }
};

// As the rows: the window's own Aluminum bar of 1 in^2, 40 in, loss factor 0.01.
TEST_F(ReadoutPhase, AFreeBarAt100HzIsAMassAndAFixedOneASpring) {
    Type(dlg, IDC_AREA, "1");
    const QString free = ReadoutAt100Hz();
    ASSERT_EQ(Phases(free).size(), 2u) << free.toStdString();
    EXPECT_NEAR(Phases(free)[0], 90, 0.01) << free.toStdString();
    EXPECT_NEAR(Phases(free)[1], 90, 0.01) << free.toStdString();

    Child<QComboBox>("ends")->setCurrentIndex(1);
    const QString fixed = ReadoutAt100Hz();
    ASSERT_EQ(Phases(fixed).size(), 2u) << fixed.toStdString();
    EXPECT_NEAR(Phases(fixed)[0], -89.42706, 0.01) << fixed.toStdString();
    EXPECT_NEAR(Phases(fixed)[1], -89.42706, 0.01) << fixed.toStdString();
}

}  // namespace
