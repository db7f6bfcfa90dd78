#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "cli/output.h"

// How a table went: a bad header stops it; a bad row is reported and left out, and
// every other row is still written.
struct TableOutcome {
    bool headerBad = false;
    long badRows = 0;
    bool readFailed = false;  // the input could not be read to its end
};

// Reads CSV rows with a header naming their columns (material, modulus,
// modulus_unit, density, density_unit, area, area_unit, in any order and any case)
// and writes each row with its results, one row at a time, under the columns'
// names as written here. Each problem goes to
// `report` as a line of its own, with the line of the input it is on.
TableOutcome RunTable(std::FILE* input, RowWriter& writer,
                      const std::function<void(const std::string&)>& report);
