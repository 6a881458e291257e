// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmAdd.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"
#include "knowledge/TextHelpers.h"
#include "play/Play.h"
#include "play/TeachLogic.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/SaveReport.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

namespace play {

using toolkit::Answer;
using toolkit::Buttons;
using toolkit::FromBytes;
using toolkit::Icon;
using toolkit::ToBytes;
using toolkit::Tr;
using toolkit::TwipsRect;

void ShowTeaching(Module1& state) {
    (new frmAdd(state))->show();
}

frmAdd::frmAdd(Module1& state) : state_(state) {
    setObjectName(QStringLiteral("frmAdd"));
    toolkit::SetupFixedWindow(
        this, Tr("frmAdd", kTeachCaption), 7050, 3150,
        {.minimizeButton = true, .placement = toolkit::Placement::SystemDefault, .dialog = true});
    setFont(toolkit::FormFont());

    Label1 = toolkit::MakeLabel(this, "Label1", Tr("frmAdd", kObjectLabel),
                                TwipsRect(90, 90, 4875, 195));
    Text1 = toolkit::MakeTextBox(this, "Text1", knowledge::kLongestObject,
                                 TwipsRect(90, 360, 6855, 285));

    Label4 = toolkit::MakeLabel(this, "Label4", Tr("frmAdd", kObjectNote),
                                TwipsRect(90, 720, 6675, 465));
    Label4->setFont(toolkit::FormFont(true));
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);

    Label2 = toolkit::MakeLabel(this, "Label2", Tr("frmAdd", kQuestionPrompt),
                                TwipsRect(90, 1350, 6855, 465));
    Label2->setEnabled(false);

    Text2 = toolkit::MakeTextBox(this, "Text2", knowledge::kLongestQuestion,
                                 TwipsRect(90, 1890, 6855, 285));
    Text2->setEnabled(false);

    // Each prompt names its box for a screen reader.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    // The note is about the object box: tied to it, it is no loose text of
    // the dialog, which a screen reader says again each time a box closes,
    // and it is read with the box as its description.
    Label4->setBuddy(Text1);
    Text1->setAccessibleDescription(Label4->text());

    Command1 = toolkit::MakeButton(this, "Command1", Tr("frmAdd", kAddCaption),
                                   TwipsRect(2250, 2610, 1095, 375));
    Command1->setEnabled(false);
    Command2 = toolkit::MakeButton(this, "Command2", Tr("frmAdd", kExitCaption),
                                   TwipsRect(3420, 2610, 1005, 375));

    toolkit::SetTabOrder({Text1, Text2, Command1, Command2});
    Text1->setFocus();

    connect(Text1, &QLineEdit::textChanged, this, &frmAdd::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &frmAdd::Text2_Change);
    connect(Text1, &toolkit::TextBox::lostFocus, this, &frmAdd::Text1_LostFocus);
    connect(Text2, &toolkit::TextBox::lostFocus, this, &frmAdd::Text2_LostFocus);
    toolkit::OnClick(Command1, [this] { Command1_Click(); });
    toolkit::OnClick(Command2, [this] { close(); });
    // No default button: Enter in a box presses nothing. Exit is the cancel
    // button.
    toolkit::UseDialogKeys(this, [this] { Command2->click(); });

    toolkit::PlaceWindow(this, toolkit::Placement::SystemDefault);
}

void frmAdd::Text1_Change() {
    const bool present = !Text1->text().isEmpty();
    Label2->setEnabled(present);
    Label2->setText(FromBytes(QuestionPrompt(ToBytes(Text1->text()), state_.board.CurrentAnswer)));
    Text2->setEnabled(present);
}

void frmAdd::Text2_Change() {
    Command1->setEnabled(!Text2->text().isEmpty());
}

bool frmAdd::Tidy(toolkit::TextBox* box) {
    const QString text = box->text();
    if (text.isEmpty())
        return false;
    const QString stripped = FromBytes(knowledge::Trim(ToBytes(text)));
    if (stripped != text)
        box->SetProgramText(stripped);
    return true;
}

