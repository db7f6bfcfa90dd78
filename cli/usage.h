#pragma once

#include <string>

// What --help prints. The materials and units are calc's own lists.
std::string Usage();
