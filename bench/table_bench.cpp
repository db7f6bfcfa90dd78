// quenlix-calc's table throughput against its floor. Usage: table_bench TABLE.csv.
// The floor reads the same file, parses the same numbers with std::from_chars and
// prints the same results with std::to_chars, and does nothing else. Both write to
// /dev/null; each runs three times and its fastest run counts. Prints one JSON object.
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/row.h"
#include "cli/table.h"

namespace {

// Every result of every row, computed once before the floor is timed.
struct Results {
    std::vector<std::array<double, 7>> rows;
};

class Collector final : public RowWriter {
public:
    explicit Collector(Results& results) : m_results(results) {}
    void begin(std::span<const std::string>) override {}
    bool row(std::span<const std::string>, const RecalcResult& r) override {
        m_results.rows.push_back({r.speedInSec, r.speedFtSec, r.speedMSec, r.centre,
                                  r.centreSi, r.edge, r.edgeSi});
        return true;
    }
    void end() override {}

private:
    Results& m_results;
};

template <class Run>
double FastestSeconds(Run run) {
    double best = 1e300;
    for (int time = 0; time < 3; ++time) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

long Quenlix(const char* path) {
    std::FILE* input = std::fopen(path, "rb");
    std::FILE* output = std::fopen("/dev/null", "wb");
    OutputSink sink(output);
    const auto writer = MakeRowWriter(Format::Csv, sink, false);
    long bad = 0;
    const TableOutcome outcome =
        RunTable(input, "the table", *writer, [&](const std::string&) { ++bad; });
    sink.finish();
    std::fclose(output);
    std::fclose(input);
    return outcome.badRows + bad;
}

// Lines echoed with the seven results after them, numbers parsed on the way.
void Floor(const char* path, const Results& results, double& checksum) {
    std::FILE* input = std::fopen(path, "rb");
    std::FILE* output = std::fopen("/dev/null", "wb");
    std::string out;
    std::vector<char> buffer(1 << 16);
    std::string line;
    std::size_t row = 0;
    bool header = true;
    const auto finishLine = [&] {
        if (!header) {
            const std::string_view text(line);
            for (std::size_t start = 0; start <= text.size();) {
                const std::size_t comma = std::min(text.find(',', start), text.size());
                double value = 0;
                std::from_chars(text.data() + start, text.data() + comma, value);
                checksum += value;
                start = comma + 1;
            }
            out.append(line);
            for (const double result : results.rows[row++]) {
                char number[32];
                out += ',';
                out.append(number, std::to_chars(number, number + 32, result).ptr);
            }
            out += '\n';
            if (out.size() > (1 << 16)) {
                std::fwrite(out.data(), 1, out.size(), output);
                out.clear();
            }
        }
        header = false;
        line.clear();
    };
    for (std::size_t got;
         (got = std::fread(buffer.data(), 1, buffer.size(), input)) > 0;) {
        for (std::size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                finishLine();
            } else {
                line += buffer[i];
            }
        }
    }
    std::fwrite(out.data(), 1, out.size(), output);
    std::fclose(output);
    std::fclose(input);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: table_bench TABLE.csv\n", stderr);
        return 2;
    }
    Results results;
    {
        std::FILE* input = std::fopen(argv[1], "rb");
        Collector collector(results);
        RunTable(input, "the table", collector, [](const std::string&) {});
        std::fclose(input);
    }
    long bad = 0;
    const double quenlix = FastestSeconds([&] { bad = Quenlix(argv[1]); });
    double checksum = 0;
    const double floor = FastestSeconds([&] { Floor(argv[1], results, checksum); });
    const double rows = static_cast<double>(results.rows.size());
    std::printf(
        "{\"rows\": %zu, \"bad_rows\": %ld, \"quenlix_rows_per_sec\": %.0f, "
        "\"floor_rows_per_sec\": %.0f, \"ratio\": %.3f, \"checksum\": %g}\n",
        results.rows.size(), bad, rows / quenlix, rows / floor, quenlix / floor,
        checksum);
    return bad == 0 ? 0 : 1;
}
