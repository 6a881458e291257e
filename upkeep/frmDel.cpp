#include "upkeep/frmDel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "knowledge/ListFile.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/ResetLogic.h"
#include "upkeep/SaveReport.h"
#include "upkeep/Upkeep.h"

namespace upkeep {

using toolkit::Buttons;
using toolkit::Icon;
using toolkit::TwipsRect;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const QRect& box) {
    QLabel* label = toolkit::MakeLabel(parent, name, QString::fromLatin1(text), box);
    // The two-line boxes wrap their captions.
    label->setWordWrap(box.height() > toolkit::Px(195));
    return label;
}

toolkit::TextBox* MakeTextBox(QWidget* parent, const char* name, const char* text, int limit,
                              const QRect& box) {
    toolkit::TextBox* edit = toolkit::MakeTextBox(parent, name, limit, box);
    edit->setText(QString::fromLatin1(text));
    return edit;
}

}  // namespace

frmDel::frmDel(QWidget* owner, knowledge::ListSeen* seen) : QDialog(owner), seen_(seen) {
    setObjectName(QStringLiteral("frmDel"));
    toolkit::SetupFixedWindow(this, QString::fromLatin1(kResetCaption), 5010, 4950,
                              {.placement = toolkit::Placement::SystemDefault, .dialog = true});
    setFont(toolkit::FormFont());

    WarningLabel = MakeLabel(this, "WarningLabel", kWarningText, TwipsRect(90, 90, 4875, 465));
    WarningLabel->setFont(toolkit::FormFont(true));
    Label1 = MakeLabel(this, "Label1", kQuestionPrompt, TwipsRect(90, 720, 4875, 465));
    Text1 = MakeTextBox(this, "Text1", kDefaultQuestion, kQuestionLimit,
                        TwipsRect(90, 1170, 4785, 285));
    Label2 = MakeLabel(this, "Label2", kYesPrompt, TwipsRect(90, 1620, 4785, 465));
    Text2 = MakeTextBox(this, "Text2", kDefaultYes, kObjectLimit, TwipsRect(90, 2070, 4785, 285));
    Label3 = MakeLabel(this, "Label3", kNoPrompt, TwipsRect(90, 2520, 4785, 465));
    Text3 = MakeTextBox(this, "Text3", kDefaultNo, kObjectLimit, TwipsRect(90, 2970, 4785, 285));
    Label4 = MakeLabel(this, "Label4", kSurePrompt, TwipsRect(90, 3420, 4785, 465));
    Text4 = MakeTextBox(this, "Text4", kDefaultSure, 0, TwipsRect(90, 3870, 4785, 285));
    Label5 = MakeLabel(this, "Label5", kThenPrompt, TwipsRect(90, 4230, 4785, 195));
    // Each prompt names its box for a screen reader.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Label4->setBuddy(Text4);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(90, 4500, 1095, 375));
    Command1->setEnabled(false);
    // Cancel stays the default button even while OK has the focus.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(1260, 4500, 1095, 375));
    Command2->setDefault(true);  // Esc is QDialog's own: it rejects, as Cancel does

    toolkit::SetTabOrder({Text1, Text2, Text3, Text4, Command1, Command2});
    Text1->setFocus();

    connect(Text4, &QLineEdit::textChanged, this, &frmDel::Text4_Change);
    connect(Command1, &QPushButton::clicked, this, &frmDel::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDel::Command2_Click);

    toolkit::PlaceWindow(this, toolkit::Placement::SystemDefault);
}

void frmDel::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Command1->hasFocus() && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmDel::Text4_Change() {
    Command1->setEnabled(ConfirmationGiven(toolkit::ToBytes(Text4->text())));
}

void frmDel::Command1_Click() {
    const knowledge::KnowledgeBase list =
        NewList(toolkit::ToBytes(Text1->text()), toolkit::ToBytes(Text2->text()),
                toolkit::ToBytes(Text3->text()));
    // The same safe save as every other write: a failed one leaves the old
    // file whole, so the dialog stays open for another try or Cancel.
    // Whatever case the prompts spell it in, this is the file the start-up reads.
    switch (SaveList(this, list, seen_, kNotWrittenText, "")) {
        case SaveResult::Failed:
            return;
        case SaveResult::Kept:  // the other program's list stays, and so does the game's
            break;
        case SaveResult::Saved:
            ShowRestartAdvice(this);
            break;
    }
    accept();
}

void frmDel::Command2_Click() {
    reject();
}

void ShowReset(QWidget* owner, knowledge::ListSeen* seen) {
    auto* dialog = new frmDel(owner, seen);
    dialog->exec();  // deletes the dialog once it has closed
}

}  // namespace upkeep
