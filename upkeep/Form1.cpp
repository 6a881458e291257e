#include "upkeep/Upkeep.h"

namespace upkeep {

// The lists window is not built yet.
void ShowLists(const knowledge::KnowledgeBase&) {}

}  // namespace upkeep
