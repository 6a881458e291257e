// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/Language.h"

namespace knowledge {

namespace {

// Set once at start, before any window shows, and read from the one thread
// that draws the windows.
LanguageRules& Current() {
    static LanguageRules rules;
    return rules;
}

}  // namespace

const LanguageRules& Rules() {
    return Current();
}

void UseLanguageRules(const LanguageRules& rules) {
    Current() = rules;
}

}  // namespace knowledge
