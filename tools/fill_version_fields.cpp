// Copies a text file, replacing each @Key@ of the version table with its value,
// @Version@ with the program's version and @AppId@ with its desktop id; given the
// changelog too, @ReleaseDate@ with its first entry's date (YYYY-MM-DD) and
// @ReleaseNotes@ with that entry's items as XML list items.
//   fill_version_fields INPUT OUTPUT [CHANGELOG]
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "res/version_info.h"

namespace {

void ReplaceAll(std::string& text, std::string_view field, std::string_view value) {
    for (std::size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
}

std::string Escaped(std::string_view text) {
    std::string xml;
    for (const char c : text) {
        xml += c == '&'   ? "&amp;"
               : c == '<' ? "&lt;"
               : c == '>' ? "&gt;"
                          : std::string(1, c);
    }
    return xml;
}

struct Release {
    std::string date;   // YYYY-MM-DD
    std::string notes;  // <li>...</li> for each item
};

// " -- Name <mail>  Fri, 18 Dec 2026 09:00:00 +0000" to 2026-12-18.
std::string DateOf(const std::string& trailer) {
    constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr",
                                                       "May", "Jun", "Jul", "Aug",
                                                       "Sep", "Oct", "Nov", "Dec"};
    std::istringstream words(trailer.substr(trailer.find(">  ") + 3));
    std::string weekday, day, month, year;
    words >> weekday >> day >> month >> year;
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (kMonths[i] == month) {
            const std::string number = std::to_string(i + 1);
            return year + "-" + (i < 9 ? "0" : "") + number + "-" +
                   (day.size() < 2 ? "0" : "") + day;
        }
    }
    return {};
}

// The first entry of a Debian changelog: its items and its date.
Release FirstRelease(std::istream& changelog) {
    Release release;
    std::vector<std::string> items;
    for (std::string line; std::getline(changelog, line);) {
        if (line.starts_with(" -- ")) {
            release.date = DateOf(line);
            break;
        }
        if (line.starts_with("  * ")) {
            items.push_back(line.substr(4));
        } else if (line.starts_with("    ") && !items.empty()) {
            items.back() += " " + line.substr(4);
        }
    }
    for (const std::string& item : items) {
        release.notes += "<li>" + Escaped(item) + "</li>";
    }
    return release;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: fill_version_fields INPUT OUTPUT [CHANGELOG]\n";
        return 2;
    }
    std::ifstream input(argv[1]);
    std::stringstream buffer;
    buffer << input.rdbuf();
    std::string text = buffer.str();
    ReplaceAll(text, "@Version@", kVersion);
    ReplaceAll(text, "@AppId@", kDesktopId);
    for (const VersionString& entry : VersionStrings()) {
        ReplaceAll(text, "@" + std::string(entry.key) + "@", entry.value);
    }
    bool changelogRead = true;
    if (argc == 4) {
        std::ifstream changelog(argv[3]);
        const Release release = FirstRelease(changelog);
        changelogRead =
            changelog.good() && !release.date.empty() && !release.notes.empty();
        ReplaceAll(text, "@ReleaseDate@", release.date);
        ReplaceAll(text, "@ReleaseNotes@", release.notes);
    }
    std::ofstream output(argv[2]);
    output << text;
    if (!changelogRead) {
        std::cerr << "fill_version_fields: no dated entry with items in " << argv[3]
                  << "\n";
    }
    return input && output && changelogRead ? 0 : 1;
}
