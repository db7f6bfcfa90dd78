#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// Resident memory of this process in kB, as the kernel counts it; -1 where unknown.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}
