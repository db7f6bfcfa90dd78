/*
 * Registers a table of two lookup functions before each test, then loads a string and an icon
 * through it, by a number it knows and by one it lacks.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <array>

#include "platform/cstring.h"
#include "platform/icon.h"
#include "platform/resources.h"

namespace {

// A 2x2 image in two colours, and a table that knows one string and that icon.
const char* const kTinyXpm[] = {"2 2 2 1", "a c #FF0000", "b c #0000FF", "ab", "ba"};
constexpr int kStringId = 7;
constexpr int kIconId = 8;

std::string_view TestString(int id) {
    return id == kStringId ? "&Test entry..." : std::string_view{};
}

std::span<const char* const* const> TestIcon(int id) {
    // Static because the returned span only refers to the array and is read after this function
    // has returned.
    static const std::array<const char* const*, 1> images{kTinyXpm};
    if (id == kIconId) {
        return images;
    }
    return {};
}

const ResourceTable kTestResources{&TestString, &TestIcon};

class Resources : public ::testing::Test {
protected:
    void SetUp() override { SetResourceTable(kTestResources); }
};

TEST_F(Resources, LoadStringFindsTheRegisteredString) {
    CString text;
    EXPECT_TRUE(text.LoadString(kStringId));
    EXPECT_EQ(text.str(), "&Test entry...");
    // The text still holds the first string here, so the next check shows that a failed load
    // empties it.
    EXPECT_FALSE(text.LoadString(kStringId + 100));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Resources, LoadIconBuildsTheRegisteredImagesOnce) {
    const HICON icon = LoadIcon(kIconId);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->availableSizes(), (QList<QSize>{QSize(2, 2)}));
    EXPECT_EQ(LoadIcon(kIconId), icon);
    EXPECT_EQ(LoadIcon(kIconId + 100), nullptr);
}

}  // namespace
