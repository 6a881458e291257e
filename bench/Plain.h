// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

#include "knowledge/KnowledgeBase.h"

class QListView;
class QRadioButton;
class QStringListModel;

// The game's work done the simplest sound way, for the baselines: the load,
// the save and the lists window. The baseline program (PlainApp.cpp) plays
// with them too.
namespace bench {

// The list file read as a sound load must: a regular file of at most
// knowledge::kMaxListBytes, read in one go, each line (ended by CR LF, LF or a lone CR)
// copied into the tables, the records counted and checked whole. False when
// the file is refused.
bool PlainLoad(const std::string& file, knowledge::KnowledgeBase& kb);

// The tables written as a sound save must: refused when a text holds a line
// break (searched for as the game does, so that the baseline is never slowed
// by a slower search), the bytes made, written to a new file beside the list
// and flushed, the new file renamed over the list, and the folder flushed so
// that the rename survives a power cut.
bool PlainSave(const knowledge::KnowledgeBase& kb, const std::string& file);

// Every question (as the board shows it) or every object (in sentence case)
// of the tables, sorted for reading: the game's order exactly.
QStringList PlainItems(const knowledge::KnowledgeBase& kb, bool objects);

// The lists window: the same controls at the same places, and each click on
// an option builds the texts from the tables, converts them from
// Windows-1252, sorts them stably with QCollator and shows them with the
// first item current, as a screen reader needs it. Named as the game's
// window and options are, so that the probe hook plays both alike. It shows
// the questions as it opens.
class PlainLists : public QDialog {
  public:
    explicit PlainLists(const knowledge::KnowledgeBase& kb);

    QRadioButton* questions = nullptr;
    QRadioButton* objects = nullptr;
    QListView* list = nullptr;

  private:
    void Fill(bool objects);

    const knowledge::KnowledgeBase& kb_;
    QStringListModel* items_ = nullptr;
};

}  // namespace bench
