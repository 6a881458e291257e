#include "play/frmAdd.h"

namespace play {

// The teaching dialog is not built yet; a wrong guess ends the game.
void ShowTeaching(Module1&) {}

}  // namespace play
