// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "knowledge/KnowledgeBase.h"

// The lists the benchmarks play on: every one at the largest size the game
// takes, 1000 records, with texts of varied length and a few accented letters.
namespace bench {

// Every answer an object: 2000 objects, the longest objects list.
knowledge::KnowledgeBase FlatList();

// Each yes answer leads to the next position and each no to the one after,
// so a game can run to its 200-answer limit, and an answer changed on the
// way changes the questions below it.
knowledge::KnowledgeBase ChainList();

// FlatList with position 1's yes answer leading to 1000: finding the record
// that leads to 1000 reads every record.
knowledge::KnowledgeBase SearchList();

}  // namespace bench
