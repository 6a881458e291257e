// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/Phrase.h"

#include "knowledge/TextHelpers.h"

namespace knowledge {

std::string Phrase::English() const {
    std::vector<std::string> texts;
    // The order of parts is kept, so the first fills %1.
    for (const Part& part : parts)
        texts.push_back(std::holds_alternative<Text>(part) ? std::get<Text>(part).source
                                                           : std::get<std::string>(part));
    std::string out = Fill(pattern.source, texts);
    // With no reason not even the colon is added; otherwise "Failed" and "disk full" give "Failed:
    // disk full".
    if (!systemReason.empty())
        out += ": " + systemReason;
    return out;
}

}  // namespace knowledge
