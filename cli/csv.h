#pragma once

#include <string>
#include <string_view>

#include "calc/csv_reader.h"

// Appends a field, in quotes where it needs them.
void AppendCsvField(std::string& out, std::string_view field);
