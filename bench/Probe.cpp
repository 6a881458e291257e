#include "bench/Probe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/Launch.h"
#include "bench/Support.h"
#include "play/Module1.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "upkeep/Form1.h"
#include "upkeep/frmDel.h"
#include "upkeep/frmView.h"

extern char** environ;

namespace bench {

namespace {

constexpr int kReportFd = 3;

// A figure of /proc/self/status, in kilobytes.
long StatusKilobytes(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Reports and leaves at once: the parent's clock stops at the report, and
// tearing down is not part of what is measured.
[[noreturn]] void Report() {
    char line[64];
    // The peak of all resident memory, and the program's own (anonymous)
    // memory now, apart from the shared libraries' pages.
    const int n = std::snprintf(line, sizeof line, "ok %ld %ld\n", StatusKilobytes("VmHWM:"),
                                StatusKilobytes("RssAnon:"));
    if (::write(kReportFd, line, static_cast<size_t>(n)) != n)
        ::_exit(2);
    ::_exit(0);
}

// The first paint of a window is the moment a user sees it; the report waits
// until the whole paint, children included, is done.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

// The list loaded and every window of the program opened once, as a player
// could: the board over the start window, each of the menu's windows over
// the board and closed again, then a wrong guess's teaching window in place
// of the board. The peak is what the whole session needed at most.
int AllWindows() {
    static OkBoxes boxes;
    toolkit::SetBoxService(&boxes);
    play::Module1 state;
    play::frmStart* start = app::ShowStartWindow(state);
    Flush();
    start->Command1->click();
    Flush();
    auto* board = OpenWindow<play::frmMain2>();
    if (!board)
        return 3;
    auto visit = [](QWidget* window, const std::function<void()>& use = {}) {
        window->show();
        Flush();
        if (use) {
            use();
            Flush();
        }
        window->close();
        Flush();
    };
    visit(new upkeep::frmView(board, state.kb));
    auto* lists = new upkeep::Form1(state.kb);
    visit(lists, [lists] { toolkit::SetOptionValue(lists->Option2, true); });
    visit(new upkeep::frmDel(board));
    board->close();
    play::ShowTeaching(state);
    Flush();
    Report();
}

}  // namespace

int RunProbe(const std::string& probe, int argc, char** argv) {
    QuietQt();
    QApplication app(argc, argv);
    if (probe == kStartProbe) {
        auto state = std::make_unique<play::Module1>();
        new FirstPaint(app::ShowStartWindow(*state));
        return app.exec();
    }
    if (probe == kEmptyWindowProbe || probe == kTextWindowProbe) {
        // A label is the least window that starts the font system.
        std::unique_ptr<QWidget> window;
        if (probe == kTextWindowProbe)
            window = std::make_unique<QLabel>(QStringLiteral("Ponderix"));
        else
            window = std::make_unique<QWidget>();
        new FirstPaint(window.get());
        window->show();
        return app.exec();
    }
    if (probe == kAllWindowsProbe)
        return AllWindows();
    return 64;
}

ChildReport RunChild(const std::string& probe) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    ChildReport out;
    int fds[2];
    if (::pipe(fds) != 0) {
        out.problem = "no pipe";
        return out;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    std::string flag = kProbeFlag;
    std::string name = probe;
    char* args[] = {const_cast<char*>(self.c_str()), flag.data(), name.data(), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        out.problem = "cannot start " + self;
        return out;
    }
    char line[64] = {};
    size_t got = 0;
    while (got < sizeof line - 1) {
        const ssize_t n = ::read(fds[0], line + got, sizeof line - 1 - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
        if (line[got - 1] == '\n')
            break;
    }
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    long peak = 0;
    long own = 0;
    if (std::sscanf(line, "ok %ld %ld", &peak, &own) != 2) {
        out.problem =
            "probe " + probe + " ended without a report (status " + std::to_string(status) + ")";
        return out;
    }
    out.ok = true;
    out.seconds = std::chrono::duration<double>(end - begin).count();
    out.peakKilobytes = peak;
    out.ownKilobytes = own;
    return out;
}

}  // namespace bench
