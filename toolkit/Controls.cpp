// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Controls.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QVariant>
#include <algorithm>

#include "knowledge/Messages.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

namespace toolkit {

QFont Font(const QString& family, double points, bool bold) {
    QFont font(family);
    // The windows were laid out for narrow fonts of Arial's widths; the
    // common Linux default sans-serif is wider and would clip captions.
    font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FormFont(bool bold) {
    return Font(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

QFont SystemFont() {
    QFont font = QApplication::font();
    font.setFamilies(FormFont().families());
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace {

// A control's name and box, as every maker gives them.
template <typename Control>
Control* Placed(Control* control, QAnyStringView name, const QRect& box) {
    control->setObjectName(name.toString());
    control->setGeometry(box);
    return control;
}

// One style of a kind for every control that needs it, made on first use and
// owned by the application.
template <typename Style, typename... Args>
Style* SharedStyle(Args... args) {
    static Style* style = [&] {
        auto* made = new Style(args...);
        made->setParent(qApp);
        return made;
    }();
    return style;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& box) {
    auto* label = Placed(new QLabel(caption, parent), name, box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(box.height() > Px(kLineTwips));
    return label;
}

FittingLabel::Fit FittingLabel::CurrentFit() const {
    const int room = contentsRect().width();
    Fit fit{font(), text()};
    for (; fit.font.pointSizeF() > kSmallestPoints;
         fit.font.setPointSizeF(std::max(kSmallestPoints, fit.font.pointSizeF() - 0.25))) {
        if (QFontMetrics(fit.font).horizontalAdvance(fit.shown) <= room)
            return fit;
    }
    const QFontMetrics metrics(fit.font);
    if (metrics.horizontalAdvance(fit.shown) > room) {
        fit.shown = metrics.elidedText(fit.shown, Qt::ElideMiddle, room);
        fit.elided = true;
    }
    return fit;
}

void FittingLabel::paintEvent(QPaintEvent* event) {
    const Fit fit = CurrentFit();
    if (fit.font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fit.font);
    style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(), fit.shown,
                          foregroundRole());
}

bool FittingLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // Only a caption that does not show whole has a tooltip: itself.
        if (CurrentFit().elided)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

FittingLabel* MakeFittingLabel(QWidget* parent, QAnyStringView name, const QRect& box) {
    auto* label = Placed(new FittingLabel(parent), name, box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

namespace {

// The program's own style for frames, built on the style the program runs
// with: an etched border that runs through the middle of the caption, which
// stands a little in from the left corner on a gap in the border. (Styles
// that draw the caption above the border leave the frame's own top edge,
// where the controls inside are placed from, outside the border.)
class FrameStyle : public QProxyStyle {
  public:
    FrameStyle() : QProxyStyle(QApplication::style()->name()) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox)
            return rect;
        const QRect caption =
            QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        if (caption.isEmpty())
            return rect;
        if (part == SC_GroupBoxFrame)
            rect = option->rect.adjusted(0, caption.center().y(), 0, 0);
        else if (part == SC_GroupBoxLabel)
            rect.translate(kCaptionIndent, 0);
        return rect;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !frame || frame->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionGroupBox border(*frame);
        border.subControls = frame->subControls & SC_GroupBoxFrame;
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        painter->setClipRegion(QRegion(frame->rect) -
                               caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0));
        QProxyStyle::drawComplexControl(control, &border, painter, widget);
        painter->restore();
        QStyleOptionGroupBox rest(*frame);
        rest.subControls = frame->subControls & ~SC_GroupBoxFrame;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }

  private:
    static constexpr int kCaptionIndent = 6;
    static constexpr int kCaptionGap = 2;
};

}  // namespace

QGroupBox* MakeFrame(QWidget* parent, QAnyStringView name, const QString& caption,
                     const QRect& box) {
    FrameStyle* style = SharedStyle<FrameStyle>();
    auto* frame = Placed(new QGroupBox(caption, parent), name, box);
    frame->setStyle(style);
    return frame;
}

QFrame* MakeContainer(QWidget* parent, QAnyStringView name, const QRect& box) {
    // A QFrame draws no border until it is given a shape.
    return Placed(new QFrame(parent), name, box);
}

TextBox* MakeTextBox(QWidget* parent, QAnyStringView name, int typingLimit, const QRect& box) {
    auto* edit = Placed(new TextBox(parent), name, box);
    edit->setTypingLimit(typingLimit);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, QAnyStringView name, const QString& caption,
                        const QRect& box, ButtonRole role) {
    auto* button = Placed(new QPushButton(caption, parent), name, box);
    // An auto-default button would become a dialog's default as it takes
    // the focus.
    button->setAutoDefault(false);
    button->setDefault(role == ButtonRole::Default);
    return button;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace {

class DialogKeys : public QObject {
  public:
    DialogKeys(QDialog* dialog, std::function<void()> escape)
        : QObject(dialog), dialog_(dialog), escape_(std::move(escape)) {
        dialog->installEventFilter(this);
    }

  protected:
    // Sees a key as the dialog itself gets it: once the focused control
    // has left it unused.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            if (escape_)
                escape_();
            key->accept();
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = qobject_cast<QPushButton*>(dialog_->focusWidget());
        if (!button || !button->isEnabled())
            return false;  // the dialog's own: its default button, if any
        button->click();
        key->accept();
        return true;
    }

  private:
    QDialog* dialog_;
    std::function<void()> escape_;
};

}  // namespace

void UseDialogKeys(QDialog* dialog, std::function<void()> escape) {
    new DialogKeys(dialog, std::move(escape));
}

namespace {

// The box refuses it, and the player is told once, without a box: at the
// box, for the eye, and as a notification, for a screen reader.
void TellRefused(QLineEdit* edit) {
    const QString text = Tr(knowledge::kRefusedCharacterText);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
    QWidget* window = edit->window();
    auto* announcer = window->findChild<Announcer*>(QStringLiteral("refusalAnnouncer"));
    if (!announcer) {
        announcer = new Announcer(window);
        announcer->setObjectName(QStringLiteral("refusalAnnouncer"));
    }
    announcer->Say(text);
}

class TypingValidator : public QValidator {
  public:
    TypingValidator(QLineEdit* edit, int limit, const bool* programSetting)
        : QValidator(edit),
          edit_(edit),
          accepted_(edit->text()),
          acceptedControls_(ControlCount(edit->text())),
          limit_(limit),
          programSetting_(programSetting) {
        // The line edit already holds the new text while it is validated, so
        // what it held before the change is kept here.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            accepted_ = text;
            acceptedControls_ = ControlCount(text);
        });
    }

    State validate(QString& input, int& position) const override {
        // Qt puts the text as changed here back into the box.
        FoldLineBreaks(input, position);
        const bool program = programSetting_ && *programSetting_;
        // A control character is refused as it comes in; one that a stored
        // text already holds may stay, or no edit of that text could be made.
        if (!Representable(input) || (!program && ControlCount(input) > acceptedControls_)) {
            // Refused as Invalid, a text set from outside (by the accessibility
            // tree) would stay in the box all the same: the box is given back
            // what it held, however the character came.
            const qsizetype grown = input.size() - accepted_.size();
            input = accepted_;
            position = static_cast<int>(
                std::clamp<qsizetype>(position - std::max<qsizetype>(grown, 0), 0, input.size()));
            Refused();
            return Acceptable;
        }
        // Qt validates the program's own setText too; the limit is not for it.
        if (program)
            return Acceptable;
        // Growing past the limit is refused; shrinking a longer text is not.
        if (limit_ > 0 && input.size() > limit_ && input.size() > accepted_.size())
            return Invalid;
        return Acceptable;
    }

  private:
    // Told once the change is over: one paste or one text set, however often
    // Qt validates it, is one refusal.
    void Refused() const {
        if (tellPending_)
            return;
        tellPending_ = true;
        auto* self = const_cast<TypingValidator*>(this);
        QTimer::singleShot(0, self, [self] {
            self->tellPending_ = false;
            TellRefused(self->edit_);
        });
    }

    QLineEdit* edit_;
    QString accepted_;
    qsizetype acceptedControls_;
    int limit_;
    const bool* programSetting_;
    mutable bool tellPending_ = false;
};

void InstallValidator(QLineEdit* edit, int typingLimit, const bool* programSetting) {
    delete const_cast<QValidator*>(edit->validator());
    edit->setValidator(new TypingValidator(edit, typingLimit, programSetting));
}

}  // namespace

void RefuseUnstorable(QLineEdit* edit, int typingLimit) {
    InstallValidator(edit, typingLimit, nullptr);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    InstallAccessibleRoles();
    InstallValidator(this, 0, &programSetting_);
}

void TextBox::setTypingLimit(int characters) {
    typingLimit_ = characters;
    InstallValidator(this, characters, &programSetting_);
}

void TextBox::SetProgramText(const QString& text) {
    programSetting_ = true;
    QLineEdit::setText(text);
    programSetting_ = false;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        emit lostFocus();
}

namespace {

void CompletePress(QAbstractButton* target) {
    target->setDown(false);
    if (target->isEnabled())
        target->click();
}

// Waits for the mouse to come up: a release that the button itself takes
// makes its own Click; one that goes elsewhere (to the box, or beside the
// button after the box has closed) is the press carried out.
class ReleaseWatch : public QObject {
  public:
    explicit ReleaseWatch(QAbstractButton* button) : QObject(button), target_(button) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own release comes first; the control's is the one.
        if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        if (!target_ || !target_->isDown())
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == target_ && target_->rect().contains(at) && MayAct(target_))
            return false;
        QTimer::singleShot(0, target_, [target = target_] {
            if (target)
                CompletePress(target);
        });
        return false;
    }

  private:
    QPointer<QAbstractButton> target_;
};

}  // namespace

void FinishInterruptedPress(QAbstractButton* button) {
    if (!button)
        return;
    // The press that moved the focus may still be being delivered, or its
    // release still to come.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        new ReleaseWatch(button);
        return;
    }
    QPointer<QAbstractButton> target(button);
    QTimer::singleShot(0, button, [target] {
        if (target && target->isDown())
            CompletePress(target);
    });
}

