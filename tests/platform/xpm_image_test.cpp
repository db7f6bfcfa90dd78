/*
 * Reads each sample array with QImage's constructor and with XpmImage, turns both results into
 * text and compares the texts. The text covers size, format, colour table and pixels, so an image
 * that looks right but is stored differently still fails. Qt's result is the expected value, so a
 * new sample needs only an array and a line in the list of cases.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/qt/xpm_image.h"

// Every XPM array reads as Qt's own reader reads it: the plain ones by our reader, the
// rest by Qt's.
namespace {

struct XpmCase {
    const char* name;
    const char* const* xpm;
};

void PrintTo(const XpmCase& c, std::ostream* os) {
    *os << c.name;
}

// A null image also gets a text, "0x0 format 0 colours pixels", since both loops then run zero
// times.
std::string Described(const QImage& image) {
    std::string text = std::to_string(image.width()) + "x" +
                       std::to_string(image.height()) + " format " +
                       std::to_string(image.format()) + " colours";
    for (const QRgb colour : image.colorTable()) {
        // Hexadecimal with alpha first: the opaque #80FF7f reads ff80ff7f.
        text += " " + QString::number(colour, 16).toStdString();
    }
    text += " pixels";
    // Format and colour table are described before this, from the image as it was read; the
    // conversion would lose them.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            text += " " + QString::number(argb.pixel(x, y), 16).toStdString();
        }
    }
    return text;
}

class XpmImages : public ::testing::TestWithParam<XpmCase> {};

TEST_P(XpmImages, AreWhatQtReads) {
    const QImage qts(GetParam().xpm);
    const QImage ours = XpmImage(GetParam().xpm);
    EXPECT_EQ(Described(ours), Described(qts));
    EXPECT_EQ(ours.isNull(), qts.isNull());
}

// Plain: read by our reader.
const char* const kOpaque[] = {"3 2 3 1",     "a c #000000", "b c #80FF7f",
                               "c c #ffffff", "abc",         "cba"};
const char* const kTransparent[] = {"2 2 2 1", ". c None", "# c #123456", ".#", "#."};
const char* const kLowerCaseNone[] = {"2 1 2 1", "x c none", "y c #ABCDEF", "xy"};
const char* const kSpacedHeader[] = {"  2  1 1  1", "o c #0000ff", "oo"};
// The row has four characters for a width of 2.
const char* const kLongerRow[] = {"2 1 2 1", "a c #ff0000", "b c #00ff00", "abba"};
// Only b is drawn; None is listed but no pixel uses it, which separates transparency in the table
// from transparency in the picture.
const char* const kUnusedColour[] = {"1 1 3 1", "a c #010203", "b c #040506", "c c None",
                                     "b"};
// Not plain: read by Qt.
const char* const kTwoCharacters[] = {"2 1 2 2", "aa c #123456", "bb c #654321", "aabb"};
// One colour by name and one with three hex digits instead of six.
const char* const kNamedColour[] = {"2 1 2 1", "a c red", "b c #fff", "ab"};
const char* const kSymbolicKey[] = {"1 1 1 1", "a s mask c #00ff00", "a"};
// The header's two extra numbers are the hot spot.
const char* const kHotSpot[] = {"1 1 1 1 0 0", "a c #00ff00", "a"};
const char* const kShortRow[] = {"3 1 1 1", "a c #00ff00", "a"};
// The second pixel, z, has no entry among the colours.
const char* const kUnlistedPixel[] = {"2 1 1 1", "a c #00ff00", "az"};
// The key a is defined twice with different colours, so the result depends on which definition the
// reader keeps.
const char* const kRepeatedKey[] = {"2 1 2 1", "a c #00ff00", "a c #0000ff", "aa"};
const char* const kBadHex[] = {"1 1 1 1", "a c #00fg00", "a"};
const char* const kNoSize[] = {"0 1 1 1", "a c #00ff00", ""};

INSTANTIATE_TEST_SUITE_P(
    Forms, XpmImages,
    ::testing::Values(
        XpmCase{"Opaque", kOpaque}, XpmCase{"Transparent", kTransparent},
        XpmCase{"LowerCaseNone", kLowerCaseNone}, XpmCase{"SpacedHeader", kSpacedHeader},
        XpmCase{"LongerRow", kLongerRow}, XpmCase{"UnusedColour", kUnusedColour},
        XpmCase{"TwoCharacters", kTwoCharacters}, XpmCase{"NamedColour", kNamedColour},
        XpmCase{"SymbolicKey", kSymbolicKey}, XpmCase{"HotSpot", kHotSpot},
        XpmCase{"ShortRow", kShortRow}, XpmCase{"UnlistedPixel", kUnlistedPixel},
        XpmCase{"RepeatedKey", kRepeatedKey}, XpmCase{"BadHex", kBadHex},
        XpmCase{"NoSize", kNoSize}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
