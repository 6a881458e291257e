// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Module1.h"

class QWidget;

// The windows of a game open one another through these: each is modeless,
// without owner, and discarded when it closes.
namespace play {

// The question board, on a new game.
QWidget* ShowBoard(Module1& state);
// After a wrong guess: the teaching dialog.
void ShowTeaching(Module1& state);

}  // namespace play
