// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <type_traits>
#include <utility>

namespace testing_support {

namespace detail {
template <typename W>
void ActWhenOpen(std::function<void(W*)> act, QDeadlineTimer deadline) {
    QTimer::singleShot(0, [act, deadline] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!modal) {
            if (deadline.hasExpired())
                ADD_FAILURE() << "the modal window that was waited for never opened";
            else
                ActWhenOpen<W>(act, deadline);
            return;
        }
        QApplication::setActiveWindow(modal);
        act(modal);
    });
}
}  // namespace detail

// Acts on a modal window or box (of kind W; another may be open below it)
// once it is open, from inside its event loop, and first makes it the active
// window, as a window manager would. One that has not opened by the deadline
// fails the test instead of being waited for on every later turn of events.
template <typename W = QWidget>
void WhenModalOpens(std::type_identity_t<std::function<void(W*)>> act,
                    std::chrono::milliseconds within = std::chrono::seconds(10)) {
    detail::ActWhenOpen<W>(std::move(act), QDeadlineTimer(within));
}

}  // namespace testing_support
