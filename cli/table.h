#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "cli/output.h"

// How a table went: a bad header, or an input that cannot be read at all, stops it
// with nothing written; a bad row is reported and left out, and every other row is
// still written; an input that breaks off is reported, the rows before it written.
struct TableOutcome {
    bool headerBad = false;
    int unreadable = 0;  // errno: nothing could be read
    long badRows = 0;
    int brokeOff = 0;  // errno: reading stopped before the end
};

// Reads CSV rows with a header naming their columns (material, modulus,
// modulus_unit, density, density_unit, area, area_unit, in any order and any case)
// and writes each row with its results, one row at a time, under the columns'
// names as written here. Each problem goes to `report` as a line of its own, with the
// line of the input it is on; `source` names the input in them.
TableOutcome RunTable(std::FILE* input, std::string_view source, RowWriter& writer,
                      const std::function<void(const std::string&)>& report);
