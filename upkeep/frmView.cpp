// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/frmView.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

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
#include "upkeep/Upkeep.h"

namespace upkeep {

using toolkit::Buttons;
using toolkit::FormFont;
using toolkit::FromBytes;
using toolkit::Icon;
using toolkit::MakeButton;
using toolkit::MakeFrame;
using toolkit::MakeLabel;
using toolkit::Tr;
using toolkit::TryAgainTitle;
using toolkit::TwipsRect;

frmView::frmView(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen& seen)
    : QDialog(owner), kb_(kb), seen_(seen) {
    setObjectName(QStringLiteral("frmView"));
    toolkit::SetupFixedWindow(this, Tr("frmView", kViewCaption), 5640, 5490,
                              {.placement = toolkit::Placement::SystemDefault, .dialog = true});
    setFont(FormFont(false));

    Label1 = MakeLabel(this, "Label1", QString(), TwipsRect(90, 90, 1590, 195));
    Label1->setFont(FormFont(true));

    Slider1 = toolkit::MakeSlider(this, "Slider1", TwipsRect(2070, 90, 3435, 375));
    Slider1->setAccessibleName(Tr("frmView", "Position number"));
    // The thumb starts on the record Load shows. Set before the handlers are
    // connected, so that the redraw's own range settings raise no Change.
    Slider1->setRange(1, kb_.PositionCount > 1 ? kb_.PositionCount : 1);
    Slider1->setValue(1);

    Announcer = new toolkit::Announcer(this);
    // The notification says the new position with its record: the thumb's
    // own value and the caption above it would say the number again.
    toolkit::MuteAccessibleChanges(Slider1, toolkit::Muted::Value);
    toolkit::MuteAccessibleChanges(Label1, toolkit::Muted::Name);
    // Labelling the slider, the caption is no loose text of the dialog,
    // which a screen reader would say with every notification; it names the
    // slider as the slider names itself, the number being the slider's value.
    Label1->setBuddy(Slider1);
    Label1->setAccessibleName(Slider1->accessibleName());

    Frame1 = MakeFrame(this, "Frame1", Tr("frmView", "Question:"), TwipsRect(90, 540, 5415, 645));
    Label2 = MakeLabel(Frame1, "Label2", QString(), TwipsRect(180, 270, 5055, 195));
    Frame2 = MakeFrame(this, "Frame2", Tr("frmView", "Yes Answer"), TwipsRect(90, 1260, 5415, 645));
    Label3 = MakeLabel(Frame2, "Label3", QString(), TwipsRect(180, 270, 5055, 195));
    Frame3 = MakeFrame(this, "Frame3", Tr("frmView", "No Answer"), TwipsRect(90, 1980, 5415, 645));
    Label4 = MakeLabel(Frame3, "Label4", QString(), TwipsRect(180, 270, 5055, 195));
    // The frames' captions are bold; the labels they hold are not.
    for (QGroupBox* frame : {Frame1, Frame2, Frame3})
        frame->setFont(FormFont(true));
    for (QLabel* label : {Label2, Label3, Label4})
        label->setFont(FormFont(false));

    // Two columns of six buttons, Command1 to Command12. Every one is plain:
    // none is the default or the cancel button.
    QPushButton** const buttons[] = {&Command1, &Command2,  &Command3,  &Command4,
                                     &Command5, &Command6,  &Command7,  &Command8,
                                     &Command9, &Command10, &Command11, &Command12};
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("frmView", "&Return to the program"),
        QT_TRANSLATE_NOOP("frmView", "Go &to 'yes' position"),
        QT_TRANSLATE_NOOP("frmView", "&Go to 'no' position"),
        QT_TRANSLATE_NOOP("frmView", "&Edit question"),
        QT_TRANSLATE_NOOP("frmView", "Edit '&yes' answer"),
        QT_TRANSLATE_NOOP("frmView", "Edit '&no' answer"),
        QT_TRANSLATE_NOOP("frmView", "&Up one position"),
        QT_TRANSLATE_NOOP("frmView", "&Down one position"),
        QT_TRANSLATE_NOOP("frmView", "Re-select &position"),
        QT_TRANSLATE_NOOP("frmView", "&Find feature not implemented yet"),
        QT_TRANSLATE_NOOP("frmView", "&Search again"),
        QT_TRANSLATE_NOOP("frmView", "&Back in thread")};
    for (int i = 0; i < 12; ++i)
        *buttons[i] =
            MakeButton(this, QStringLiteral("Command%1").arg(i + 1), Tr("frmView", captions[i]),
                       TwipsRect(i < 6 ? 90 : 2880, 2790 + 450 * (i % 6), 2625, 375));
    Command10->setEnabled(false);
    Command11->setEnabled(false);

