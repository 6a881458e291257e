// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/Files.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"

namespace bench {

// Every window case ends with Flush (the paints of what changed, and the
// deletion of the windows that closed), and so does its baseline, so that
// both include drawing the result.
using testing_support::Flush;
using testing_support::OpenWindow;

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
// holds the full list as objects.lst. Nothing of the user's is read or
// written. It goes when the run ends.
class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& PlayFolder() const { return play_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path play_;
};

}  // namespace bench
