// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "play/StartLogic.h"

namespace play {
namespace {

// The stored text is read leniently; whatever it holds, the count stays in
// 16 bits and stops at kMaxRunCount, and only a count of 1 is the first run.
TEST(NextRunCount, CountsOnLenientlyWithinItsLimits) {
    const struct {
        std::string stored;
        int value;
        bool welcome;
    } cases[] = {
        {"0", 1, true},
        {"abc", 1, true},
        {"", 1, true},
        {" 31999", 32000, false},
        {" 32000", 32000, false},
        {" 32767", 32000, false},
        {" 99999", 32000, false},
        {" 1e9", 32000, false},
        {"-5", -4, false},
        {"-99999", -32768, false},
        {" 2.6", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const RunCount next = NextRunCount(c.stored);
        EXPECT_EQ(next.value, c.value);
        EXPECT_EQ(next.welcome, c.welcome);
    }
}

}  // namespace
}  // namespace play
