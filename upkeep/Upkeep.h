#pragma once

#include "knowledge/KnowledgeBase.h"

class QWidget;

// The windows the board's menu opens to look after the knowledge base. Each
// is modal and returns once it has closed.
namespace upkeep {

void ShowRecordEditor(QWidget* owner, knowledge::KnowledgeBase& kb);
void ShowLists(const knowledge::KnowledgeBase& kb);
void ShowReset(QWidget* owner);

}  // namespace upkeep
