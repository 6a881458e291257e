// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmMain2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knowledge/Language.h"
#include "knowledge/Messages.h"
#include "play/Play.h"
#include "play/TeachLogic.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Upkeep.h"

namespace play {

using toolkit::Buttons;
using toolkit::Icon;
using toolkit::Tr;
using toolkit::TwipsRect;

QWidget* ShowBoard(Module1& state) {
    auto* board = new frmMain2(state);
    board->show();
    return board;
}

frmMain2::frmMain2(Module1& state)
    : state_(state), yesName_(Tr("frmMain2", "Yes: %1")), noName_(Tr("frmMain2", "No: %1")) {
    setObjectName(QStringLiteral("frmMain2"));
    toolkit::SetupWindow(this, QString::fromLatin1(toolkit::kProgramTitle),
                         {.minimizeButton = true, .placement = toolkit::Placement::Centred});

    // The client area is fixed; the menu bar sits above it, and the layout
    // fixes the window's size around both.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    client->setFixedSize(toolkit::TwipsSize(7800, 6135));
    layout->addWidget(client);

    mnuNarf = menuBar->addMenu(Tr("frmMain2", "&Menu"));
    mnuEdit = mnuNarf->addAction(Tr("frmMain2", "&Edit the Objects / Questions"));
    mnuEdit->setShortcut(QKeySequence(Qt::Key_F1));
    mnuShow = mnuNarf->addAction(Tr("frmMain2", "&Show all Objects / Questions"));
    mnuShow->setShortcut(QKeySequence(Qt::Key_F2));
    mnuNarf->addSeparator();
    mnuDel = mnuNarf->addAction(Tr("frmMain2", "&Delete all Objects"));
    mnuNarf->addSeparator();
    mnuExit = mnuNarf->addAction(Tr("frmMain2", "E&xit"));
    for (QAction* action : {mnuEdit, mnuShow, mnuDel, mnuExit})
        action->setShortcutContext(Qt::WindowShortcut);
    toolkit::OnTriggered(mnuEdit, this, [this] { mnuEdit_Click(); });
    toolkit::OnTriggered(mnuShow, this, [this] { mnuShow_Click(); });
    toolkit::OnTriggered(mnuDel, this, [this] { mnuDel_Click(); });
    toolkit::OnTriggered(mnuExit, this, [this] { close(); });

    // The rows take the font from the client area, which sets it once.
    client->setFont(toolkit::FormFont());
    const QString yes = Tr("frmMain2", "Yes");
    const QString no = Tr("frmMain2", "No");
    for (int r = 1; r <= kRows; ++r) {
        const QString index = QString::number(r);
        QFrame* frame = toolkit::MakeContainer(client, QStringLiteral("Frame1_") + index,
                                               TwipsRect(90, 180 + 270 * (r - 1), 7485, 195));
        Frame1[r] = frame;
        Yes[r] = toolkit::MakeOptionButton(frame, QStringLiteral("Yes_") + index, yes,
                                           TwipsRect(0, 0, 645, 195));
        No[r] = toolkit::MakeOptionButton(frame, QStringLiteral("No_") + index, no,
                                          TwipsRect(630, 0, 735, 195));
        // A question or guess of any length shows whole, bold or not; the
        // caption is level with the answers', which the buttons centre in
        // the row.
        Label1[r] = toolkit::MakeFittingLabel(frame, QStringLiteral("Label1_") + index,
                                              TwipsRect(1350, 0, 6295, 195));
        // A control that fills its own background is redrawn alone when it
        // changes; otherwise the row behind it, and its neighbours, are too.
        for (QWidget* w : std::initializer_list<QWidget*>{Yes[r], No[r], Label1[r]})
            w->setAutoFillBackground(true);

        toolkit::OnOptionClick(Yes[r], [this, r] { Answer(r, true); });
        toolkit::OnOptionClick(No[r], [this, r] { Answer(r, false); });
        frame->setVisible(r == 1);
    }

    new toolkit::KeyPreview(this, [this](QChar c) { return KeyPress(c); });

    // Load
    ResetBoard();
    adjustSize();
    toolkit::PlaceWindow(this, toolkit::Placement::Centred);
}

void frmMain2::ResetBoard() {
    play::ResetBoard(view_, state_.board, state_.kb);
    Render();
}

// Only what differs from the widgets' own state is set: an answer changes a
// row or two, and setting a font, a text or a name costs a relayout, a paint
// or an accessibility event even when the value is the same.
void frmMain2::Render() {
    rendering_ = true;
    for (int r = 1; r <= kRows; ++r) {
        const RowView& row = view_.rows[r];
        if (Yes[r]->isChecked() != row.yes)
            toolkit::SetOptionValue(Yes[r], row.yes);
        if (No[r]->isChecked() != row.no)
            toolkit::SetOptionValue(No[r], row.no);
        const QString caption = toolkit::FromBytes(row.caption);
        if (Label1[r]->text() != caption) {
            Label1[r]->setText(caption);
            // A screen reader names each answer by the question it answers.
            Yes[r]->setAccessibleName(yesName_.arg(caption));
            No[r]->setAccessibleName(noName_.arg(caption));
        }
        if (Label1[r]->font().bold() != row.bold) {
            QFont font = Label1[r]->font();
            font.setBold(row.bold);
            Label1[r]->setFont(font);
        }
        if (Frame1[r]->isHidden() == row.visible)
            Frame1[r]->setVisible(row.visible);
    }
    FocusCurrentRow();
    // An arrow key that changed an earlier answer puts the focus on that
    // answer once its Click has run: take it on to the new question after.
    QTimer::singleShot(0, this, &frmMain2::FocusCurrentRow);
    rendering_ = false;
}

// The keyboard and a screen reader follow the row that awaits an answer: its
// Yes answer, which reads out the question ("Yes: Is it alive?").
void frmMain2::FocusCurrentRow() {
    const int current = state_.board.CurrentRow;
    if (current < 1 || current > kRows || !view_.rows[current].visible)
        return;
    // The focus mark shows from the first question on, not only once Tab or
    // an arrow key has been pressed: Space acts where it stands.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!Yes[current]->hasFocus())
        Yes[current]->setFocus(Qt::OtherFocusReason);
}

void frmMain2::Answer(int r, bool yes) {
    if (rendering_)
        return;
    const AnswerOutcome out = AnswerRow(view_, state_.board, state_.kb, r, yes);
    Render();
    switch (out.outcome) {
        case Outcome::Shown:
            return;
        case Outcome::RightGuess:
            toolkit::Later(this, [this] {
                toolkit::MsgBox(
                    this, Tr("frmMain2", "I already know that object.\r\nWhy not try another one."),
                    Icon::Warning, Buttons::Ok, Tr("frmMain2", "Narf"));
                ResetBoard();
            });
            return;
        case Outcome::WrongGuess:
            if (TablesFull(state_.kb)) {
                toolkit::Later(this, [this] {
                    toolkit::MsgBox(this, toolkit::Tr(knowledge::FullAtGuessText()),
                                    Icon::Information, Buttons::Ok,
                                    QString::fromLatin1(toolkit::kProgramTitle));
                    ResetBoard();
                });
                return;
            }
            ShowTeaching(state_);
            close();
            return;
        case Outcome::TooManyQuestions:
            toolkit::Later(this, [this] {
                toolkit::MsgBox(this, toolkit::Tr(knowledge::TooManyQuestionsText(kMaxAnswers)),
                                Icon::Information, Buttons::Ok,
                                QString::fromLatin1(toolkit::kProgramTitle));
                ResetBoard();
            });
            return;
        case Outcome::BadReference:
            toolkit::Later(this, [this, reference = out.reference] {
                toolkit::MsgBox(
                    this,
                    toolkit::FromBytes(toolkit::TrBytes(knowledge::BadReferenceText(reference))),
                    Icon::Warning, Buttons::Ok, QString::fromLatin1(toolkit::kProgramTitle));
                ResetBoard();
            });
            return;
    }
}

// The language's letters for Yes and No (Y and N, J and N).
bool frmMain2::KeyPress(QChar c) {
    const QChar upper = c.toUpper();
    const int row = state_.board.CurrentRow;
    if (row < 1 || row > kRows)
        return false;
    const knowledge::LanguageRules& rules = knowledge::Rules();
    if (upper == toolkit::FromBytes(std::string(1, rules.yesKey)).front()) {
        toolkit::SetOptionValue(Yes[row], true);
        return true;
    }
    if (upper == toolkit::FromBytes(std::string(1, rules.noKey)).front()) {
        toolkit::SetOptionValue(No[row], true);
        return true;
    }
    return false;
}

void frmMain2::mnuEdit_Click() {
    if (state_.kb.PositionCount >= 2) {
        upkeep::ShowRecordEditor(this, state_.kb, state_.listSeen);
        ReturnFocus();
        return;
    }
    toolkit::MsgBox(
        this, Tr("frmMain2", "You may only do this option once you have more than one question."),
        Icon::Error, Buttons::Ok, Tr("frmMain2", "Stop"));
}

void frmMain2::mnuShow_Click() {
    {
        toolkit::BusyPointer busy(this);
        upkeep::ShowLists(this, state_.kb);
    }
    ReturnFocus();
}

void frmMain2::mnuDel_Click() {
    upkeep::ShowReset(this, state_.listSeen);
    ReturnFocus();
}

// Back from a side window the player goes on with the question that waits,
// and a screen reader says it again, whichever row had the focus before.
void frmMain2::ReturnFocus() {
    activateWindow();
    const int current = state_.board.CurrentRow;
    if (current < 1 || current > kRows || !view_.rows[current].visible)
        return;
    if (!Yes[current]->hasFocus()) {
        Yes[current]->setFocus(Qt::OtherFocusReason);
        return;
    }
    QAccessibleEvent focus(Yes[current], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace play
