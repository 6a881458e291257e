// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "knowledge/FileStamp.h"
#include "knowledge/KnowledgeBase.h"

class QWidget;

// The windows the board's menu opens to look after the knowledge base. Each
// is modal and returns once it has closed; until then owner acts on nothing.
namespace upkeep {

// seen: the list file as the game last read or wrote it (see toolkit::SaveList).
void ShowRecordEditor(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen& seen);
void ShowLists(QWidget* owner, const knowledge::KnowledgeBase& kb);
void ShowReset(QWidget* owner, knowledge::ListSeen& seen);

}  // namespace upkeep
