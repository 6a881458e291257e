// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "toolkit/Modality.h"

class QLabel;
class QWidget;

namespace toolkit {

enum class Icon { Information, Warning, Error, Question };
// YesNoDefaultNo: for a question whose Yes cannot be undone, Enter answers No.
enum class Buttons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Ok, Yes, No, Cancel };

// The title of every box that answers a bad entry.
inline constexpr const char* kTryAgainTitle = QT_TRANSLATE_NOOP("toolkit", "Try again");
// kTryAgainTitle in the player's language.
QString TryAgainTitle();

// Every message box and input box of the program goes through one service,
// so that tests can answer them from a script and check what was shown.
class BoxService {
  public:
    virtual ~BoxService() = default;
    // Lines of text are joined with CR LF. Closing a box that has Cancel
    // answers Cancel.
    virtual Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                           const QString& title) = 0;
    // The text typed, or the empty text on Cancel or closing.
    virtual QString Input(QWidget* parent, const QString& prompt, const QString& title,
                          const QString& defaultText) = 0;
};

// The Qt dialogs.
class QtBoxService : public BoxService {
  public:
    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                   const QString& title) override;
    QString Input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText) override;
};

// Whether some paragraph of a word-wrapping label's text, wrapped as the
// label wraps it, leaves its last word alone on its last line. The message
// boxes are sized so that none does.
bool LeavesALoneWord(const QLabel& label);

BoxService& Boxes();
// nullptr restores the Qt dialogs.
void SetBoxService(BoxService* service);

// While a box is up, its parent's window and those under it act on nothing.
inline Answer MsgBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                     const QString& title) {
    const ModalScope open(parent);
    return Boxes().Message(parent, text, icon, buttons, title);
}

inline QString InputBox(QWidget* parent, const QString& prompt, const QString& title,
                        const QString& defaultText) {
    const ModalScope open(parent);
    return Boxes().Input(parent, prompt, title, defaultText);
}

}  // namespace toolkit
