// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StartLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "knowledge/TextHelpers.h"

namespace play {

RunCount NextRunCount(const std::string& stored) {
    // Only a value written into the store from outside can leave the range.
    const double next =
        std::clamp(std::nearbyint(knowledge::NumberValue(stored) + 1),
                   double{std::numeric_limits<std::int16_t>::min()}, double{kMaxRunCount});
    RunCount out;
    out.value = static_cast<std::int16_t>(next);
    out.welcome = out.value == 1;
    return out;
}

std::string RefusalText(const knowledge::LoadOutcome& outcome) {
    const std::string line = std::to_string(outcome.line);
    std::string what;
    switch (outcome.error) {
        case knowledge::LoadError::NotRegularFile:
            what = "it is " + outcome.reason +
                   ", not a regular file. The game reads its list only from a regular file, and "
                   "has not read this one.";
            break;
        case knowledge::LoadError::TooLarge:
            what = "it is " + std::to_string(outcome.size) + " bytes long, more than the " +
                   std::to_string(knowledge::kMaxListBytes) + " bytes (" +
                   std::to_string(knowledge::kMaxListBytes >> 20) +
                   " MiB) that a list may hold. The game has not read it.";
            break;
        case knowledge::LoadError::EmptyFile:
            what =
                "the file is empty. Each record is three lines: a question, its yes answer and "
                "its no answer.";
            break;
        case knowledge::LoadError::NoRecord:
            what = "it holds no record (line " + line +
                   "). Each record is three lines: a question, its yes answer and its no answer.";
            break;
        case knowledge::LoadError::CutRecord:
            what = "it ends in the middle of a record: the record that starts on line " + line +
                   " has fewer than three lines.";
            break;
        case knowledge::LoadError::TooManyRecords:
            what = "it holds more than 1000 records (line " + line + " starts record 1001).";
            break;
        case knowledge::LoadError::CannotOpen:
            what = "it cannot be opened (" + outcome.reason + ").";
            break;
        case knowledge::LoadError::None:
            break;
    }
    return std::string("The list file ") + knowledge::kListFileName + " cannot be used: " + what +
           "\r\n\r\nThe file has not been changed. Mend it, or replace it with a good list, and "
           "start the program again.";
}

}  // namespace play
