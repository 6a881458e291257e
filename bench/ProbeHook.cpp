// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into a program the benchmarks start (the shipped
// game, or a baseline built beside it, whose windows carry the game's
// names), so that the program itself runs unchanged. It watches each
// window's first paint, plays the part of a player as PONDERIX_PROBE says,
// and reports on file descriptor 3:
//   shown    the first window drawn;
//   press    START pressed, each box answered by Enter once drawn, until the
//            board is drawn: the time from the press;
//   refusal  START pressed, until the first box is drawn;
//   session  START, then each window of the board's menu opened and closed,
//            and a wrong guess, until the teaching window is drawn.
// The report is "ok PEAK_kB OWN_kB MICROSECONDS". Then the program ends as a
// player's would, its windows and locks given back (the caller's clock has
// stopped at the report): a game killed instead would leave its list's lock
// behind, and every next start would take the path that recovers it.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/Files.h"
#include "bench/Probe.h"

namespace {

std::chrono::steady_clock::time_point g_pressed;
bool g_reported = false;

void Report() {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - g_pressed)
                            .count();
    char line[96];
    // The peak of all resident memory, and the program's own (anonymous)
    // memory now, apart from the shared libraries' pages.
    const int n = std::snprintf(line, sizeof line, "ok %ld %ld %lld\n",
                                bench::StatusKilobytes("/proc/self/status", "VmHWM:"),
                                bench::StatusKilobytes("/proc/self/status", "RssAnon:"),
                                static_cast<long long>(micros));
    if (::write(bench::kReportFd, line, static_cast<size_t>(n)) != n)
        ::_exit(2);
    g_reported = true;
    // Every event loop ends, nested ones too; an ending that hangs is cut
    // short.
    ::alarm(5);
    QCoreApplication::exit(0);
}

void PressEnter(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

void Click(QWidget* window, const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
    else
        ::_exit(3);
}

void Trigger(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text) {
            action->trigger();
            return;
        }
    ::_exit(4);
}

class Player : public QObject {
  public:
    explicit Player(std::string script) : script_(std::move(script)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        // Marked on the window itself: a window made after another has gone
        // may take the address the other had.
        if (!window->isWindow() || window->property(kSeen).isValid())
            return false;
        window->setProperty(kSeen, true);
        // Once this paint, children included, is done.
        QPointer<QWidget> drawn(window);
        QTimer::singleShot(0, this, [this, drawn] {
            if (drawn)
                Drawn(drawn);
        });
        return false;
    }

  private:
    void Drawn(QWidget* window) {
        if (g_reported)
            return;
        const QString name = window->objectName();
        if (++windows_ == 1) {
            if (script_ == bench::kShown)
                return Report();
            g_pressed = std::chrono::steady_clock::now();
            Click(window, "Command1");
            return;
        }
        if (qobject_cast<QMessageBox*>(window)) {
            if (script_ == bench::kRefusal)
                return Report();
            PressEnter(window);
            return;
        }
        if (script_ == bench::kPress && name == "frmMain2")
            return Report();
        if (script_ != bench::kSession)
            return;
        if (name == "frmMain2") {
            board_ = window;
            Next();
        } else if (name == "Form1") {
            Click(window, "Option2");
            window->repaint();
            Close(window);
        } else if (name == "frmView" || name == "frmDel") {
            Close(window);
        } else if (name == "frmAdd") {
            return Report();
        }
    }

    void Close(QWidget* window) {
        window->close();
        QTimer::singleShot(0, this, [this] { Next(); });
    }

    // The session's walk on the board, one menu window at a time, then a
    // wrong guess: the first question's yes is a guess, and No on it teaches.
    void Next() {
        if (g_reported)
            return;
        if (!board_)
            ::_exit(5);
        switch (step_++) {
            case 0:
                Trigger(board_, QStringLiteral("&Show all Objects / Questions"));
                break;
            case 1:
                Trigger(board_, QStringLiteral("&Edit the Objects / Questions"));
                break;
            case 2:
                Trigger(board_, QStringLiteral("&Delete all Objects"));
                break;
            case 3:
                Click(board_, "Yes_1");
                Click(board_, "No_2");
                break;
            default:
                break;
        }
    }

    static constexpr const char* kSeen = "ponderixProbeSeen";

    std::string script_;
    int windows_ = 0;
    int step_ = 0;
    QPointer<QWidget> board_;
};

void Install() {
    const char* script = std::getenv(bench::kScriptVariable);
    if (!script || !*script)
        return;
    // Only the program started: not the processes it may start in turn.
    ::unsetenv("LD_PRELOAD");
    // The offscreen platform's notes ("does not support ...") would fill the
    // results; critical messages still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QCoreApplication::instance()->installEventFilter(new Player(script));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
