// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/Form1.h"

#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QStringList>
#include <QStringListModel>

#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/ListsLogic.h"
#include "upkeep/Upkeep.h"

namespace upkeep {

using toolkit::Tr;
using toolkit::TwipsRect;

Form1::Form1(const knowledge::KnowledgeBase& kb) : kb_(kb) {
    setObjectName(QStringLiteral("Form1"));
    toolkit::SetupFixedWindow(this, Tr("Form1", kListsCaption), 7650, 4755,
                              {.placement = toolkit::Placement::SystemDefault});
    setFont(toolkit::FormFont());

    Label1 =
        toolkit::MakeLabel(this, "Label1", Tr("Form1", kListsLabel), TwipsRect(90, 90, 7485, 195));

    Option1 = toolkit::MakeOptionButton(this, "Option1", Tr("Form1", kQuestionsOption),
                                        TwipsRect(90, 360, 1635, 195));
    Option2 = toolkit::MakeOptionButton(this, "Option2", Tr("Form1", kObjectsOption),
                                        TwipsRect(90, 630, 1725, 195));

    items_ = new QStringListModel(this);
    List = toolkit::MakeListBox(this, "List", TwipsRect(0, 900, 7665, 3765), items_);
    List->setAccessibleName(Tr("Form1", kListsLabel));
    // The heading is the list's own label, so a screen reader says it once,
    // with the list, and not again among the window's loose texts.
    Label1->setBuddy(List);

    toolkit::SetTabOrder({List, Option1, Option2});
    List->setFocus();

    toolkit::OnOptionClick(Option1, [this] { Option1_Click(); });
    toolkit::OnOptionClick(Option2, [this] { Option2_Click(); });
    // The window has only its close box; Esc is the keyboard's way to it.
    toolkit::UseDialogKeys(this, [this] { close(); });

    Form_Load();
    toolkit::PlaceWindow(this, toolkit::Placement::SystemDefault);
}

void Form1::Form_Load() {
    // The design sets the arrow as the window loads, though a new window has
    // it already: kept, as the design has it.
    toolkit::SetBusy(this, false);
    toolkit::SetOptionValue(Option1, true);
}

void Form1::Option1_Click() {
    toolkit::BusyPointer busy(this);
    Fill(questions_.Sorted(kb_));
}

void Form1::Option2_Click() {
    toolkit::BusyPointer busy(this);
    Fill(objects_.Sorted(kb_));
}

// The items come sorted for reading; Qt's own sorting would compare code
// points.
void Form1::Fill(const QStringList& sorted) {
    items_->setStringList(sorted);
    // The first item is the current one, so a screen reader names it as the
    // list takes the focus and the first Down goes on to the second.
    List->setCurrentIndex(items_->index(0, 0));
    // A fresh list reads from its top, whatever the old one's scroll position.
    List->scrollToTop();
}

void ShowLists(QWidget* owner, const knowledge::KnowledgeBase& kb) {
    auto* window = new Form1(kb);
    const toolkit::ModalScope open(owner);
    window->exec();  // deletes the window once it has closed
}

}  // namespace upkeep
