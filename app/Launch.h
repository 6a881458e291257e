// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace play {
class frmStart;
struct Module1;
}  // namespace play

namespace app {

// What every window of the program shares, set once the QApplication
// exists: the program's name, its icon and the menus' font.
void SetUpProgram();

// Everything the program does before its event loop: SetUpProgram, and the
// start window shown.
play::frmStart* ShowStartWindow(play::Module1& state);

}  // namespace app
