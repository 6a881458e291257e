#pragma once

#include <string>

#include "knowledge/ListFile.h"

class QWidget;

// What every writer of the list file tells the user, in one place: the
// teaching dialog, the record editor and the reset dialog all save through
// the same safe save and report it alike.
namespace upkeep {

inline constexpr const char* kProgramTitle = "Ponderix";
// The title of every box that answers a bad entry.
inline constexpr const char* kTryAgainTitle = "Try again";
inline constexpr const char* kRestartText =
    "These changes will only take effect once you restart the program.  If you add another "
    "object before restarting the program, the original object list will stay in use.  Close "
    "the program now and restart it.";

// For a failed save, an error box: the lead, the system's reason, then what
// that means for the user. For a save that may not have reached the disk, a
// warning box with the reason. Nothing when it saved. True when the file was
// replaced.
bool ReportSave(QWidget* parent, const knowledge::SaveOutcome& outcome, const std::string& lead,
                const std::string& consequence);

// The information box the editor and the reset dialog end with.
void ShowRestartAdvice(QWidget* parent);

}  // namespace upkeep
