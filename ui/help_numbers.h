#pragma once

#include <string>

// The help's parts that are made from calc's own constants, table and results, so that
// what the help says is what the program does: the factors, the steps of the
// calculation with their factors, a worked example in each unit system, and the
// materials as the value boxes show them.
std::string HelpFactors();
std::string HelpChains();
std::string HelpExamples();
std::string HelpMaterialTable();