    // The answers are read, never typed into: Tab reaches them after the
    // slider, so that a player can go back over what a record leads to.
    for (QLabel* answer : {Label3, Label4}) {
        answer->setFocusPolicy(Qt::TabFocus);
        answer->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    }
    toolkit::SetTabOrder({Slider1, Label3, Label4, Command1, Command2, Command3, Command4, Command5,
                          Command6, Command7, Command8, Command9, Command10, Command11, Command12});
    Slider1->setFocus();

    using toolkit::OnClick;
    OnClick(Command1, [this] { close(); });
    OnClick(Command2, [this] { GoTo(kb_.YesAnswers[ShownPosition]); });
    OnClick(Command3, [this] { GoTo(kb_.NoAnswers[ShownPosition]); });
    OnClick(Command4, [this] { Edit(Field::Question); });
    OnClick(Command5, [this] { Edit(Field::YesAnswer); });
    OnClick(Command6, [this] { Edit(Field::NoAnswer); });
    OnClick(Command7, [this] { MoveTo(static_cast<std::int16_t>(ShownPosition + 1)); });
    OnClick(Command8, [this] { MoveTo(static_cast<std::int16_t>(ShownPosition - 1)); });
    OnClick(Command9, [this] { Command9_Click(); });
    OnClick(Command12, [this] { MoveTo(ParentPosition); });
    connect(Slider1, &QSlider::sliderMoved, this, &frmView::Slider1_Scroll);
    connect(Slider1, &QSlider::valueChanged, this, &frmView::Slider1_Change);
    // No button is the cancel button: Esc does not close the window.
    toolkit::UseDialogKeys(this);

    Form_Load();
}

void frmView::Form_Load() {
    ShownPosition = 1;
    ShowPosition();
}

void frmView::ShowPosition() {
    toolkit::BusyPointer busy(this);
    const RecordView v = ViewOfPosition(kb_, ShownPosition, ParentPosition);

    Label1->setText(FromBytes(v.positionCaption));
    Label1->adjustSize();
    Label2->setText(FromBytes(v.question));
    Label3->setText(FromBytes(v.yesAnswer));
    Label4->setText(FromBytes(v.noAnswer));
    // The answers read as the frames name them when Tab reaches them.
    Label3->setAccessibleName(Tr("frmView", "Yes Answer: %1").arg(Label3->text()));
    Label4->setAccessibleName(Tr("frmView", "No Answer: %1").arg(Label4->text()));
    // A move leaves the focus where it was (the slider, Up, a go-to button),
    // so nothing would tell a screen reader where it went: the whole record,
    // once.
    // Back from a box with the focus on the slider, the screen reader reads
    // the slider, and so its position, again by itself as the window takes
    // the focus back (which may come before or after this redraw).
    const bool sliderWillSay = backFromBox_ && focusWidget() == Slider1;
    backFromBox_ = false;
    Announcer->Say(FromBytes(SpokenRecord(v, !sliderWillSay)));

    Slider1->setMaximum(v.sliderMaximum);
    Slider1->setMinimum(v.sliderMinimum);
    Slider1->setTickInterval(v.tickSpacing);
    Slider1->setTickPosition(v.tickSpacing == 0 ? QSlider::NoTicks : QSlider::TicksBelow);
    Slider1->setPageStep(kLargeStep);
    Slider1->setSingleStep(kSmallStep);

    Command1->setEnabled(true);
    Command9->setEnabled(true);
    Command2->setEnabled(v.goYes);
    Command3->setEnabled(v.goNo);
    Command4->setEnabled(v.editQuestion);
    Command5->setEnabled(v.editYes);
    Command6->setEnabled(v.editNo);
    Command7->setEnabled(v.up);
    Command8->setEnabled(v.down);
    Command10->setEnabled(false);
    Command11->setEnabled(false);
    Command11->setText(Tr("frmView", "&Search again"));

    Command12->setEnabled(v.back);
    Command12->setText(FromBytes(v.backCaption));
}

