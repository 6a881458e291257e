// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Modality.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

namespace toolkit {

namespace {

// Per window: the boxes and modal windows open over it, and its presses
// waiting to run. Few windows are ever in these at once.
std::unordered_map<const QWidget*, int> g_blocked;
std::unordered_map<const QWidget*, int> g_waiting;
int g_pending = 0;

// Adds step to the window's count and drops the entry once it reaches zero, because Holds looks
// only at which windows are present, not at their counts. Two boxes over one window count 1, 2,
// then 1 as the first closes; only the second close erases the entry. A null window is not
// counted.
void Count(std::unordered_map<const QWidget*, int>& counts, const QWidget* window, int step) {
    if (!window)
        return;
    auto it = counts.try_emplace(window, 0).first;
    it->second += step;
    if (it->second <= 0)
        counts.erase(it);
}

bool Holds(const std::unordered_map<const QWidget*, int>& counts, const QWidget* window) {
    // A window is held too while one it owns is: its box sits over both.
    for (const auto& [held, count] : counts)
        for (const QWidget* w = held; w; w = w->parentWidget())
            if (w == window)
                return true;
    return false;
}

class CloseGuard : public QObject {
  public:
    explicit CloseGuard(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || MayAct(qobject_cast<QWidget*>(watched)))
            return false;
        // Returning true keeps the event from the window, so its own closeEvent never runs;
        // ignoring it is what makes QWidget::close() report a refusal.
        event->ignore();
        return true;
    }
};

}  // namespace

bool MayAct(const QWidget* control) {
    const QWidget* window = control ? control->window() : nullptr;
    if (!window)
        return true;
    if (Holds(g_blocked, window) || Holds(g_waiting, window))
        return false;
    // Catches modal windows opened without a ModalScope; the active modal window itself may still
    // act.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

void Later(QWidget* owner, std::function<void()> action) {
    const QWidget* window = owner ? owner->window() : nullptr;
    // Counted before the action is queued, so that a second press arriving first is already
    // refused by MayAct.
    Count(g_waiting, window, 1);
    ++g_pending;
    QPointer<QWidget> alive(owner);
    QMetaObject::invokeMethod(
        qApp,
        [window, alive, action = std::move(action)] {
            // Both counts drop before the action runs, so it finds its own window free to act, and
            // they drop even when owner has gone, or ActionsPending would stay true.
            Count(g_waiting, window, -1);
            --g_pending;
            if (alive)
                action();
        },
        Qt::QueuedConnection);
}

bool ActionsPending() {
    return g_pending > 0;
}

ModalScope::ModalScope(const QWidget* owner) : window_(owner ? owner->window() : nullptr) {
    Count(g_blocked, window_, 1);
}

ModalScope::~ModalScope() {
    Count(g_blocked, window_, -1);
}

void OnClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] {
                         if (MayAct(button))
                             Later(button, handler);
                     });
}

void OnTriggered(QAction* action, QWidget* window, std::function<void()> handler) {
    // With window as the context object, the connection ends with the window even if the action
    // outlives it.
    QObject::connect(action, &QAction::triggered, window, [window, handler = std::move(handler)] {
        if (MayAct(window))
            Later(window, handler);
    });
}

void GuardWindow(QWidget* window) {
    // Owned by the window as its QObject parent, and deleted with it.
    new CloseGuard(window);
}

}  // namespace toolkit
