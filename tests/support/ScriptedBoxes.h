// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "toolkit/Boxes.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

struct ShownBox {
    bool input = false;
    QString text;  // the message, or the input box's prompt
    QString title;
    toolkit::Icon icon = toolkit::Icon::Information;
    toolkit::Buttons buttons = toolkit::Buttons::Ok;
    QString defaultText;
};

// Answers every box from a script and keeps what each box showed. A box the
// script did not expect fails the test.
class ScriptedBoxes : public toolkit::BoxService {
  public:
    ScriptedBoxes();
    ~ScriptedBoxes() override;

    ScriptedBoxes& Press(toolkit::Answer answer);
    ScriptedBoxes& Type(const QString& text);  // for an input box; "" is Cancel

    // Runs while a box is "open", before it answers: what a user could do then.
    std::function<void(const ShownBox&)> whileOpen;

    std::vector<ShownBox> shown;
    bool Exhausted() const { return script_.empty(); }

    toolkit::Answer Message(QWidget* parent, const QString& text, toolkit::Icon icon,
                            toolkit::Buttons buttons, const QString& title) override;
    QString Input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText) override;

  private:
    struct Step {
        bool input;
        toolkit::Answer answer;
        QString text;
    };
    std::deque<Step> script_;
};

}  // namespace testing_support
