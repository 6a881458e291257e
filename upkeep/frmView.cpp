#include "upkeep/Upkeep.h"

namespace upkeep {

// The record editor is not built yet.
void ShowRecordEditor(QWidget*, knowledge::KnowledgeBase&) {}

}  // namespace upkeep
