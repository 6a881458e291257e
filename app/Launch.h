// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace play {
class frmStart;
struct Module1;
}  // namespace play

namespace app {

// Everything the program does before its event loop, once the QApplication
// exists: it names the program, sets its icon and shows the start window.
play::frmStart* ShowStartWindow(play::Module1& state);

}  // namespace app
