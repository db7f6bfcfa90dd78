/*
 * Shows that the calculation functions depend on their arguments alone. The fixture fills the
 * shared variables with marker values, one test calls the functions and looks for a changed
 * marker, and the other computes a series of inputs forward and then backward and requires
 * identical results.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "calc/globals/variables.h"
#include "calc/properties.h"
#include "calc/results.h"
#include "calc/sound_speed.h"

namespace {

// The dialog's shared variables, each set to a value no computation would give.
class NoHiddenState : public ::testing::Test {
protected:
    // Runs before each test, so a write made in one cannot hide in the next.
    void SetUp() override {
        g_nMaterial = g_nDensityUnit = g_nModulusUnit = -77;
        for (double* variable : Doubles()) {
            *variable = -7.7;
        }
    }

    // The one list of the shared doubles, used for setting and for checking; a new shared variable
    // has to be added here to be watched.
    static std::vector<double*> Doubles() {
        return {&g_dModulusPsi, &g_dModulusPa,  &g_dDensityLbmIn3, &g_dDensityKgM3,
                &g_dSpeedInSec, &g_dSpeedFtSec, &g_dSpeedMSec};
    }

    static void ExpectUntouched() {
        EXPECT_EQ(g_nMaterial, -77);
        EXPECT_EQ(g_nDensityUnit, -77);
        EXPECT_EQ(g_nModulusUnit, -77);
        for (const double* variable : Doubles()) {
            // Exact comparison is right here: the same literal was stored, with no arithmetic
            // since.
            EXPECT_EQ(*variable, -7.7);
        }
    }
};

constexpr UnitSystem kUs = UnitSystem::UsCustomary;
constexpr UnitSystem kSi = UnitSystem::Si;

// The material comes first here but fourth in RecalcInput, after the three numbers, so the braces
// below must keep the struct's order.
RecalcInput Input(std::optional<MaterialId> material, double modulus, double density,
                  double area, UnitSystem modulusUnit = kUs, UnitSystem densityUnit = kUs,
                  UnitSystem areaUnit = kUs) {
    return {modulus, density, area, material, modulusUnit, densityUnit, areaUnit};
}

// Bit for bit, every field.
void ExpectSame(const RecalcResult& a, const RecalcResult& b) {
    EXPECT_EQ(std::memcmp(&a.read, &b.read, sizeof a.read), 0);
    EXPECT_EQ(a.speedValid, b.speedValid);
    EXPECT_EQ(a.impedanceValid, b.impedanceValid);
    // Walks the results through pointers to members; a result field added later needs its own
    // entry.
    for (auto field :
         {&RecalcResult::speedInSec, &RecalcResult::speedFtSec, &RecalcResult::speedMSec,
          &RecalcResult::center, &RecalcResult::centerSi, &RecalcResult::edge,
          &RecalcResult::edgeSi}) {
        EXPECT_EQ(a.*field, b.*field);
    }
}

// The return values are dropped because only side effects matter. The calls mix library, typed,
// zero and SI inputs to reach different paths.
TEST_F(NoHiddenState, ThePureFunctionsWriteNoSharedVariable) {
    ComputeResults(Input(MaterialId::Steel, 3e7, 0.285, 2, kUs, kUs, kSi));
    ComputeResults(Input(MaterialId::Other, 0, 0, 0));
    LibraryProperties(MaterialId::GraphiteEpoxy);
    ShownLibraryValues(MaterialId::Titanium, kSi, kSi);
    FromTyped(1e5, kSi, 7800, kSi);
    SpeedOfSound(2e11, 7800);
    ExpectUntouched();
}

// Other after Steel once kept Steel's values through the shared variables: now each
// result is that of its own inputs, in whatever order they come.
TEST_F(NoHiddenState, EachResultIsThatOfItsOwnInputsInAnyOrder) {
    // Steel stands directly before an Other with nothing typed, the order in which a leftover
    // value would show.
    const std::vector<RecalcInput> inputs{
        Input(MaterialId::Steel, 3e7, 0.285, 2, kUs, kUs, kSi),
        Input(MaterialId::Other, 0, 0, 1),
        Input(MaterialId::Other, 6.8912e10, 2767.5, 1, kSi, kSi),
        Input(std::nullopt, 1e7, 0.1, 999999), Input(MaterialId::Aluminum, 1e20, 0.1, 1)};
    std::vector<RecalcResult> forward;
    for (const RecalcInput& input : inputs) {
        forward.push_back(ComputeResults(input));
    }
    // The index is unsigned, so it is tested before it is decremented: the body runs from 4 down
    // to 0 and stops without wrapping.
    for (std::size_t i = inputs.size(); i-- > 0;) {
        SCOPED_TRACE(i);
        ExpectSame(ComputeResults(inputs[i]), forward[i]);
    }
    EXPECT_FALSE(forward[1].speedValid);  // nothing typed: no speed, not Steel's
    // With no material selected, the typed modulus, density and area are still enough for an
    // impedance.
    EXPECT_TRUE(forward[3].impedanceValid);
}

}  // namespace
