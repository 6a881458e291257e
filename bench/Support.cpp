// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Support.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchLists.h"
#include "knowledge/ListFile.h"
#include "toolkit/Modality.h"

namespace bench {

namespace {

// Installed on the application, so paint events of every window and child widget pass through it
// and each adds one. It only watches: returning false lets the event go on to its widget.
class PaintCount : public QObject {
  public:
    long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The first call installs the filter, so the application object must exist by then, and paints
// before that call go uncounted. The count never goes back to zero: callers read it before and
// after and take the difference.
long Paints() {
    static PaintCount* count = [] {
        auto* made = new PaintCount;
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return count->paints;
}

// Throws only on a status of Failed, so that no benchmark runs on a list that was not written;
// other statuses pass as saved.
void Save(const knowledge::KnowledgeBase& kb, const std::filesystem::path& file) {
    if (knowledge::SaveKnowledgeBase(kb, file).status == knowledge::SaveStatus::Failed)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int Flush() {
    // Read before the loop turns, which also makes sure the filter is in place for the first
    // paints.
    const long before = Paints();
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    // A bound, so that a widget that never stops asking cannot hang the run.
    for (int round = 0; round < 10000; ++round) {
        testing_support::Settle();
        // processEvents leaves deleteLater's deletions to an enclosing event loop, and none may be
        // running here, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Ends on the first round in which the dispatcher had nothing to process and no action is
        // pending; a handler run in one round can post work that only the next one sees.
        if (!loop->processEvents(QEventLoop::AllEvents) && !toolkit::ActionsPending())
            break;
    }
    return static_cast<int>(Paints() - before);
}

bool Drew(benchmark::State& state, int paints) {
    if (paints > 0)
        return true;
    // Marking the failure does not leave the benchmark's loop: UntilDrawn and Round turn the false
    // into -1, and Paired returns on it.
    state.SkipWithError("a timed change drew nothing");
    return false;
}

bool NothingLeftToDraw(benchmark::State& state) {
    const long before = Paints();
    QElapsedTimer waited;
    waited.start();
    // Flush stops at the first idle round, so a paint behind a short timer would escape it.
    // Turning the loop for 30 ms gives such a timer the chance to fire.
    while (waited.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (Paints() == before)
        return true;
    state.SkipWithError("a paint came after the timed part had ended");
    return false;
}

void QuietQt() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

toolkit::Answer OkBoxes::Message(QWidget*, const QString&, toolkit::Icon, toolkit::Buttons buttons,
                                 const QString&) {
    lastBox = std::chrono::steady_clock::now();
    // Any box with more than an OK button gets Yes, so that the action it asks about goes ahead.
    return buttons == toolkit::Buttons::Ok ? toolkit::Answer::Ok : toolkit::Answer::Yes;
}

// Returns a null string at once and leaves lastBox as it was.
QString OkBoxes::Input(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

Sandbox::Sandbox() {
    // PONDERIX_BENCH_DIR picks the disk the saves are timed on.
    const char* chosen = std::getenv("PONDERIX_BENCH_DIR");
    const std::filesystem::path base =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(base);
    std::string pattern = (base / "ponderix-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp replaces the six X's in place, so it needs a writable buffer ending in a null; the
    // name it made is read back from there.
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder in " + base.string());
    root_ = name.data();
    play_ = root_ / "play";
    for (const char* sub :
         {"home", "config/Ponderix", "data", "cache", "runtime", "play", "play-starter",
          "play-maximal", "play-session", "play-session-maximal", "play-sparse", "play-zero"})
        std::filesystem::create_directories(root_ / sub);
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    // Must come before the first three saves, whose relative names land in the play folder.
    std::filesystem::current_path(play_);
    const knowledge::KnowledgeBase full = FlatList();
    const knowledge::KnowledgeBase starter = StarterList();
    const knowledge::KnowledgeBase maximal = MaximalList();
    Save(full, knowledge::kListFileName);
    Save(starter, "starter.lst");
    Save(maximal, "maximal.lst");
    // START's first press on each list; the session on lists with room for
    // the object it teaches.
    Save(starter, root_ / "play-starter" / knowledge::kListFileName);
    Save(maximal, root_ / "play-maximal" / knowledge::kListFileName);
    Save(RoomToLearn(full), root_ / "play-session" / knowledge::kListFileName);
    Save(RoomToLearn(maximal), root_ / "play-session-maximal" / knowledge::kListFileName);
    // A returning player: START shows the think box alone, not the welcome.
    std::ofstream(root_ / "config/Ponderix/Ponderix.conf") << "[Settings]\nData=1\n";
    // The files a start must refuse without reading them: a sparse file of
    // 4 GB, which costs no disk, and a link to a device without end.
    const std::filesystem::path sparse = root_ / "play-sparse" / knowledge::kListFileName;
    // resize_file needs an existing file, so an empty one is made first.
    std::ofstream(sparse).close();
    // Shifted in 64 bits, since 4 << 30 is 4294967296, more than a 32-bit int holds.
    std::filesystem::resize_file(sparse, std::uintmax_t{4} << 30);
    std::filesystem::create_symlink("/dev/zero", root_ / "play-zero" / knowledge::kListFileName);
}

Sandbox::~Sandbox() {
    std::error_code ec;
    // Leaves the play folder before it is removed. Errors go to ec, so that the destructor does
    // not throw.
    std::filesystem::current_path(root_.parent_path(), ec);
    std::filesystem::remove_all(root_, ec);
}

}  // namespace bench
