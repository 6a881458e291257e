#include "toolkit/Boxes.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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
    box.setWindowTitle(title);
    box.setWindowIcon(AppIcon());
    box.setIcon(QtIcon(icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(ForDisplay(text));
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
            yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            if (buttons == Buttons::YesNoCancel) {
                cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
                box.setEscapeButton(cancel);
            } else {
                box.setEscapeButton(no);
            }
            break;
    }
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (pressed && pressed == yes)
        return Answer::Yes;
    if (pressed && pressed == no)
        return Answer::No;
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (buttons == Buttons::YesNo)
        return Answer::No;
    return Answer::Cancel;
}

QString QtBoxService::Input(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(AppIcon());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(ForDisplay(prompt));
    dialog.setTextValue(defaultText);
    if (auto* edit = dialog.findChild<QLineEdit*>())
        RefuseUnstorable(edit);
    // Qt sizes the box to its prompt alone; wide enough for the title too, so
    // that a window manager need not cut it.
    dialog.setMinimumWidth(qMax(360, dialog.fontMetrics().horizontalAdvance(title) + 160));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

}  // namespace toolkit
