// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Boxes.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "knowledge/Messages.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"

namespace toolkit {

namespace {

QtBoxService g_qtBoxes;
BoxService* g_boxes = &g_qtBoxes;

QMessageBox::Icon QtIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// At least as wide as the window manager needs to show the title whole. Both
// boxes size themselves as they show (a message box fixes its size to its
// layout's again at every layout change), so a minimum set on the box itself
// is lost there; a width its layout must keep is not. least is a width the
// box takes anyway: the title is measured, in a font loaded for that alone,
// only when the box might be narrower than its title.
void KeepTitleWhole(QDialog& box, int least) {
    QLayout* layout = box.layout();
    if (!layout || least >= TitleBarWidthAtMost(box.windowTitle()))
        return;
    const QMargins margins = layout->contentsMargins();
    const int width = TitleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    auto* room = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
}

int Across(const QLayout* layout) {
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    return margins.left() + margins.right();
}

// A message box is at least as wide as the widest line of its text beside
// its icon, within its margins, unless that is wider than the width Qt
// wraps its text at (half the screen, at most 500 pixels); then it is at
// least that wide.
int LeastWidth(const QMessageBox& box, const QString& shown) {
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int wrapsAt = std::min(screen ? screen->availableGeometry().width() / 2 : 0, 500);
    const int icon = static_cast<int>(box.iconPixmap().deviceIndependentSize().width());
    return std::min(widest + icon + Across(box.layout()), wrapsAt);
}

// Whether some paragraph of text (lines joined with LF), wrapped at width
// pixels in font as a label wraps its plain text, ends in one word alone.
bool LeavesALoneWordAt(const QString& text, const QFont& font, int width) {
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout lines(paragraph, font);
        lines.setTextOption(wrap);
        lines.beginLayout();
        int count = 0;
        QString last;
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(width);
            last = paragraph.mid(line.textStart(), line.textLength());
            ++count;
        }
        lines.endLayout();
        last = last.trimmed();
        if (count > 1 && !last.isEmpty() && !last.contains(QLatin1Char(' ')))
            return true;
    }
    return false;
}

// The width a label's text is wrapped at: its contents less its indent.
int TextWidth(const QLabel& label) {
    return label.contentsRect().width() - std::max(label.indent(), 0) - 2 * label.margin();
}

// A message box whose last word would stand alone on a line of its own is
// made a little narrower or wider, whichever is less, until every paragraph
// ends with two words at least. The text itself is never touched.
class MessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box to its text
        KeepLastWordsInCompany();
    }

  private:
    void KeepLastWordsInCompany() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* grid = layout();
        if (!label || !label->wordWrap() || !grid)
            return;
        grid->setGeometry(rect());  // the label as the box was just sized
        const int text = TextWidth(*label);
        if (!LeavesALoneWordAt(label->text(), label->font(), text))
            return;
        const int narrowest = grid->minimumSize().width();
        const int widest = screen() ? screen()->availableGeometry().width() : width() * 2;
        for (int step = 1; step <= text / 3; ++step) {
            for (int change : {-step, step}) {
                const int boxWidth = width() + change;
                if (boxWidth < narrowest || boxWidth > widest ||
                    LeavesALoneWordAt(label->text(), label->font(), text + change))
                    continue;
                setFixedSize(boxWidth, grid->hasHeightForWidth()
                                           ? grid->totalHeightForWidth(boxWidth)
                                           : grid->totalMinimumSize().height());
                return;
            }
        }
    }
};

// The width a line edit needs to show text whole: Qt keeps two pixels
// either side of the text inside the frame, and one more for the cursor.
int EditWidthFor(const QLineEdit& edit, const QString& text) {
    const QMargins margins = edit.textMargins();
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    return edit.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
           2 * frame + 5;
}

// An input box is as wide as its title, its prompt and its text need, and
// no wider than the window it stands over unless the title needs more: a
// prompt wider than that wraps, and a longer text scrolls as it is typed.
// (Qt would make it as wide as a long line of text, past its owner's sides.)
void SizeToContent(QInputDialog& dialog, QWidget* owner, QLineEdit& edit) {
    QLayout* layout = dialog.layout();
    auto* prompt = dialog.findChild<QLabel*>();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!layout || !prompt || !buttons)
        return;
    const int sides = Across(layout);
    const int promptNeed = prompt->sizeHint().width();  // unwrapped: its longest line
    const int textNeed = EditWidthFor(edit, edit.text());
    int width = std::max({promptNeed, textNeed, buttons->sizeHint().width()}) + sides;
    if (owner)
        width = std::min(width, owner->window()->width());
    if (width < TitleBarWidthAtMost(dialog.windowTitle()))
        width = std::max(width, TitleBarWidth(dialog.windowTitle()));
    prompt->setWordWrap(promptNeed + sides > width);
    edit.setMinimumWidth(std::min(textNeed, width - sides));
    // Qt's own constraint would set the box's size from its layout again.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog.setFixedWidth(width);
    dialog.setFixedHeight(layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                      : layout->totalSizeHint().height());
}

}  // namespace

bool LeavesALoneWord(const QLabel& label) {
    return label.wordWrap() && LeavesALoneWordAt(label.text(), label.font(), TextWidth(label));
}

QString TryAgainTitle() {
    return Tr("toolkit", kTryAgainTitle);
}

QString UnstorableText() {
    return Tr(knowledge::kUnstorableText);
}

BoxService& Boxes() {
    return *g_boxes;
}

void SetBoxService(BoxService* service) {
    g_boxes = service ? service : &g_qtBoxes;
}

Answer QtBoxService::Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                             const QString& title) {
    MessageBox box(parent);
    box.setFont(SystemFont());
    box.setWindowTitle(title);
    box.setWindowIcon(AppIcon());
    box.setIcon(QtIcon(icon));
    box.setTextFormat(Qt::PlainText);
    const QString shown = ForDisplay(text);
    box.setText(shown);
    // "&Yes" and "&No" let the plain letters Y and N answer the box (their
    // translations' letters, J and N in German).
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            ok = box.addButton(Tr("Boxes", "OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            break;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
        case Buttons::YesNoDefaultNo:
            yes = box.addButton(Tr("Boxes", "&Yes"), QMessageBox::YesRole);
            no = box.addButton(Tr("Boxes", "&No"), QMessageBox::NoRole);
            box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? no : yes);
            if (buttons == Buttons::YesNoCancel) {
                cancel = box.addButton(Tr("Boxes", "Cancel"), QMessageBox::RejectRole);
                box.setEscapeButton(cancel);
            } else {
                box.setEscapeButton(no);
            }
            break;
    }
    KeepTitleWhole(box, LeastWidth(box, shown));
    RefuseMinimise(&box);
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (pressed && pressed == yes)
        return Answer::Yes;
    if (pressed && pressed == no)
        return Answer::No;
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (buttons != Buttons::YesNoCancel)
        return Answer::No;
    return Answer::Cancel;
}

QString QtBoxService::Input(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText) {
    InstallAccessibleRoles();
    QInputDialog dialog(parent);
    dialog.setFont(SystemFont());
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(AppIcon());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(ForDisplay(prompt));
    dialog.setTextValue(defaultText);
    // Qt builds the box's controls when it is first asked for its size.
    (void)dialog.sizeHint();
    // Plain OK and Cancel, as on the message boxes.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        RefuseUnstorable(edit);
        SizeToContent(dialog, parent, *edit);
    }
    RefuseMinimise(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

}  // namespace toolkit