namespace {

// What each option button last showed with its window's consent. A press
// that comes while the window may not act (an accessibility action, past the
// modality that stops a mouse) is undone to it, once Qt has finished moving
// the selection between the buttons of the group.
constexpr char kAccepted[] = "ponderixAccepted";

void RestoreAccepted(QWidget* container) {
    for (auto* option : container->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        const QVariant accepted = option->property(kAccepted);
        if (!accepted.isValid() || option->isChecked() == accepted.toBool())
            continue;
        const QSignalBlocker quiet(option);
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(accepted.toBool());
        option->setAutoExclusive(exclusive);
    }
}

}  // namespace

void OnOptionClick(QRadioButton* button, std::function<void()> handler) {
    button->setProperty(kAccepted, button->isChecked());
    QObject::connect(button, &QRadioButton::toggled, button,
                     [button, handler = std::move(handler)](bool on) {
                         if (!MayAct(button)) {
                             QPointer<QWidget> container(button->parentWidget());
                             QTimer::singleShot(0, button, [container] {
                                 if (container)
                                     RestoreAccepted(container);
                             });
                             return;
                         }
                         button->setProperty(kAccepted, on);
                         if (on)
                             handler();
                     });
}

void SetOptionValue(QRadioButton* button, bool value) {
    if (value) {
        button->setChecked(true);
        return;
    }
    // A selected button of an exclusive group cannot be cleared directly.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

namespace {

// The indicator size that fits an option button's row of 195 twips (13
// pixels) whole.
constexpr int kRowIndicatorPixels = 11;

// Option buttons whose round indicator is the given size in pixels, drawn by
// the program's own style. A style sheet would do the same at many times the
// cost of every paint.
class IndicatorStyle : public QProxyStyle {
  public:
    // Built on the style the program runs with, which -style may have chosen.
    explicit IndicatorStyle(int pixels)
        : QProxyStyle(QApplication::style()->name()), pixels_(pixels) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return pixels_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    int pixels_;
};

}  // namespace

QRadioButton* MakeOptionButton(QWidget* parent, QAnyStringView name, const QString& caption,
                               const QRect& box) {
    // One style, shared by every option button and kept for the run.
    IndicatorStyle* style = SharedStyle<IndicatorStyle>(kRowIndicatorPixels);
    auto* button = Placed(new QRadioButton(caption, parent), name, box);
    button->setStyle(style);
    return button;
}

QSlider* MakeSlider(QWidget* parent, QAnyStringView name, const QRect& box) {
    auto* slider = Placed(new QSlider(Qt::Horizontal, parent), name, box);
    slider->setTracking(false);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

namespace {

class CurrentItemAnnouncer : public QObject {
  public:
    explicit CurrentItemAnnouncer(QAbstractItemView* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The list's own focus event comes after this one: speak the item
        // once it has gone out.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Announce(); });
        return false;
    }

  private:
    void Announce() {
        const QModelIndex current = list_->currentIndex();
        if (!list_->hasFocus() || !current.isValid())
            return;
        QAccessibleEvent focus(list_, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* list_;
};

}  // namespace

QListView* MakeListBox(QWidget* parent, QAnyStringView name, const QRect& box,
                       QStringListModel* items) {
    auto* list = Placed(new QListView(parent), name, box);
    list->setModel(items);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);  // one line each: no item needs measuring
    new CurrentItemAnnouncer(list);
    return list;
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    InstallAccessibleRoles();
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// A screen reader speaks a notification as it appears.
void Announcer::Say(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}

KeyPreview::KeyPreview(QWidget* window, std::function<bool(QChar)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_ || !MayAct(window_))
        return false;
    // Qt offers an unused key to each parent in turn; preview only its first
    // delivery, to the focused control (or the window when none has focus).
    QWidget* first = QApplication::focusWidget();
    if (widget != (first && first->window() == window_ ? first : window_))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint())
        return false;
    return handler_(text[0]);
}

}  // namespace toolkit
