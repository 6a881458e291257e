// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

// One rule for every window: a press never runs a box inside the event that
// raised it, and a window under an open box acts on nothing.
//
// Screen readers, switch access and voice control press controls through the
// accessibility bus, which waits for the press to return; a box opened inside
// the press would hold the call for as long as the box is up. And they press
// past the modality that stops a mouse, so a window must itself refuse to act
// while a box it opened is up or about to open: a second START, an Exit
// under the teaching dialog's Step 2 box, a Cancel under a reset's question.
namespace toolkit {

// Whether the window of control may act now. It may not while a box, input
// box or modal window it opened is up, while a press of its own waits to run,
// or while a modal window other than itself is open.
bool MayAct(const QWidget* control);

// Runs action from the event loop, once the event being handled has been.
// Until it has started, owner's window acts on nothing. Dropped when owner
// has gone meanwhile.
void Later(QWidget* owner, std::function<void()> action);

// Whether a press is waiting to run: what a test waits on before it judges.
bool ActionsPending();

// For as long as it lasts, owner's window acts on nothing: a box or a modal
// window is open over it. Every box of the box service takes one.
class ModalScope {
  public:
    explicit ModalScope(const QWidget* owner);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

  private:
    const QWidget* window_;
};

// A button's Click and a menu item's, run from the event loop and only while
// the window may act; a press that comes while it may not is dropped.
void OnClick(QAbstractButton* button, std::function<void()> handler);
void OnTriggered(QAction* action, QWidget* window, std::function<void()> handler);

// Installed by every window: it refuses to close while it may not act.
void GuardWindow(QWidget* window);

}  // namespace toolkit
