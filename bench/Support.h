// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/Files.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"

namespace bench {

using testing_support::OpenWindow;

// Every window case ends with Flush, and so does its baseline, so that both
// include drawing the result. It runs the event loop until nothing is left
// to run: the presses waiting for the loop (toolkit::Later), what a widget
// put off to a timer of no delay (a list view lays out its rows so, and only
// then paints them), the paints, the deletion of the windows that closed.
// Returns the paint events it delivered.
int Flush();

// For the cases and baselines that change a window and time its paint: false,
// after marking the benchmark failed, when a timed change painted nothing.
bool Drew(benchmark::State& state, int paints);

// Whether a paint still came after the last Flush, within a few
// milliseconds: then the timed part would have ended before the drawing.
// Marks the benchmark failed when one did.
bool NothingLeftToDraw(benchmark::State& state);

// The seconds act takes.
template <typename Act>
double Seconds(Act act) {
    const auto begin = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The seconds act and the drawing of its result take; -1, the benchmark
// marked failed, when it drew nothing.
template <typename Act>
double UntilDrawn(benchmark::State& state, Act act) {
    int paints = 0;
    const double seconds = Seconds([&] {
        act();
        paints = Flush();
    });
    return Drew(state, paints) ? seconds : -1;
}

// A case and its baseline timed in turn in every iteration, one first and
// then the other first, so that both meet the same load: on a shared
// machine the speed of a core moves by half over tens of seconds, and
// figures of the two taken apart would meet different loads. Each side
// returns the seconds of its timed part, or a negative number once it has
// marked the benchmark failed. The case's seconds are the benchmark's own
// time (it must use manual time); the baseline's are the counter
// "baseline_us", a mean over the same iterations.
template <typename Case, typename Baseline>
void Paired(benchmark::State& state, Case timeCase, Baseline timeBaseline) {
    double baseline = 0;
    long iterations = 0;
    bool baselineFirst = false;
    for (auto _ : state) {
        double ofCase = 0;
        double ofBaseline = 0;
        if (baselineFirst) {
            ofBaseline = timeBaseline();
            ofCase = timeCase();
        } else {
            ofCase = timeCase();
            ofBaseline = timeBaseline();
        }
        baselineFirst = !baselineFirst;
        if (ofCase < 0 || ofBaseline < 0)
            return;
        state.SetIterationTime(ofCase);
        baseline += ofBaseline;
        ++iterations;
    }
    state.counters["baseline_us"] =
        iterations > 0 ? baseline / static_cast<double>(iterations) * 1e6 : 0;
}

// Keeps Qt's notes (the offscreen platform's "does not support ...") out of
// the results; critical messages still show.
void QuietQt();

// Answers every box at once, as a player pressing OK would, and keeps the
// moment of the last one: there a player would have waited, so the work
// before it and the work after its OK are two separate waits.
class OkBoxes : public toolkit::BoxService {
  public:
    toolkit::Answer Message(QWidget*, const QString&, toolkit::Icon, toolkit::Buttons buttons,
                            const QString&) override;
    QString Input(QWidget*, const QString&, const QString&, const QString&) override;

    std::chrono::steady_clock::time_point lastBox;
};

// A folder of its own for one benchmark run: HOME, the settings and the data
// folders point into it, and the working directory is its play folder, which
// holds the full list as objects.lst, and beside it starter.lst and
// maximal.lst. The process rows play in folders of their own beside it, each
// holding its objects.lst (see Sandbox::Sandbox). Nothing of the user's is
// read or written. It goes when the run ends.
class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& PlayFolder() const { return play_; }
    // A folder beside the play folder, by name.
    std::filesystem::path Folder(const char* name) const { return root_ / name; }

  private:
    std::filesystem::path root_;
    std::filesystem::path play_;
};

}  // namespace bench
