#pragma once
#include <cstdint>
#include <fstream>
#include <string>

// The memory of this process as Linux counts it (/proc/self/status), for the tests and benchmarks
// that hold decoding or a seller's action to a memory limit.
namespace ProcessMemory {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true; // the sanitizer's own and shadow memory count in every figure
#else
constexpr bool kSanitized = false;
#endif

// A field of the status file ("VmHWM", "VmSize"), in bytes; 0 when the file does not give it.
inline std::uint64_t statusBytes(const std::string& field) {
    const std::string prefix = field + ":";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix)) return std::stoull(line.substr(prefix.size())) * 1024;
    return 0;
}

// The peak resident memory since the last reset (the high-water mark).
inline std::uint64_t peak() {
    return statusBytes("VmHWM");
}
inline void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
// The address space the process has mapped.
inline std::uint64_t addressSpace() {
    return statusBytes("VmSize");
}
} // namespace ProcessMemory
