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

}  // namespace play
