#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QRect>
#include <QSlider>
#include <functional>
#include <initializer_list>

class QGroupBox;
class QAbstractItemView;
class QLabel;
class QPushButton;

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
    // The program's own text, which the typing limit does not cut. (Qt runs
    // the validator on setText too, so it must know who is setting.)
    void setText(const QString& text);

  signals:
    void lostFocus();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int typingLimit_ = 0;
    bool programSetting_ = false;
};

// The controls the windows are built of, each named and placed in its box.
// A label's caption is plain text, top left, as a form's label reads.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box);
TextBox* MakeTextBox(QWidget* parent, const char* name, int typingLimit, const QRect& box);
// A button that is never a dialog's default: Enter presses it only when it
// has the focus (a dialog would otherwise give Enter to its first button).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& box);
// A frame whose caption is set into its top border, so that the controls it
// holds are placed from its top edge, below the caption, inside the border.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& box);
// The Tab order, first to last.
void SetTabOrder(std::initializer_list<QWidget*> order);

// Gives any line edit (an input box's too) the character rule and typing
// limit of TextBox; only TextBox::setText may exceed the limit.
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

// Option buttons whose round indicator is the given size in pixels, drawn by
// the program's own style. A style sheet would do the same at many times the
// cost of every paint.
void SetIndicatorSize(QRadioButton* button, int pixels);
// The size that fits an option button's row of 195 twips (13 pixels) whole.
inline constexpr int kRowIndicatorPixels = 11;

// Change comes once the value has changed (valueChanged with tracking off);
// Scroll comes while the thumb is dragged (sliderMoved).
QSlider* MakeSlider(Qt::Orientation orientation, QWidget* parent);

// A list names its current item to a screen reader as the list takes the
// focus. Qt announces only the list itself, so the item the player stands on
// would go unheard until a move. For lists of one column.
void AnnounceCurrentItemOnFocus(QAbstractItemView* list);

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
