#pragma once

#include <string>

// Start-up and memory are measured in a fresh process each time: the
// benchmark binary starts itself again with "--probe NAME", and the child
// reports through a pipe once its windows are drawn.
namespace bench {

inline constexpr const char* kProbeFlag = "--probe";

// The probes: the program's start-up, and a session with every window
// opened once; each is set beside a plain QApplication with one empty
// window, and one with a single label. Every probe reports the peak memory
// it reached by then.
inline constexpr const char* kStartProbe = "start";
inline constexpr const char* kEmptyWindowProbe = "empty-window";
inline constexpr const char* kTextWindowProbe = "text-window";
inline constexpr const char* kAllWindowsProbe = "all-windows";

struct ChildReport {
    double seconds = 0;      // from starting the process to its report
    long peakKilobytes = 0;  // the child's peak resident memory
    long ownKilobytes = 0;   // its anonymous memory when it reported
    bool ok = false;
    std::string problem;
};

// In the parent: starts a probe and waits for it.
ChildReport RunChild(const std::string& probe);

// In the child: runs the probe named; the report goes to file descriptor 3.
int RunProbe(const std::string& probe, int argc, char** argv);

}  // namespace bench
