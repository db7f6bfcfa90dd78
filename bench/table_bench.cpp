// quenlix-calc's table throughput against a fair floor. Usage: table_bench TABLE.csv.
// The floor does what quenlix-calc must for a table of plain rows and nothing more:
// reads 64 KB at a time, splits lines with memchr and fields at commas, reads the
// numbers with std::from_chars, computes each bar with calc's own functions (the same
// arithmetic), and writes the same bytes with std::to_chars, 64 KB at a time. Its
// output is held against quenlix-calc's byte for byte. The two take turns, seven
// runs each, so that a change in the machine's speed falls on both; each one's fastest
// run counts. Prints one JSON object.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "calc/properties.h"
#include "calc/result_texts.h"
#include "calc/results.h"
#include "calc/units.h"
#include "cli/names.h"
#include "cli/output.h"
#include "cli/table.h"

namespace {

template <class Run>
double Seconds(Run run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
        .count();
}

std::string Quenlix(const char* path, const char* outputPath) {
    std::FILE* input = std::fopen(path, "rb");
    std::FILE* output = std::fopen(outputPath, "wb");
    OutputSink sink(output);
    const auto writer = MakeRowWriter(Format::Csv, sink, false);
    RunTable(input, "the table", *writer, [](const std::string&) {});
    sink.finish();
    std::fclose(output);
    std::fclose(input);
    return outputPath;
}

std::string ShownText(double value) {
    const std::string text = MaterialValueText(value);
    return text.substr(text.find_first_not_of(' '));
}

// A library material's modulus and density as the window shows them, for each of its
// unit choices, worked out once.
const std::array<std::string, 2>& Shown(MaterialId material, UnitSystem modulusUnit,
                                        UnitSystem densityUnit) {
    static const auto table = [] {
        std::array<std::array<std::array<std::string, 2>, 4>, 7> shown;
        for (std::size_t i = 0; i < 7; ++i) {
            const MaterialProperties p = *LibraryProperties(kLibraryMaterialIds[i]);
            for (int units = 0; units < 4; ++units) {
                shown[i][units] = {
                    ShownText(units & 1 ? p.modulusPa : p.modulusPsi),
                    ShownText(units & 2 ? p.densityKgM3 : p.densityLbmIn3)};
            }
        }
        return shown;
    }();
    return table[static_cast<std::size_t>(material)]
                [ListIndex(modulusUnit) + 2 * ListIndex(densityUnit)];
}

// One row of the seven columns of the header the benchmark's tables have, in order:
// material, modulus, modulus_unit, density, density_unit, area, area_unit.
void FloorRow(std::string_view line, std::string& out) {
    std::array<std::string_view, 7> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t comma = std::min(line.find(',', start), line.size());
        fields[i] = line.substr(start, comma - start);
        start = comma + 1;
    }
    RecalcInput input;
    input.material = *FindMaterial(fields[0]);
    input.modulusUnit = *FindUnit(kModulusUnits, fields[2]);
    input.densityUnit = *FindUnit(kDensityUnits, fields[4]);
    input.areaUnit = *FindUnit(kAreaUnits, fields[6]);
    const auto number = [](std::string_view text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    input.area = fields[5].empty() ? 0 : number(fields[5]);
    if (const auto shown =
            ShownLibraryValues(input.material, input.modulusUnit, input.densityUnit)) {
        input.modulus = shown->modulus;
        input.density = shown->density;
        const auto& texts = Shown(*input.material, input.modulusUnit, input.densityUnit);
        fields[1] = texts[0];
        fields[3] = texts[1];
    } else {
        input.modulus = number(fields[1]);
        input.density = number(fields[3]);
    }
    const RecalcResult r = ComputeResults(input);
    for (const std::string_view field : fields) {
        out.append(field) += ',';
    }
    const double values[] = {r.speedInSec, r.speedFtSec, r.speedMSec, r.center,
                             r.centerSi,   r.edge,       r.edgeSi};
    for (std::size_t i = 0; i < 7; ++i) {
        if (i < 3 ? r.speedValid : r.impedanceValid) {
            char text[32];
            out.append(text, std::to_chars(text, text + sizeof text, values[i]).ptr);
        }
        out += ',';
    }
    out.back() = '\n';
}

std::string Floor(const char* path, const char* outputPath) {
    std::FILE* input = std::fopen(path, "rb");
    std::FILE* output = std::fopen(outputPath, "wb");
    std::vector<char> buffer(1 << 16);
    std::string pending, out;
    bool header = true;
    const auto line = [&](std::string_view text) {
        if (header) {
            out.append(text).append(
                ",speed_in_sec,speed_ft_sec,speed_m_sec,center_lbf_sec_in,"
                "center_n_sec_m,edge_lbf_sec_in,edge_n_sec_m\n");
            header = false;
        } else if (!text.empty()) {
            FloorRow(text, out);
        }
        if (out.size() >= (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), output);
            out.clear();
        }
    };
    for (std::size_t got;
         (got = std::fread(buffer.data(), 1, buffer.size(), input)) > 0;) {
        const char* at = buffer.data();
        const char* end = at + got;
        for (const char* newline;
             (newline = static_cast<const char*>(std::memchr(at, '\n', end - at))) !=
             nullptr;
             at = newline + 1) {
            if (pending.empty()) {
                line(std::string_view(at, newline - at));
            } else {
                pending.append(at, newline);
                line(pending);
                pending.clear();
            }
        }
        pending.append(at, end);
    }
    std::fwrite(out.data(), 1, out.size(), output);
    std::fclose(output);
    std::fclose(input);
    return outputPath;
}

std::string Contents(const std::string& path) {
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::array<char, 1 << 16> buffer;
    for (std::size_t got;
         (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
        text.append(buffer.data(), got);
    }
    std::fclose(file);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4) {
        // One run of one side, for callgrind: "quenlix" or "floor".
        (std::strcmp(argv[1], "floor") == 0 ? Floor : Quenlix)(argv[2], argv[3]);
        return 0;
    }
    if (argc != 3) {
        std::fputs(
            "usage: table_bench TABLE.csv SCRATCH_FOLDER\n"
            "       table_bench quenlix|floor TABLE.csv OUTPUT\n",
            stderr);
        return 2;
    }
    const std::string folder = argv[2];
    const std::string ours = folder + "/quenlix.csv", floor = folder + "/floor.csv";
    double quenlix = 1e300, fair = 1e300;
    for (int turn = 0; turn < 7; ++turn) {
        quenlix = std::min(quenlix, Seconds([&] { Quenlix(argv[1], ours.c_str()); }));
        fair = std::min(fair, Seconds([&] { Floor(argv[1], floor.c_str()); }));
    }
    const std::string written = Contents(ours);
    const bool same = written == Contents(floor);
    const auto rows =
        static_cast<double>(std::count(written.begin(), written.end(), '\n') - 1);
    std::printf(
        "{\"rows\": %.0f, \"same_bytes\": %s, \"quenlix_rows_per_sec\": %.0f, "
        "\"floor_rows_per_sec\": %.0f, \"ratio\": %.3f}\n",
        rows, same ? "true" : "false", rows / quenlix, rows / fair, quenlix / fair);
    return same ? 0 : 1;
}