// Up, Down, Back in thread and the go-to buttons on a reference that names a
// record. The thumb follows without its Change, so that the move redraws,
// and is announced, once.
void frmView::MoveTo(std::int16_t position) {
    if (!knowledge::HoldsPosition(kb_, position))
        return;
    ShownPosition = position;
    {
        const QSignalBlocker quiet(Slider1);
        Slider1->setValue(ShownPosition);
    }
    ShowPosition();
}

void frmView::GoTo(const std::string& reference) {
    const GoToTarget target = GoToTargetOf(kb_, reference);
    if (!target.found) {
        // The record on show stays; nothing is read beyond the records held.
        toolkit::MsgBox(this,
                        FromBytes(toolkit::TrBytes(knowledge::NoSuchPositionText(kb_, reference))),
                        Icon::Warning, Buttons::Ok, TryAgainTitle());
        return;
    }
    MoveTo(target.position);
}

void frmView::Command9_Click() {
    const QString entry =
        toolkit::InputBox(this, Tr("frmView", kReselectPrompt), Tr("frmView", kReselectTitle),
                          QString::number(ShownPosition));
    const TypedPosition typed = ReadTypedPosition(toolkit::ToBytes(entry), kb_.PositionCount);
    switch (typed.kind) {
        case TypedPositionKind::Nothing:
            return;
        case TypedPositionKind::NotANumber:
            toolkit::MsgBox(this, Tr(knowledge::NotANumberText(kb_.PositionCount)), Icon::Warning,
                            Buttons::Ok, TryAgainTitle());
            return;
        case TypedPositionKind::OutOfRange:
            toolkit::MsgBox(this, Tr("frmView", kOutOfRangeText), Icon::Warning, Buttons::Ok,
                            TryAgainTitle());
            return;
        case TypedPositionKind::Go:
            backFromBox_ = true;
            MoveTo(typed.position);
            return;
    }
}

void frmView::Edit(Field field) {
    const EditRule rule = EditRuleFor(kb_, field, ShownPosition);
    for (;;) {
        const QString typed = toolkit::InputBox(this, FromBytes(rule.prompt), FromBytes(rule.title),
                                                FromBytes(rule.defaultText));
        // Judged here too: a text set through the accessibility tree never
        // met the box's rule. A control character the stored text held may stay.
        const std::optional<QString> stored =
            toolkit::StorableText(typed, toolkit::ControlCount(FromBytes(rule.defaultText)));
        if (!stored) {
            toolkit::MsgBox(this, toolkit::UnstorableText(), Icon::Warning, Buttons::Ok,
                            TryAgainTitle());
            continue;
        }
        const std::string entry = toolkit::ToBytes(*stored);
        switch (JudgeEntry(entry, rule)) {
            case EntryVerdict::TooLong:
                toolkit::MsgBox(this, FromBytes(rule.tooLongText), Icon::Warning, Buttons::Ok,
                                TryAgainTitle());
                continue;
            case EntryVerdict::Empty:
                return;
            case EntryVerdict::Store:
                FieldText(kb_, field, ShownPosition) = entry;
                backFromBox_ = true;
                ShowPosition();
                return;
        }
    }
}

void frmView::Slider1_Scroll(int value) {
    Label1->setText(FromBytes(PositionCaption(value)));
    Label1->adjustSize();
}

void frmView::Slider1_Change(int value) {
    if (!knowledge::HoldsPosition(kb_, value))
        return;
    ShownPosition = static_cast<std::int16_t>(value);
    ShowPosition();
}

void frmView::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void frmView::Form_Unload() {
    // A failed save has said why; saved or kept, the advice stands.
    if (toolkit::SaveList(this, kb_, &seen_, toolkit::TrBytes(knowledge::NotSavedLead()),
                          toolkit::TrBytes(knowledge::kViewNotSavedConsequence)) !=
        toolkit::SaveResult::Failed)
        toolkit::ShowRestartAdvice(this);
}

void ShowRecordEditor(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen& seen) {
    auto* window = new frmView(owner, kb, seen);
    const toolkit::ModalScope open(owner);
    // Discarded by exec() once it returns (the window deletes on close).
    window->exec();
}

}  // namespace upkeep
