#include "upkeep/frmView.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "knowledge/ListFile.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/SaveReport.h"
#include "upkeep/Upkeep.h"

namespace upkeep {

using toolkit::Buttons;
using toolkit::FromBytes;
using toolkit::Icon;
using toolkit::TwipsRect;

namespace {

using toolkit::FormFont;

QLabel* MakeLabel(QWidget* parent, const char* name, QRect box, bool bold) {
    QLabel* label = toolkit::MakeLabel(parent, name, QString(), box);
    label->setFont(FormFont(bold));
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, QRect box) {
    QGroupBox* frame = toolkit::MakeFrame(parent, name, QString::fromLatin1(caption), box);
    frame->setFont(FormFont(true));
    return frame;
}

// The window has no default button.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect box) {
    return toolkit::MakeButton(parent, name, QString::fromLatin1(caption), box);
}

}  // namespace

frmView::frmView(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen)
    : QDialog(owner), kb_(kb), seen_(seen) {
    setObjectName(QStringLiteral("frmView"));
    toolkit::SetupFixedWindow(this, QString::fromLatin1(kViewCaption), 5640, 5490,
                              {.placement = toolkit::Placement::SystemDefault, .dialog = true});
    setFont(FormFont(false));

    Label1 = MakeLabel(this, "Label1", TwipsRect(90, 90, 1590, 195), true);

    Slider1 = toolkit::MakeSlider(Qt::Horizontal, this);
    Slider1->setAccessibleName(QStringLiteral("Position number"));
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(TwipsRect(2070, 90, 3435, 375));
    Slider1->setFocusPolicy(Qt::StrongFocus);
    // The thumb starts on the record Load shows. Set before the handlers are
    // connected, so that the redraw's own range settings raise no Change.
    Slider1->setRange(1, kb_.PositionCount > 1 ? kb_.PositionCount : 1);
    Slider1->setValue(1);

    Announcer = new toolkit::Announcer(this);

    Frame1 = MakeFrame(this, "Frame1", "Question:", TwipsRect(90, 540, 5415, 645));
    Label2 = MakeLabel(Frame1, "Label2", TwipsRect(180, 270, 5055, 195), false);
    Frame2 = MakeFrame(this, "Frame2", "Yes Answer", TwipsRect(90, 1260, 5415, 645));
    Label3 = MakeLabel(Frame2, "Label3", TwipsRect(180, 270, 5055, 195), false);
    Frame3 = MakeFrame(this, "Frame3", "No Answer", TwipsRect(90, 1980, 5415, 645));
    Label4 = MakeLabel(Frame3, "Label4", TwipsRect(180, 270, 5055, 195), false);

    Command1 =
        MakeButton(this, "Command1", "&Return to the program", TwipsRect(90, 2790, 2625, 375));
    Command2 =
        MakeButton(this, "Command2", "Go &to 'yes' position", TwipsRect(90, 3240, 2625, 375));
    Command3 = MakeButton(this, "Command3", "&Go to 'no' position", TwipsRect(90, 3690, 2625, 375));
    Command4 = MakeButton(this, "Command4", "&Edit question", TwipsRect(90, 4140, 2625, 375));
    Command5 = MakeButton(this, "Command5", "Edit '&yes' answer", TwipsRect(90, 4590, 2625, 375));
    Command6 = MakeButton(this, "Command6", "Edit '&no' answer", TwipsRect(90, 5040, 2625, 375));
    Command7 = MakeButton(this, "Command7", "&Up one position", TwipsRect(2880, 2790, 2625, 375));
    Command8 = MakeButton(this, "Command8", "&Down one position", TwipsRect(2880, 3240, 2625, 375));
    Command9 =
        MakeButton(this, "Command9", "Re-select &position", TwipsRect(2880, 3690, 2625, 375));
    Command10 = MakeButton(this, "Command10", "&Find feature not implemented yet",
                           TwipsRect(2880, 4140, 2625, 375));
    Command11 = MakeButton(this, "Command11", "&Search again", TwipsRect(2880, 4590, 2625, 375));
    Command12 = MakeButton(this, "Command12", "&Back in thread", TwipsRect(2880, 5040, 2625, 375));
    Command10->setEnabled(false);
    Command11->setEnabled(false);

    toolkit::SetTabOrder({Slider1, Command1, Command2, Command3, Command4, Command5, Command6,
                          Command7, Command8, Command9, Command10, Command11, Command12});
    Slider1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(Command2, &QPushButton::clicked, this, [this] { GoTo(kb_.YesAnswers[ShownPosition]); });
    connect(Command3, &QPushButton::clicked, this, [this] { GoTo(kb_.NoAnswers[ShownPosition]); });
    connect(Command4, &QPushButton::clicked, this, [this] { Edit(Field::Question); });
    connect(Command5, &QPushButton::clicked, this, [this] { Edit(Field::YesAnswer); });
    connect(Command6, &QPushButton::clicked, this, [this] { Edit(Field::NoAnswer); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { MoveTo(static_cast<std::int16_t>(ShownPosition + 1)); });
    connect(Command8, &QPushButton::clicked, this,
            [this] { MoveTo(static_cast<std::int16_t>(ShownPosition - 1)); });
    connect(Command9, &QPushButton::clicked, this, &frmView::Command9_Click);
    connect(Command12, &QPushButton::clicked, this, [this] { MoveTo(ParentPosition); });
    connect(Slider1, &QSlider::sliderMoved, this, &frmView::Slider1_Scroll);
    connect(Slider1, &QSlider::valueChanged, this, &frmView::Slider1_Change);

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
    // A move leaves the focus where it was (the slider, Up, a go-to button),
    // so nothing would tell a screen reader where it went.
    Announcer->Say(Label1->text() + QStringLiteral(". ") + Label2->text());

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
    Command11->setText(QStringLiteral("&Search again"));

    Command12->setEnabled(v.back);
    Command12->setText(FromBytes(v.backCaption));
}

// Up, Down, Back in thread and the go-to buttons on a reference that names a
// record. Setting the value may redraw at once through Change; the redraw
// here then draws the same state again.
void frmView::MoveTo(std::int16_t position) {
    if (!knowledge::HoldsPosition(kb_, position))
        return;
    ShownPosition = position;
    Slider1->setValue(ShownPosition);
    ShowPosition();
}

void frmView::GoTo(const std::string& reference) {
    const GoToTarget target = GoToTargetOf(kb_, reference);
    if (!target.found) {
        // The record on show stays; nothing is read beyond the records held.
        toolkit::MsgBox(this, FromBytes(NoSuchPositionText(kb_, reference)), Icon::Warning,
                        Buttons::Ok, QString::fromLatin1(kTryAgainTitle));
        return;
    }
    MoveTo(target.position);
}

void frmView::Command9_Click() {
    const QString entry =
        toolkit::InputBox(this, QString::fromLatin1(kReselectPrompt),
                          QString::fromLatin1(kReselectTitle), QString::number(ShownPosition));
    const TypedPosition typed = ReadTypedPosition(toolkit::ToBytes(entry), kb_.PositionCount);
    switch (typed.kind) {
        case TypedPositionKind::Nothing:
            return;
        case TypedPositionKind::NotANumber:
            toolkit::MsgBox(this, FromBytes(NotANumberText(kb_.PositionCount)), Icon::Warning,
                            Buttons::Ok, QString::fromLatin1(kTryAgainTitle));
            return;
        case TypedPositionKind::OutOfRange:
            toolkit::MsgBox(this, QString::fromLatin1(kOutOfRangeText), Icon::Warning, Buttons::Ok,
                            QString::fromLatin1(kTryAgainTitle));
            return;
        case TypedPositionKind::Go:
            MoveTo(typed.position);
            return;
    }
}

void frmView::Edit(Field field) {
    const EditRule rule = EditRuleFor(kb_, field, ShownPosition);
    for (;;) {
        const std::string entry = toolkit::ToBytes(toolkit::InputBox(
            this, FromBytes(rule.prompt), FromBytes(rule.title), FromBytes(rule.defaultText)));
        switch (JudgeEntry(entry, rule)) {
            case EntryVerdict::TooLong:
                toolkit::MsgBox(this, FromBytes(rule.tooLongText), Icon::Warning, Buttons::Ok,
                                QString::fromLatin1(kTryAgainTitle));
                continue;
            case EntryVerdict::Empty:
                return;
            case EntryVerdict::Store:
                FieldText(kb_, field, ShownPosition) = entry;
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
    // Nothing to restart for when nothing was written.
    if (SaveList(this, kb_, seen_, kViewNotSavedLead, kViewNotSavedConsequence) ==
        SaveResult::Saved)
        ShowRestartAdvice(this);
}

void frmView::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // No button is the cancel button: Esc does not close the window.
    if (event->key() == Qt::Key_Escape && plain) {
        event->accept();
        return;
    }
    // Enter presses the focused button (the buttons are not auto-default).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled()) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ShowRecordEditor(QWidget* owner, knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen) {
    auto* window = new frmView(owner, kb, seen);
    // Discarded by exec() once it returns (the window deletes on close).
    window->exec();
}

}  // namespace upkeep
