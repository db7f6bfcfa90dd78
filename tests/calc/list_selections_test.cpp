/*
 * Checks how the index selected in a dialog list turns into a unit system or a material. Both
 * tables run through the valid entries and then the indices a list should not give: -1 for no
 * selection, -2, one past the end, and the extreme ints. Materials are also converted back to
 * their index, so the two directions cannot drift apart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "calc/list_selections.h"
#include "tests/case_name.h"

namespace {

constexpr UnitSystem kUs = UnitSystem::UsCustomary;
constexpr UnitSystem kSi = UnitSystem::Si;

// One list index and what it has to mean. Modulus and density share a column because they follow
// the same rule; the area has its own.
struct UnitCase {
    const char* name;
    int selection;
    UnitSystem modulusAndDensity, area;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitSelection : public ::testing::TestWithParam<UnitCase> {};

// The same index goes to all three functions, which shows where they disagree: 2 gives SI for the
// modulus and density but US units for the area.
TEST_P(UnitSelection, MeansWhatTheCalculatorAlwaysRead) {
    const UnitCase& c = GetParam();
    EXPECT_EQ(ModulusUnitOfList(c.selection), c.modulusAndDensity);
    EXPECT_EQ(DensityUnitOfList(c.selection), c.modulusAndDensity);
    EXPECT_EQ(AreaUnitOfList(c.selection), c.area);
}

// The modulus and density read "not the first entry" as SI, the area "the second
// entry" as cm^2: nothing selected, or a selection past the list, falls apart.
INSTANTIATE_TEST_SUITE_P(Lists, UnitSelection,
                         ::testing::Values(UnitCase{"NothingSelected", -1, kSi, kUs},
                                           UnitCase{"FirstEntry", 0, kUs, kUs},
                                           UnitCase{"SecondEntry", 1, kSi, kSi},
                                           UnitCase{"PastTheList", 2, kSi, kUs},
                                           UnitCase{"BelowNothing", -2, kSi, kUs},
                                           UnitCase{"LargestInt", INT_MAX, kSi, kUs},
                                           UnitCase{"SmallestInt", INT_MIN, kSi, kUs}),
                         CaseName());

struct MaterialCase {
    const char* name;
    int selection;
    // Empty where the index names no entry, which is a different answer from MaterialId::Other,
    // itself entry 7.
    std::optional<MaterialId> material;
};

void PrintTo(const MaterialCase& c, std::ostream* os) {
    *os << c.name;
}

class MaterialSelection : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialSelection, IsTheListsEntryOrNone) {
    const MaterialCase& c = GetParam();
    EXPECT_EQ(MaterialOfList(c.selection), c.material);
    // Only a real entry can be turned back into an index; for an empty material there is nothing
    // to convert, and dereferencing it would be undefined.
    if (c.material) {
        EXPECT_EQ(ListSelectionOf(*c.material), c.selection);
    }
}

// The indices are part of the contract: reordering the list changes which material a selection
// means. Entries run from 0 to 7, so 8 is the first index past the end. The extreme ints would
// expose a range check that overflows.
INSTANTIATE_TEST_SUITE_P(
    List, MaterialSelection,
    ::testing::Values(MaterialCase{"NothingSelected", -1, std::nullopt},
                      MaterialCase{"Aluminum", 0, MaterialId::Aluminum},
                      MaterialCase{"Copper", 1, MaterialId::Copper},
                      MaterialCase{"G10", 2, MaterialId::G10},
                      MaterialCase{"GraphiteEpoxy", 3, MaterialId::GraphiteEpoxy},
                      MaterialCase{"Magnesium", 4, MaterialId::Magnesium},
                      MaterialCase{"Steel", 5, MaterialId::Steel},
                      MaterialCase{"Titanium", 6, MaterialId::Titanium},
                      MaterialCase{"Other", 7, MaterialId::Other},
                      MaterialCase{"PastTheList", 8, std::nullopt},
                      MaterialCase{"BelowNothing", -2, std::nullopt},
                      MaterialCase{"LargestInt", INT_MAX, std::nullopt},
                      MaterialCase{"SmallestInt", INT_MIN, std::nullopt}),
    CaseName());

}  // namespace
