#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/globals/variables.h"
#include "calc/properties.h"
#include "calc/results.h"
#include "calc/sound_speed.h"

namespace {

// The dialog's shared variables, each set to a value no computation would give.
class NoHiddenState : public ::testing::Test {
protected:
    void SetUp() override {
        g_nMaterial = g_nDensityUnit = g_nModulusUnit = -77;
        for (double* variable : Doubles()) {
            *variable = -7.7;
        }
    }

    static std::vector<double*> Doubles() {
        return {&g_dModulusPsi, &g_dModulusPa,  &g_dDensityLbmIn3, &g_dDensityKgM3,
                &g_dSpeedInSec, &g_dSpeedFtSec, &g_dSpeedMSec};
    }

    static void ExpectUntouched() {
        EXPECT_EQ(g_nMaterial, -77);
        EXPECT_EQ(g_nDensityUnit, -77);
        EXPECT_EQ(g_nModulusUnit, -77);
        for (const double* variable : Doubles()) {
            EXPECT_EQ(*variable, -7.7);
        }
    }
};

RecalcInput Input(int material, double modulus, double density, double area,
                  int modulusUnit = 0, int densityUnit = 0, int areaUnit = 0) {
    return {modulus, density, area, material, modulusUnit, densityUnit, areaUnit};
}

// Bit for bit, every field.
void ExpectSame(const RecalcResult& a, const RecalcResult& b) {
    EXPECT_EQ(std::memcmp(&a.read, &b.read, sizeof a.read), 0);
    EXPECT_EQ(a.speedValid, b.speedValid);
    EXPECT_EQ(a.impedanceValid, b.impedanceValid);
    for (auto field :
         {&RecalcResult::speedInSec, &RecalcResult::speedFtSec, &RecalcResult::speedMSec,
          &RecalcResult::center, &RecalcResult::centerSi, &RecalcResult::edge,
          &RecalcResult::edgeSi}) {
        EXPECT_EQ(a.*field, b.*field);
    }
}

TEST_F(NoHiddenState, ThePureFunctionsWriteNoSharedVariable) {
    ComputeResults(Input(5, 3e7, 0.285, 2, 0, 0, 1));
    ComputeResults(Input(7, 0, 0, 0));
    LibraryProperties(3);
    ShownLibraryValues(6, 1, 1);
    FromTyped(1e5, 1, 7800, 1);
    SpeedOfSound(2e11, 7800);
    ExpectUntouched();
}

// Other after Steel once kept Steel's values through the shared variables: now each
// result is that of its own inputs, in whatever order they come.
TEST_F(NoHiddenState, EachResultIsThatOfItsOwnInputsInAnyOrder) {
    const std::vector<RecalcInput> inputs{
        Input(5, 3e7, 0.285, 2, 0, 0, 1), Input(7, 0, 0, 1),
        Input(7, 6.8912e10, 2767.5, 1, 1, 1), Input(-1, 1e7, 0.1, 999999),
        Input(0, 1e20, 0.1, 1)};
    std::vector<RecalcResult> forward;
    for (const RecalcInput& input : inputs) {
        forward.push_back(ComputeResults(input));
    }
    for (std::size_t i = inputs.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        ExpectSame(ComputeResults(inputs[i]), forward[i]);
    }
    EXPECT_FALSE(forward[1].speedValid);  // nothing typed: no speed, not Steel's
    EXPECT_TRUE(forward[3].impedanceValid);
}

}  // namespace
