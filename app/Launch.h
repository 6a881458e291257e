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

// What the launcher asks before it starts the game, answered without a
// display and in the desktop's language: "--language" prints the language
// the game speaks (its translation's name, or "en"), by which the launcher
// seeds a new play folder with that language's starter list; "--no-display"
// tells the error output that the game needs a graphical display, and fails.
// The exit status, or -1 when the command line asks neither.
int AnswerLauncher(int argc, char** argv);

// Everything the program does before its event loop: SetUpProgram, and the
// start window shown.
play::frmStart* ShowStartWindow(play::Module1& state);

}  // namespace app
