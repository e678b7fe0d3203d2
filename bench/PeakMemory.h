#pragma once

// The memory figures of the benchmarks, from /proc/self/status.

#include <fstream>
#include <string>

namespace kolvara::bench {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); 0 if absent.
inline long kilobytesOf(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return 0;
}

// Starts the peak (VmHWM) afresh from what is resident now.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace kolvara::bench
