// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <string>

namespace play {

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kSettingsKey = "Data";

// The start window's texts, each in the context "frmStart".
inline constexpr const char* kWelcomeText = QT_TRANSLATE_NOOP(
    "frmStart",
    "Hi!  Since this is the first running of this program, it is really important that you "
    "please read the Readme file.  Please take the time to open it and read it.");
inline constexpr const char* kNotFoundText =
    QT_TRANSLATE_NOOP("frmStart", "A required file, Objects.lst, was not found.");
inline constexpr const char* kThinkText =
    QT_TRANSLATE_NOOP("frmStart", "Think of an object.\r\nThen answer the questions that follow.");
// The credit line, short enough for the title bars of openbox and of Qt's own
// Wayland decoration over the start window's fixed width.
inline constexpr const char* kStartCaption =
    QT_TRANSLATE_NOOP("frmStart", "The Ponderix team, 2026");

// The most runs counted: a count that reached it stays there.
inline constexpr std::int16_t kMaxRunCount = 32000;

struct RunCount {
    std::int16_t value = 0;  // what is stored, at most kMaxRunCount
    bool welcome = false;    // the very first run
};

// From the stored text (the default "0" when missing) to this run's count.
RunCount NextRunCount(const std::string& stored);

}  // namespace play
