// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/frmDel.h"

#include <QLabel>
#include <QPushButton>

#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/SaveReport.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/ResetLogic.h"
#include "upkeep/Upkeep.h"

namespace upkeep {

using knowledge::kLongestObject;
using knowledge::kLongestQuestion;
using toolkit::Tr;
using toolkit::TwipsRect;

namespace {

// A box with its default text.
toolkit::TextBox* Entry(QWidget* parent, const char* name, const char* text, int limit,
                        const QRect& box) {
    toolkit::TextBox* edit = toolkit::MakeTextBox(parent, name, limit, box);
    edit->SetProgramText(Tr("frmDel", text));
    return edit;
}

}  // namespace

frmDel::frmDel(QWidget* owner, knowledge::ListSeen& seen) : QDialog(owner), seen_(seen) {
    setObjectName(QStringLiteral("frmDel"));
    toolkit::SetupFixedWindow(this, Tr("frmDel", kResetCaption), 5010, 4950,
                              {.placement = toolkit::Placement::SystemDefault, .dialog = true});
    setFont(toolkit::FormFont());

    WarningLabel = toolkit::MakeLabel(this, "WarningLabel", Tr("frmDel", kWarningText),
                                      TwipsRect(90, 90, 4875, 465));
    WarningLabel->setFont(toolkit::FormFont(true));
    Label1 = toolkit::MakeLabel(this, "Label1", Tr("frmDel", kQuestionPrompt),
                                TwipsRect(90, 720, 4875, 465));
    Text1 =
        Entry(this, "Text1", kDefaultQuestion, kLongestQuestion, TwipsRect(90, 1170, 4785, 285));
    Label2 = toolkit::MakeLabel(this, "Label2", Tr("frmDel", kYesPrompt),
                                TwipsRect(90, 1620, 4785, 465));
    Text2 = Entry(this, "Text2", kDefaultYes, kLongestObject, TwipsRect(90, 2070, 4785, 285));
    Label3 =
        toolkit::MakeLabel(this, "Label3", Tr("frmDel", kNoPrompt), TwipsRect(90, 2520, 4785, 465));
    Text3 = Entry(this, "Text3", kDefaultNo, kLongestObject, TwipsRect(90, 2970, 4785, 285));
    Label4 = toolkit::MakeLabel(this, "Label4", Tr("frmDel", kSurePrompt),
                                TwipsRect(90, 3420, 4785, 465));
    Text4 = Entry(this, "Text4", kDefaultSure, 0, TwipsRect(90, 3870, 4785, 285));
    Label5 = toolkit::MakeLabel(this, "Label5", Tr("frmDel", kThenPrompt),
                                TwipsRect(90, 4230, 4785, 195));
    // Each prompt names its box for a screen reader.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Label4->setBuddy(Text4);

    // Cancel stays the default button even while OK has the focus.
    Command1 =
        toolkit::MakeButton(this, "Command1", Tr("frmDel", "OK"), TwipsRect(90, 4500, 1095, 375));
    Command1->setEnabled(false);
    Command2 = toolkit::MakeButton(this, "Command2", Tr("frmDel", "Cancel"),
                                   TwipsRect(1260, 4500, 1095, 375), toolkit::ButtonRole::Default);

    toolkit::SetTabOrder({Text1, Text2, Text3, Text4, Command1, Command2});
    Text1->setFocus();

    connect(Text4, &QLineEdit::textChanged, this, &frmDel::Text4_Change);
    toolkit::OnClick(Command1, [this] { Command1_Click(); });
    toolkit::OnClick(Command2, [this] { Command2_Click(); });
    // Cancel is the cancel button too.
    toolkit::UseDialogKeys(this, [this] { Command2->click(); });

    toolkit::PlaceWindow(this, toolkit::Placement::SystemDefault);
}

void frmDel::Text4_Change() {
    Command1->setEnabled(ConfirmationGiven(toolkit::ToBytes(Text4->text())));
}

void frmDel::Command1_Click() {
    // Texts set through the accessibility tree never met the boxes' rule.
    for (toolkit::TextBox* box : {Text1, Text2, Text3}) {
        const std::optional<QString> stored = toolkit::StorableText(box->text());
        if (!stored) {
            toolkit::MsgBox(this, toolkit::UnstorableText(), toolkit::Icon::Warning,
                            toolkit::Buttons::Ok, toolkit::TryAgainTitle());
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (*stored != box->text())
            box->SetProgramText(*stored);
    }
    const ResetRefusal refused =
        RefusedEntry(toolkit::ToBytes(Text1->text()), toolkit::ToBytes(Text2->text()),
                     toolkit::ToBytes(Text3->text()));
    if (refused.box != ResetBox::None) {
        // Nothing is written: the old list stays until the entry is mended.
        toolkit::MsgBox(this, toolkit::FromBytes(refused.text), toolkit::Icon::Warning,
                        toolkit::Buttons::Ok, toolkit::TryAgainTitle());
        toolkit::TextBox* box = refused.box == ResetBox::Question    ? Text1
                                : refused.box == ResetBox::YesObject ? Text2
                                                                     : Text3;
        // Selected before it takes the focus: read once, whole, as it does.
        box->selectAll();
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    const knowledge::KnowledgeBase list =
        NewList(toolkit::ToBytes(Text1->text()), toolkit::ToBytes(Text2->text()),
                toolkit::ToBytes(Text3->text()));
    // The same safe save as every other write: a failed one leaves the old
    // file whole, so the dialog stays open for another try or Cancel.
    switch (
        toolkit::SaveList(this, list, &seen_, toolkit::TrBytes(knowledge::kNotWrittenText), "")) {
        case toolkit::SaveResult::Failed:
            return;
        case toolkit::SaveResult::Kept:  // the other program's list stays, and so does the game's
        case toolkit::SaveResult::Saved:
            toolkit::ShowRestartAdvice(this);
            break;
    }
    accept();
}

void frmDel::Command2_Click() {
    reject();
}

void ShowReset(QWidget* owner, knowledge::ListSeen& seen) {
    auto* dialog = new frmDel(owner, seen);
    const toolkit::ModalScope open(owner);
    dialog->exec();  // deletes the dialog once it has closed
}

}  // namespace upkeep
