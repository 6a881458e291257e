// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StartLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "knowledge/TextHelpers.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"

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
    using knowledge::Fill;
    using toolkit::TrBytes;
    const std::string line = std::to_string(outcome.line);
    std::string what;
    switch (outcome.error) {
        case knowledge::LoadError::NotRegularFile:
            what = Fill(TrBytes("frmStart",
                                "it is %1, not a regular file. The game reads its list only from "
                                "a regular file, and has not read this one."),
                        {toolkit::ToBytes(toolkit::Tr(outcome.said))});
            break;
        case knowledge::LoadError::TooLarge:
            what = Fill(TrBytes("frmStart",
                                "it is %1 bytes long, more than the %2 bytes (%3 MiB) that a list "
                                "may hold. The game has not read it."),
                        {std::to_string(outcome.size), std::to_string(knowledge::kMaxListBytes),
                         std::to_string(knowledge::kMaxListBytes >> 20)});
            break;
        case knowledge::LoadError::EmptyFile:
            what = TrBytes("frmStart",
                           "the file is empty. Each record is three lines: a question, its yes "
                           "answer and its no answer.");
            break;
        case knowledge::LoadError::NoRecord:
            what = Fill(TrBytes("frmStart",
                                "it holds no record (line %1). Each record is three lines: a "
                                "question, its yes answer and its no answer."),
                        {line});
            break;
        case knowledge::LoadError::CutRecord:
            what = Fill(TrBytes("frmStart",
                                "it ends in the middle of a record: the record that starts on line "
                                "%1 has fewer than three lines."),
                        {line});
            break;
        case knowledge::LoadError::TooManyRecords:
            what = Fill(TrBytes("frmStart",
                                "it holds more than 1000 records (line %1 starts record 1001)."),
                        {line});
            break;
        case knowledge::LoadError::CannotOpen:
            what = Fill(TrBytes("frmStart", "it cannot be opened (%1)."), {outcome.reason});
            break;
        case knowledge::LoadError::None:
            break;
    }
    return Fill(TrBytes("frmStart",
                        "The list file %1 cannot be used: %2\r\n\r\nThe file has not been "
                        "changed. Mend it, or replace it with a good list, and start the program "
                        "again."),
                {knowledge::kListFileName, what});
}

}  // namespace play