void frmAdd::Text1_LostFocus() {
    if (!Tidy(Text1))
        return;
    judgedObject_ = Text1->text();
    const std::string entry = ToBytes(Text1->text());
    if (InAcceptedForm(entry))
        return;
    // The focus may have come here with a click on Add or Exit, whose release
    // the box takes: that press is carried out once the box has closed.
    QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    toolkit::Later(this, [this, entry, pressed] {
        OfferArticle(entry);
        toolkit::FinishInterruptedPress(pressed);
    });
}

void frmAdd::OfferArticle(const std::string& entry) {
    const std::string recommended = RecommendedText(entry);
    if (toolkit::MsgBox(this, FromBytes(ChangeEntryText(entry, recommended)), Icon::Warning,
                        Buttons::YesNo, Tr("frmAdd", kChangeEntryTitle)) == Answer::Yes)
        Text1->SetProgramText(FromBytes(recommended));
}

void frmAdd::Text2_LostFocus() {
    Tidy(Text2);
}

// A text set through the accessibility tree never met the box's character
// rule: it is judged here, where it is used.
bool frmAdd::Storable(toolkit::TextBox* box) {
    const std::optional<QString> stored = toolkit::StorableText(box->text());
    if (!stored) {
        toolkit::MsgBox(this, toolkit::UnstorableText(), Icon::Warning, Buttons::Ok,
                        toolkit::TryAgainTitle());
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (*stored != box->text())
        box->SetProgramText(*stored);
    return true;
}

void frmAdd::Command1_Click() {
    if (!Storable(Text1) || !Storable(Text2))
        return;
    // A press that never moved the focus (an accessibility action) finds the
    // boxes as they were typed: they are tidied, and the object judged, here.
    Tidy(Text2);
    if (Text1->text() != judgedObject_ && Tidy(Text1)) {
        judgedObject_ = Text1->text();
        const std::string entry = ToBytes(Text1->text());
        if (!InAcceptedForm(entry))
            OfferArticle(entry);
    }
    auto refuseFull = [this] {
        toolkit::MsgBox(this, toolkit::Tr(knowledge::TablesFullText()), Icon::Information,
                        Buttons::Ok, QString::fromLatin1(toolkit::kProgramTitle));
    };
    // Asked first, so that a full list is told before any question.
    if (TablesFull(state_.kb)) {
        refuseFull();
        return;
    }
    if (ObjectRefused(ToBytes(Text1->text()))) {
        toolkit::MsgBox(this, toolkit::Tr(knowledge::ObjectRefusedText()), Icon::Warning,
                        Buttons::Ok, toolkit::TryAgainTitle());
        // Back to the object, ready to be typed over: selected before it takes
        // the focus, so that a screen reader reads it once, whole, as it does.
        Text1->selectAll();
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Setting the box runs its Change: a question of "?" alone disables Add.
    const std::string typed = ToBytes(Text2->text());
    if (EndsWithQuestionMark(typed))
        Text2->SetProgramText(FromBytes(WithoutQuestionMark(typed)));

    const std::string question = ToBytes(Text2->text());
    const std::string object = ToBytes(Text1->text());
    const Answer answer =
        toolkit::MsgBox(this, FromBytes(Step2Text(question, object)), Icon::Question,
                        Buttons::YesNoCancel, Tr("frmAdd", kStep2Title));
    if (answer == Answer::Cancel)
        return;

    BoardState& board = state_.board;
    if (!Splice(state_.kb, board.CurrentPosition, board.LastBranch, answer == Answer::Yes, question,
                object)) {
        refuseFull();
        return;
    }

    // A list that cannot be saved still holds what was taught: the game goes on.
    // Kept: the player chose to leave a file another program changed as it is.
    toolkit::SaveList(this, state_.kb, &state_.listSeen,
                      toolkit::TrBytes(knowledge::NotSavedLead()),
                      toolkit::TrBytes(knowledge::kTeachNotSavedConsequence));

    ShowBoard(state_);
    close();
}

}  // namespace play
