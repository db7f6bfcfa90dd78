#include "platform/qt/xpm_image.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

struct Header {
    int width;
    int height;
    int colours;
};

// "width height colours 1": one character a pixel, no hot spot, a colour table.
std::optional<Header> ReadHeader(std::string_view line) {
    std::array<int, 4> fields{};
    const char* at = line.data();
    const char* const end = at + line.size();
    for (int& field : fields) {
        while (at < end && *at == ' ') {
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, field);
        if (error != std::errc() || field <= 0) {
            return std::nullopt;
        }
        at = next;
    }
    if (at != end || fields[3] != 1 || fields[2] > 256) {
        return std::nullopt;
    }
    return Header{fields[0], fields[1], fields[2]};
}

// "#RRGGBB", or "None", which Qt reads as a transparent black.
std::optional<QRgb> ReadColour(std::string_view value) {
    if (value.size() == 4 && qstrnicmp(value.data(), "none", 4) == 0) {
        return 0;
    }
    if (value.size() != 7 || value[0] != '#') {
        return std::nullopt;
    }
    QRgb rgb = 0;
    const auto [end, error] =
        std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
    if (error != std::errc() || end != value.data() + 7) {
        return std::nullopt;
    }
    return 0xff000000u | rgb;
}

// An 8-bit image with the colours in the order they are listed, as Qt's reader makes
// one; nothing if the array is not in the plain form.
std::optional<QImage> ReadPlain(const char* const* xpm) {
    const auto header = ReadHeader(xpm[0]);
    if (!header) {
        return std::nullopt;
    }
    QImage image(header->width, header->height, QImage::Format_Indexed8);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.setColorCount(header->colours);
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int index = 0; index < header->colours; ++index) {
        // "<key> c <colour>"
        const std::string_view line = xpm[1 + index];
        const auto colour = line.size() > 4 && line.substr(1, 3) == " c "
                                ? ReadColour(line.substr(4))
                                : std::nullopt;
        if (!colour) {
            return std::nullopt;
        }
        indexOf[static_cast<unsigned char>(line[0])] = index;
        image.setColor(index, *colour);
    }
    for (int y = 0; y < header->height; ++y) {
        const char* const row = xpm[1 + header->colours + y];
        uchar* const pixels = image.scanLine(y);
        for (int x = 0; x < header->width; ++x) {
            // A row that ends early ends in a zero byte, which names no colour.
            const int index = indexOf[static_cast<unsigned char>(row[x])];
            if (index < 0) {
                return std::nullopt;
            }
            pixels[x] = static_cast<uchar>(index);
        }
    }
    return image;
}

}  // namespace

QImage XpmImage(const char* const* xpm) {
    if (auto image = ReadPlain(xpm)) {
        return *std::move(image);
    }
    return QImage(xpm);
}
