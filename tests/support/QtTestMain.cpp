// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every widget test: real windows on the offscreen platform, the
// settings store and the working directory in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "tests/support/Windows.h"

namespace {

// A press runs from the event loop once the input that raised it has been
// handled. QTest delivers input outside any event loop, so the application
// runs what the input left waiting as soon as the input has been delivered,
// as the real event loop would in its next turn.
class TestApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool input = IsInput(event->type());
        const bool handled = QApplication::notify(receiver, event);
        if (input && toolkit::ActionsPending())
            testing_support::Settle();
        return handled;
    }

  private:
    static bool IsInput(QEvent::Type type) {
        switch (type) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Shortcut:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    // Never the user's own settings or lists.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QDir().mkpath(home.path() + "/work");
    QDir::setCurrent(home.path() + "/work");

    TestApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/config");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
