// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both list fuzzers make of an input: its first two bytes steer the
// file path (the size of the pieces the loader reads in, and what befalls
// the file and the save), the rest is the list. The seeds in fuzz/corpus
// and fuzz/corpus-large begin with those two bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

namespace fuzzing {

struct Input {
    std::uint8_t piece = 0;  // the size of the loader's pieces
    std::uint8_t fate = 0;   // what befalls the file and the save
    std::string_view list;
};

inline Input Split(const std::uint8_t* data, std::size_t size) {
    Input in;
    if (size > 0)
        in.piece = data[0];
    if (size > 1)
        in.fate = data[1];
    if (size > 2)
        in.list = std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2);
    return in;
}

// Every size from 1 to 128 bytes, so that each line end of a small list
// falls on a cut in one of them, and the powers of two up to 64 kB; but
// never so small that a large list takes more than a few thousand reads.
inline std::size_t PieceSize(std::uint8_t byte, std::size_t listSize) {
    const std::size_t piece = byte < 128 ? byte + 1u : std::size_t{1} << (byte % 17);
    return std::max(piece, listSize / 4096);
}

inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

// The parse of the list, and what must hold of it: a refusal leaves the
// tables as they were; what is taken saves as a list that parses as the
// same tables and saves again byte for byte; the helpers every window
// applies to what a file holds run on every text.
inline knowledge::LoadOutcome CheckParse(std::string_view bytes, knowledge::KnowledgeBase& kb) {
    const knowledge::LoadOutcome parsed = knowledge::ParseKnowledgeBase(bytes, kb);
    if (!parsed.ok()) {
        Require(kb == knowledge::KnowledgeBase{});
        return parsed;
    }
    Require(kb.PositionCount >= 1 && kb.PositionCount <= knowledge::kMaxPositions);
    const std::string saved = knowledge::SerializeKnowledgeBase(kb);
    knowledge::KnowledgeBase again;
    Require(knowledge::ParseKnowledgeBase(saved, again).ok() && again == kb);
    Require(knowledge::SerializeKnowledgeBase(again) == saved);
    for (int p = 1; p <= kb.PositionCount; ++p) {
        (void)knowledge::QuestionCaption(kb.Questions[p]);
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            (void)knowledge::SentenceCase(*answer);
            (void)knowledge::ReferencedPosition(*answer);
            (void)knowledge::PlainNumberText(
                knowledge::NumberValue(answer->substr(answer->empty() ? 0 : 1)));
            double typed = 0;
            (void)knowledge::ParseWholeNumber(*answer, typed);
        }
    }
    return parsed;
}

}  // namespace fuzzing
