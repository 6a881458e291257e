// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Boxes.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

#include "knowledge/KnowledgeBase.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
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

// The longest entry any input box takes: a question.
constexpr int kLongestEntry = knowledge::kLongestQuestion;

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

}  // namespace

BoxService& Boxes() {
    return *g_boxes;
}

void SetBoxService(BoxService* service) {
    g_boxes = service ? service : &g_qtBoxes;
}

Answer QtBoxService::Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                             const QString& title) {
    QMessageBox box(parent);
    box.setFont(SystemFont());
    box.setWindowTitle(title);
    box.setWindowIcon(AppIcon());
    box.setIcon(QtIcon(icon));
    box.setTextFormat(Qt::PlainText);
    const QString shown = ForDisplay(text);
    box.setText(shown);
    // "&Yes" and "&No" let the plain letters Y and N answer the box.
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            break;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
        case Buttons::YesNoDefaultNo:
            yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? no : yes);
            if (buttons == Buttons::YesNoCancel) {
                cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
                box.setEscapeButton(cancel);
            } else {
                box.setEscapeButton(no);
            }
            break;
    }
    KeepTitleWhole(box, LeastWidth(box, shown));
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
    QInputDialog dialog(parent);
    dialog.setFont(SystemFont());
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(AppIcon());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(ForDisplay(prompt));
    dialog.setTextValue(defaultText);
    // Qt builds the box's controls when it is first asked for its size.
    (void)dialog.sizeHint();
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        RefuseUnstorable(edit);
        // Room to see the longest entry whole as it is typed.
        const QMargins text = edit->textMargins();
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        // Qt keeps two pixels either side of the text inside the frame.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kLongestEntry + text.left() +
                              text.right() + 2 * frame + 4);
    }
    // Plain OK and Cancel, as on the message boxes.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
    const auto* edit = dialog.findChild<QLineEdit*>();
    KeepTitleWhole(dialog, (edit ? edit->minimumWidth() : 0) + Across(dialog.layout()));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

}  // namespace toolkit
