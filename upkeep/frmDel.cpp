#include "upkeep/Upkeep.h"

namespace upkeep {

// The reset dialog is not built yet.
void ShowReset(QWidget*) {}

}  // namespace upkeep
