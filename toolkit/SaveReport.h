// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string>

#include "knowledge/FileStamp.h"
#include "knowledge/ListFile.h"

class QWidget;

// What every writer of the list file tells the user, in one place: the
// teaching dialog, the record editor and the reset dialog all save through
// the same safe save and report it alike.
namespace toolkit {

inline constexpr const char* kRestartText = QT_TRANSLATE_NOOP(
    "SaveReport",
    "These changes will only take effect once you restart the program.  If you add another "
    "object before restarting the program, the original object list will stay in use.  Close "
    "the program now and restart it.");

// For a failed save, an error box: the lead, the system's reason, then what
// that means for the user (lead and consequence already in the player's
// language, as Windows-1252 bytes). For a save that may not have reached the disk, a
// warning box with the reason. Nothing when it saved. True when the file was
// replaced.
bool ReportSave(QWidget* parent, const knowledge::SaveOutcome& outcome, const std::string& lead,
                const std::string& consequence);

enum class SaveResult {
    Saved,   // the file holds the list now
    Failed,  // the save failed and said so; the file is as it was
    // The player kept the file another program changed; nothing was written.
    // The caller tells the player what it tells after a save (the editor and
    // the reset their restart advice), as it would have had the player said Yes.
    Kept,
};

// Every save of the list goes through here. When the file on disk no longer
// holds what seen says this game last read or wrote, the player is asked
// first, and nothing is written before the answer; then the safe save and
// its report (ReportSave). The save looks at the file once more right
// before it replaces it, and asks the same question should it have changed
// meanwhile. seen follows each save; nullptr asks nothing.
SaveResult SaveList(QWidget* parent, const knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen,
                    const std::string& lead, const std::string& consequence);

// The information box the editor and the reset dialog end with.
void ShowRestartAdvice(QWidget* parent);

}  // namespace toolkit
