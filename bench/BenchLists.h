// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "knowledge/KnowledgeBase.h"

// The lists the benchmarks play on. The main rows' lists hold 1000 records,
// the most the game takes, with texts of varied length and a few accented
// letters; the growth rows set beside them the starter list a new player
// begins with and the maximal list, every text near its limit.
namespace bench {

// The starter list the game ships (data/objects.lst).
knowledge::KnowledgeBase StarterList();

// 1000 records whose questions hold 70 to 75 characters and whose objects 55
// to 60: the largest list the game's windows can make.
knowledge::KnowledgeBase MaximalList();

// A list of 999 records: a wrong guess on it teaches (a full list only says
// that it is full).
knowledge::KnowledgeBase RoomToLearn(knowledge::KnowledgeBase kb);

// Every answer an object: 2000 objects, the longest objects list.
knowledge::KnowledgeBase FlatList();

// Each yes answer leads to the next position and each no to the one after,
// so a game can run to its 200-answer limit, and an answer changed on the
// way changes the questions below it.
knowledge::KnowledgeBase ChainList();

// The list with position 1's yes answer leading to its last position:
// finding the record that leads there reads every record.
knowledge::KnowledgeBase SearchList(knowledge::KnowledgeBase kb = FlatList());

}  // namespace bench
