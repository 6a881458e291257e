#pragma once

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <string>

#include "toolkit/Boxes.h"

namespace bench {

// Runs what is pending: the paints of what changed, and the deletion of the
// windows that closed. Every window case ends with it, and so does its
// baseline, so that both include drawing the result.
void Settle();

// Keeps Qt's notes (the offscreen platform's "does not support ...") out of
// the results; critical messages still show.
void QuietQt();

// The open window of a kind, or nullptr.
template <typename W>
W* Open() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// A file's bytes, read in one go: the least a load can cost.
std::string ReadInOneGo(const char* path);

// Answers every box at once, as a player pressing OK would.
// The moment of the last box marks where a player would have waited: the
// work before it and the work after its OK are two separate waits.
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
