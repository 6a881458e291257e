// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace testing_support {

// Takes over as the toolkit's box service from construction to destruction and answers without a
// window. Press and Type queue steps in order; Message and Input each record their box, run
// whileOpen, then consume the front step if its kind matches.
ScriptedBoxes::ScriptedBoxes() {
    toolkit::SetBoxService(this);
}

ScriptedBoxes::~ScriptedBoxes() {
    toolkit::SetBoxService(nullptr);
}

ScriptedBoxes& ScriptedBoxes::Press(toolkit::Answer answer) {
    script_.push_back({false, answer, {}});
    return *this;
}

ScriptedBoxes& ScriptedBoxes::Type(const QString& text) {
    // Input reads only the text; the answer here just fills the field.
    script_.push_back({true, toolkit::Answer::Ok, text});
    return *this;
}

toolkit::Answer ScriptedBoxes::Message(QWidget*, const QString& text, toolkit::Icon icon,
                                       toolkit::Buttons buttons, const QString& title) {
    shown.push_back({false, text, title, icon, buttons, {}});
    if (whileOpen)
        whileOpen(shown.back());
    // Checked after whileOpen, so that callback can still queue the answer to this very box.
    if (script_.empty() || script_.front().input) {
        ADD_FAILURE() << "unexpected message box \"" << title.toStdString()
                      << "\": " << text.toStdString();
        // The mismatched step stays queued: with Type in front, every further message box fails
        // too until an input box takes it.
        return buttons == toolkit::Buttons::YesNoCancel ? toolkit::Answer::Cancel
                                                        : toolkit::Answer::Ok;
    }
    const toolkit::Answer answer = script_.front().answer;
    script_.pop_front();
    return answer;
}

QString ScriptedBoxes::Input(QWidget*, const QString& prompt, const QString& title,
                             const QString& defaultText) {
    shown.push_back(
        {true, prompt, title, toolkit::Icon::Question, toolkit::Buttons::Ok, defaultText});
    if (whileOpen)
        whileOpen(shown.back());
    if (script_.empty() || !script_.front().input) {
        ADD_FAILURE() << "unexpected input box \"" << title.toStdString() << "\"";
        return QString();
    }
    // Copied out first, since pop_front destroys the step.
    const QString text = script_.front().text;
    script_.pop_front();
    return text;
}

}  // namespace testing_support
