// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace knowledge {

// Slots 0..1000; slot 0 is never used, so positions run from 1 to 1000.
inline constexpr int kTableSize = 1001;
inline constexpr int kMaxPositions = 1000;

// The longest question and object the program takes in: typed into a
// window, or entered in the record editor.
inline constexpr int kLongestQuestion = 75;
inline constexpr int kLongestObject = 60;

// The name the reader and every writer use, relative to the working directory.
inline constexpr const char* kListFileName = "objects.lst";

// Texts are held as the list file's bytes (Windows-1252), never converted.
struct KnowledgeBase {
    std::vector<std::string> Questions = std::vector<std::string>(kTableSize);
    std::vector<std::string> YesAnswers = std::vector<std::string>(kTableSize);
    std::vector<std::string> NoAnswers = std::vector<std::string>(kTableSize);
    std::int16_t PositionCount = 0;

    bool operator==(const KnowledgeBase&) const = default;
};

// An answer is a position reference exactly when its first character is "*".
inline bool IsReference(const std::string& answer) {
    return !answer.empty() && answer[0] == '*';
}

// Whether a record stands at the position: 1 to PositionCount, within the
// tables. Every reference read from a list is checked with this before use.
inline bool HoldsPosition(const KnowledgeBase& kb, long long position) {
    return position >= 1 && position <= kb.PositionCount && position <= kMaxPositions;
}

}  // namespace knowledge
