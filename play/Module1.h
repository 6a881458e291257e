// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "knowledge/FileStamp.h"
#include "knowledge/KnowledgeBase.h"

namespace play {

inline constexpr int kRows = 22;
// AnsweredYes has slots 0..200; slot 0 is not used.
inline constexpr int kMaxAnswers = 200;

// Truth values are -1 (true) and 0 (false).
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct BoardState {
    std::int16_t CurrentRow = 1;
    std::int16_t CurrentPosition = 1;
    std::string CurrentAnswer;
    std::int16_t LastBranch = 1;  // 1 yes, -1 no
    std::int16_t PageStart = 1;
    std::array<std::int16_t, kMaxAnswers + 1> AnsweredYes{};
};

// Everything the windows share for the life of the process; app/ creates one
// and hands it to the start window.
struct Module1 {
    knowledge::KnowledgeBase kb;
    BoardState board;
    // The list file as START read it or a save last wrote it.
    knowledge::ListSeen listSeen;
};

}  // namespace play
