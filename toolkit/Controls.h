// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAnyStringView>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QRect>
#include <QSlider>
#include <functional>
#include <initializer_list>

class QDialog;
class QFrame;
class QGroupBox;
class QListView;
class QPushButton;
class QStringListModel;

namespace toolkit {

// Fonts the windows name may be missing: then a sans-serif of Arial's
// widths, or at last the platform's sans-serif, at the same size and weight.
QFont Font(const QString& family, double points, bool bold);
// The forms' own font, MS Sans Serif 8.25.
QFont FormFont(bool bold = false);
// The font of what the forms do not lay out themselves (message boxes, input
// boxes, menus): the forms' family at the desktop's own size, so that every
// window reads alike.
QFont SystemFont();

// A text box whose maximum length binds typing only (the program may put in
// a longer text, and the user may still delete from it), which refuses
// characters the list file cannot hold, and whose lostFocus means the focus
// went to another control of the same window; a window losing activation,
// such as a message box opening, is no LostFocus. Change is textChanged,
// which Qt raises for the program's own changes too.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
    void setTypingLimit(int characters);  // 0: no limit
    int typingLimit() const { return typingLimit_; }
    // The program's own text, which the typing limit does not cut; line
    // breaks become blanks as in typed text. (Qt runs the validator on
    // setText too, so it must know who is setting.)
    void SetProgramText(const QString& text);

  signals:
    void lostFocus();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // QLineEdit's own setText counts as typing: the program sets its texts
    // with SetProgramText, so that the limit cannot cut them unnoticed.
    using QLineEdit::setText;

    int typingLimit_ = 0;
    bool programSetting_ = false;
};

// The controls the windows are built of, each named and placed in its box.
// A label's caption is plain text, top left, as a form's label reads; a
// label taller than one line (195 twips) wraps its caption at word ends.
QLabel* MakeLabel(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& box);
TextBox* MakeTextBox(QWidget* parent, QAnyStringView name, int typingLimit, const QRect& box);

// A one-line label that shows its caption whole in the room it has: in its
// own font where it fits, in a smaller one where it does not (down to
// kSmallestPoints), and past that elided in the middle, keeping its end,
// with the whole caption in its tooltip. Its text, and so what a screen
// reader reads, is always the whole caption.
class FittingLabel : public QLabel {
  public:
    static constexpr double kSmallestPoints = 7;
    using QLabel::QLabel;

    // How the caption is drawn now.
    struct Fit {
        QFont font;
        QString shown;
        bool elided = false;
    };
    Fit CurrentFit() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
FittingLabel* MakeFittingLabel(QWidget* parent, QAnyStringView name, const QRect& box);

enum class ButtonRole {
    // Never the default: Enter presses it only while it has the focus (a
    // dialog would otherwise give Enter to its first button).
    Plain,
    // The window's default button, drawn so: in a dialog Enter presses it
    // wherever the focus is, unless another button has the focus; outside a
    // dialog, while it has the focus.
    Default,
};
QPushButton* MakeButton(QWidget* parent, QAnyStringView name, const QString& caption,
                        const QRect& box, ButtonRole role = ButtonRole::Plain);
// A frame whose caption is set into its top border, so that the controls it
// holds are placed from its top edge, below the caption, inside the border.
QGroupBox* MakeFrame(QWidget* parent, QAnyStringView name, const QString& caption,
                     const QRect& box);
// A frame without caption or border, which only holds controls (option
// buttons in one container exclude each other and no others).
QFrame* MakeContainer(QWidget* parent, QAnyStringView name, const QRect& box);
// An option button in a row of 195 twips (13 pixels), as every one of the
// program's is: its round indicator is drawn small enough to show whole.
QRadioButton* MakeOptionButton(QWidget* parent, QAnyStringView name, const QString& caption,
                               const QRect& box);
// A list box that shows the texts of items, one line each, for reading only,
// and names its current item to a screen reader as it takes the focus (Qt
// announces only the list itself, so the item the player stands on would go
// unheard until a move).
QListView* MakeListBox(QWidget* parent, QAnyStringView name, const QRect& box,
                       QStringListModel* items);
// A horizontal slider that Tab and a click give the focus. Change comes once
// the value has changed (valueChanged with tracking off); Scroll comes while
// the thumb is dragged (sliderMoved).
QSlider* MakeSlider(QWidget* parent, QAnyStringView name, const QRect& box);
// The Tab order, first to last.
void SetTabOrder(std::initializer_list<QWidget*> order);

// A dialog's keys, for buttons made by MakeButton: Enter (the keypad's too)
// presses the focused button, or else the default button if there is one;
// Esc runs escape (pressing the cancel button, or closing a window that has
// none), or does nothing when escape is empty.
void UseDialogKeys(QDialog* dialog, std::function<void()> escape = {});

// Gives any line edit (an input box's too) the character rule and typing
// limit of TextBox; only TextBox::SetProgramText may exceed the limit.
void RefuseUnstorable(QLineEdit* edit, int typingLimit = 0);

// A box opened from a LostFocus that a mouse press on a button caused takes
// that press's release: the button would stay down and its Click be lost.
// Call after such a box: the button comes up and its Click follows, as the
// user meant it to.
void FinishInterruptedPress(QAbstractButton* button);

// Option buttons: Click is raised when a button becomes selected, by the
// user or by the program, and not when an already selected one is clicked.
void OnOptionClick(QRadioButton* button, std::function<void()> handler);
// True selects (and so raises Click); false clears without raising anything.
void SetOptionValue(QRadioButton* button, bool value);

// Tells a screen reader a short message without moving the focus: a
// notification, shown for the moment it is said and never drawn.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void Say(const QString& text);
};

// Key preview: the window sees each typed character before the focused
// control. The handler returns true when it used the key.
class KeyPreview : public QObject {
  public:
    KeyPreview(QWidget* window, std::function<bool(QChar)> handler);
    ~KeyPreview() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<bool(QChar)> handler_;
};

}  // namespace toolkit
