#pragma once

#include "play/Module1.h"

namespace play {

// After a wrong guess: the teaching dialog, modeless and without owner.
void ShowTeaching(Module1& state);

}  // namespace play
