// SPDX-License-Identifier: GPL-3.0-or-later
// What each action at the game's limits costs on real (offscreen) windows,
// until its result has been drawn, beside the same work done the simplest
// sound way: the board's and the editor's changes set directly on the same
// widgets, the lists built and shown by a plain window (bench/Plain.h).
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bench/BenchLists.h"
#include "bench/Plain.h"
#include "bench/Support.h"
#include "play/Module1.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "upkeep/Form1.h"
#include "upkeep/ListsLogic.h"
#include "upkeep/frmView.h"

namespace {

using play::kRows;

// ---- The board -------------------------------------------------------------

// A game with question `waiting` waiting on the board, on a row below
// another: the chain list at the foot of its ninth page (questions 1 to 196
// answered, 197 waiting on row 21), at the board's limit (199 answered, 200
// waiting on row 2 of the tenth page), or the starter list at its second
// question. Two answers change it: the forward answer (Yes on the waiting row
// shows the next question below it and moves the bold there) and the changed
// answer (the row above answered the other way while a question waits below
// the waiting row: the waiting row is asked again, with another question, and
// the row below goes). Each replays the answers before it.
struct RowState {
    QString caption;
    bool yes = false;
    bool no = false;
    bool bold = false;
    bool visible = false;
    bool operator==(const RowState&) const = default;
};
using BoardState = std::array<RowState, kRows + 1>;

enum class BoardStep { Forward, Change };

class Board {
  public:
    Board(knowledge::KnowledgeBase kb, int waiting) {
        state_.kb = std::move(kb);
        board_ = new play::frmMain2(state_);
        board_->show();
        bench::Flush();
        for (int answers = 0; Waiting() < waiting && answers < play::kMaxAnswers; ++answers)
            toolkit::SetOptionValue(board_->Yes[Row()], true);
        bench::Flush();
        row_ = Row();
        ready_ = Waiting() == waiting && row_ >= 2;
    }
    ~Board() {
        board_->close();
        bench::Flush();
    }
    bool Ready() const { return ready_; }
    // Returns the paints it took.
    int Step(BoardStep step) {
        const int r = row_;
        if (step == BoardStep::Forward)
            toolkit::SetOptionValue(board_->Yes[r], true);
        else
            toolkit::SetOptionValue(
                board_->Yes[r - 1]->isChecked() ? board_->No[r - 1] : board_->Yes[r - 1], true);
        return bench::Flush();
    }
    BoardState Shown() const {
        BoardState out;
        for (int r = 1; r <= kRows; ++r)
            out[r] = {board_->Label1[r]->text(), board_->Yes[r]->isChecked(),
                      board_->No[r]->isChecked(), board_->Label1[r]->font().bold(),
                      !board_->Frame1[r]->isHidden()};
        return out;
    }
    // The baseline: the rows that differ set to what the game showed, on the
    // same widgets, the options' own Click silenced.
    int Set(const BoardState& from, const BoardState& to) {
        for (int r = 1; r <= kRows; ++r) {
            if (from[r] == to[r])
                continue;
            const QSignalBlocker quietYes(board_->Yes[r]);
            const QSignalBlocker quietNo(board_->No[r]);
            if (from[r].yes != to[r].yes)
                toolkit::SetOptionValue(board_->Yes[r], to[r].yes);
            if (from[r].no != to[r].no)
                toolkit::SetOptionValue(board_->No[r], to[r].no);
            if (from[r].caption != to[r].caption) {
                board_->Label1[r]->setText(to[r].caption);
                board_->Yes[r]->setAccessibleName(QStringLiteral("Yes: ") + to[r].caption);
                board_->No[r]->setAccessibleName(QStringLiteral("No: ") + to[r].caption);
            }
            if (from[r].bold != to[r].bold) {
                QFont font = board_->Label1[r]->font();
                font.setBold(to[r].bold);
                board_->Label1[r]->setFont(font);
            }
            if (from[r].visible != to[r].visible)
                board_->Frame1[r]->setVisible(to[r].visible);
        }
        return bench::Flush();
    }

  private:
    int Row() const { return state_.board.CurrentRow; }
    int Waiting() const { return state_.board.PageStart + state_.board.CurrentRow - 1; }

    play::Module1 state_;
    play::frmMain2* board_ = nullptr;
    int row_ = 0;  // the waiting row, as the game first stood there
    bool ready_ = false;
};

struct BoardGame {
    knowledge::KnowledgeBase (*list)();
    int waiting;
    // The two steps of a round: a forward answer and a changed answer, which
    // take the board back to where it stood after two rounds; or, at the
    // board's limit, where no forward answer is left, two changed answers.
    std::array<BoardStep, 2> round;
};

// A round of two steps: the mean seconds of its steps of the timed kind.
template <typename StepOf>
double Round(benchmark::State& state, const BoardGame& game, BoardStep timed, StepOf step) {
    double seconds = 0;
    int counted = 0;
    for (int i = 0; i < 2; ++i) {
        int paints = 0;
        const double took = bench::Seconds([&] { paints = step(i); });
        if (game.round[i] != timed)
            continue;
        if (!bench::Drew(state, paints))
            return -1;
        seconds += took;
        ++counted;
    }
    return seconds / counted;
}

// The game answers on one board; the baseline sets on a second board the
// states the game showed there over two rounds, each in turn, once two
// rounds have given the hidden rows the captions they keep from then on.
void BoardAnswer(benchmark::State& state, BoardGame game, BoardStep timed) {
    Board played(game.list(), game.waiting);
    Board set(game.list(), game.waiting);
    if (!played.Ready() || !set.Ready()) {
        state.SkipWithError("the game did not reach its question");
        return;
    }
    std::array<BoardState, 4> states;
    for (int i = 0; i < 8; ++i) {
        played.Step(game.round[i % 2]);
        if (i >= 4)
            states[i - 4] = set.Shown();
        set.Step(game.round[i % 2]);
    }
    if (set.Shown() != states[0] || states[0] == states[1]) {
        state.SkipWithError("the answers did not take the board round and back");
        return;
    }
    int at = 0;
    bench::Paired(
        state,
        [&] {
            return Round(state, game, timed, [&](int i) { return played.Step(game.round[i]); });
        },
        [&] {
            return Round(state, game, timed, [&](int) {
                const int paints = set.Set(states[at], states[(at + 1) % 4]);
                at = (at + 1) % 4;
                return paints;
            });
        });
    bench::NothingLeftToDraw(state);
}

// ---- The lists window ------------------------------------------------------

// Whether the plain window shows the game's order; marks the benchmark failed
// when not.
bool SameOrder(benchmark::State& state, const knowledge::KnowledgeBase& kb) {
    for (bool objects : {false, true})
        if (bench::PlainItems(kb, objects) !=
            upkeep::SortedForReading(objects ? upkeep::ObjectItems(kb)
                                             : upkeep::QuestionItems(kb))) {
            state.SkipWithError("the plain list differs from the game's");
            return false;
        }
    return true;
}

QRadioButton* ObjectsOption(upkeep::Form1* window) {
    return window->Option2;
}
QRadioButton* ObjectsOption(bench::PlainLists* window) {
    return window->objects;
}
QRadioButton* QuestionsOption(upkeep::Form1* window) {
    return window->Option1;
}
QRadioButton* QuestionsOption(bench::PlainLists* window) {
    return window->questions;
}

// The lists window opened on the tables, the game's or the plain one: the
// questions built, sorted and shown as it opens.
template <typename Window>
double Opened(benchmark::State& state, const knowledge::KnowledgeBase& kb) {
    Window* window = nullptr;
    const double seconds = bench::UntilDrawn(state, [&] {
        window = new Window(kb);
        window->show();
    });
    window->close();
    bench::Flush();
    return seconds;
}

void ListsOpen(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    const knowledge::KnowledgeBase kb = list();
    if (!SameOrder(state, kb))
        return;
    bench::Paired(
        state, [&] { return Opened<upkeep::Form1>(state, kb); },
        [&] { return Opened<bench::PlainLists>(state, kb); });
    bench::NothingLeftToDraw(state);
}

// The first click on Objects in a window just opened: the objects built,
// sorted and shown. The plain window does that at every click.
template <typename Window>
double FirstObjects(benchmark::State& state, const knowledge::KnowledgeBase& kb) {
    auto* window = new Window(kb);
    window->show();
    bench::Flush();
    const double seconds =
        bench::UntilDrawn(state, [&] { toolkit::SetOptionValue(ObjectsOption(window), true); });
    window->close();
    bench::Flush();
    return seconds;
}

void ListsFirstObjects(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    const knowledge::KnowledgeBase kb = list();
    if (!SameOrder(state, kb))
        return;
    bench::Paired(
        state, [&] { return FirstObjects<upkeep::Form1>(state, kb); },
        [&] { return FirstObjects<bench::PlainLists>(state, kb); });
    bench::NothingLeftToDraw(state);
}

// A later click on one list while the tables stand as they were: the other
// list is shown untimed between two, so that every timed click fills the
// list view anew.
template <typename Window>
class Clicks {
  public:
    Clicks(const knowledge::KnowledgeBase& kb, bool objects) : window_(new Window(kb)) {
        window_->show();
        bench::Flush();
        timed_ = objects ? ObjectsOption(window_) : QuestionsOption(window_);
        other_ = objects ? QuestionsOption(window_) : ObjectsOption(window_);
    }
    ~Clicks() {
        window_->close();
        bench::Flush();
    }
    double Again(benchmark::State& state) {
        toolkit::SetOptionValue(other_, true);
        bench::Flush();
        return bench::UntilDrawn(state, [&] { toolkit::SetOptionValue(timed_, true); });
    }

  private:
    Window* window_;
    QRadioButton* timed_ = nullptr;
    QRadioButton* other_ = nullptr;
};

void ListsAgain(benchmark::State& state, bool objects) {
    const knowledge::KnowledgeBase kb = bench::FlatList();
    if (!SameOrder(state, kb))
        return;
    Clicks<upkeep::Form1> game(kb, objects);
    Clicks<bench::PlainLists> plain(kb, objects);
    bench::Paired(
        state, [&] { return game.Again(state); }, [&] { return plain.Again(state); });
    bench::NothingLeftToDraw(state);
}

// ---- The record editor -----------------------------------------------------

// The editor showing the last position and the one before in turn. On the
// search lists only position 1 leads to the last, so showing it searches
// every record for the one that leads there.
class Editor {
  public:
    explicit Editor(knowledge::KnowledgeBase kb)
        : kb_(std::move(kb)), view_(new upkeep::frmView(nullptr, kb_, seen_)) {
        view_->show();
        bench::Flush();
    }
    // Deleted rather than closed: closing saves the list, and the other
    // cases load the working folder's list as it is.
    ~Editor() {
        delete view_;
        bench::Flush();
    }
    upkeep::frmView& View() { return *view_; }
    std::int16_t Last() const { return kb_.PositionCount; }
    std::array<QString, 5> Captions() const {
        return {view_->Label1->text(), view_->Label2->text(), view_->Label3->text(),
                view_->Label4->text(), view_->Command12->text()};
    }

  private:
    knowledge::KnowledgeBase kb_;
    knowledge::ListSeen seen_;
    upkeep::frmView* view_;
};

// The baseline: on an editor of its own, the five captions the game shows
// at the last two positions set directly, in turn.
class CaptionsSet {
  public:
    explicit CaptionsSet(knowledge::KnowledgeBase kb) : editor_(std::move(kb)) {
        upkeep::frmView& view = editor_.View();
        view.ShownPosition = static_cast<std::int16_t>(editor_.Last() - 1);
        view.ShowPosition();
        beforeLast_ = editor_.Captions();
        view.ShownPosition = editor_.Last();
        view.ShowPosition();
        last_ = editor_.Captions();
        bench::Flush();
    }
    double Next(benchmark::State& state) {
        const auto& c = first_ ? beforeLast_ : last_;
        first_ = !first_;
        upkeep::frmView& view = editor_.View();
        return bench::UntilDrawn(state, [&] {
            view.Label1->setText(c[0]);
            view.Label2->setText(c[1]);
            view.Label3->setText(c[2]);
            view.Label4->setText(c[3]);
            view.Command12->setText(c[4]);
        });
    }

  private:
    Editor editor_;
    std::array<QString, 5> beforeLast_;
    std::array<QString, 5> last_;
    bool first_ = true;
};

void EditorShowPosition(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    Editor editor(list());
    CaptionsSet baseline(list());
    const std::int16_t last = editor.Last();
    std::int16_t position = last;
    bench::Paired(
        state,
        [&] {
            const double seconds = bench::UntilDrawn(state, [&] {
                editor.View().ShownPosition = position;
                editor.View().ShowPosition();
            });
            position = position == last ? static_cast<std::int16_t>(last - 1) : last;
            return seconds;
        },
        [&] { return baseline.Next(state); });
    bench::NothingLeftToDraw(state);
}

// An arrow key on the slider, between the last two positions.
void EditorSliderMove(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    Editor editor(list());
    CaptionsSet baseline(list());
    QSlider* slider = editor.View().Slider1;
    slider->setValue(editor.Last() - 1);
    bench::Flush();
    bool up = true;
    bench::Paired(
        state,
        [&] {
            const double seconds = bench::UntilDrawn(state, [&] {
                slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
            });
            up = !up;
            return seconds;
        },
        [&] { return baseline.Next(state); });
    bench::NothingLeftToDraw(state);
    if (editor.View().ShownPosition < editor.Last() - 1)
        state.SkipWithError("the slider did not move the record");
}

knowledge::KnowledgeBase FlatSearch() {
    return bench::SearchList();
}

knowledge::KnowledgeBase MaximalSearch() {
    return bench::SearchList(bench::MaximalList());
}

// ---- START -----------------------------------------------------------------

// A later press of START in the same process, on the full list: the run
// counter, the load, the board built and drawn, the boxes answered at once.
// The start window is made and the board closed untimed. What a player meets
// is the first press, in a fresh process (ProcessBench.cpp).
void StartLaterPress(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto module = std::make_unique<play::Module1>();
        auto* start = new play::frmStart(*module);
        start->show();
        bench::Flush();
        state.ResumeTiming();
        start->Command1->click();
        bench::Flush();
        state.PauseTiming();
        auto* board = bench::OpenWindow<play::frmMain2>();
        if (!board) {
            state.SkipWithError("START did not open the board");
            break;
        }
        board->close();
        bench::Flush();
        state.ResumeTiming();
    }
}

}  // namespace

// ---- The rows ------------------------------------------------------------

namespace {

constexpr BoardGame kNinthPage{bench::ChainList, 197, {BoardStep::Forward, BoardStep::Change}};
constexpr BoardGame kLastQuestion{bench::ChainList, 200, {BoardStep::Change, BoardStep::Change}};
constexpr BoardGame kStarterGame{bench::StarterList, 2, {BoardStep::Forward, BoardStep::Change}};

using List = knowledge::KnowledgeBase (*)();
using Run = std::function<void(benchmark::State&)>;

// Binds a case to the game it plays, for the table below.
template <typename... Args>
Run Case(void (*run)(benchmark::State&, Args...), Args... args) {
    return [=](benchmark::State& state) { run(state, args...); };
}

const bool kRegistered = [] {
    const struct {
        const char* name;
        Run run;
        // Timed by the case itself, in turn with its baseline, to the paint;
        // a row without a baseline is timed whole by the library.
        bool manualTime = true;
    } rows[] = {
        {"board: forward answer", Case(BoardAnswer, kNinthPage, BoardStep::Forward)},
        {"board: changed answer", Case(BoardAnswer, kNinthPage, BoardStep::Change)},
        {"board: changed answer, question 199 of 200",
         Case(BoardAnswer, kLastQuestion, BoardStep::Change)},
        {"board: forward answer, starter list",
         Case(BoardAnswer, kStarterGame, BoardStep::Forward)},
        {"board: changed answer, starter list", Case(BoardAnswer, kStarterGame, BoardStep::Change)},
        {"lists: questions, window opened", Case(ListsOpen, List{bench::FlatList})},
        {"lists: objects, first click", Case(ListsFirstObjects, List{bench::FlatList})},
        {"lists: questions, window opened, starter list",
         Case(ListsOpen, List{bench::StarterList})},
        {"lists: objects, first click, starter list",
         Case(ListsFirstObjects, List{bench::StarterList})},
        {"lists: questions, window opened, maximal list",
         Case(ListsOpen, List{bench::MaximalList})},
        {"lists: objects, first click, maximal list",
         Case(ListsFirstObjects, List{bench::MaximalList})},
        {"lists: objects, again", Case(ListsAgain, true)},
        {"lists: questions, again", Case(ListsAgain, false)},
        {"editor: show", Case(EditorShowPosition, List{FlatSearch})},
        {"editor: show, starter list", Case(EditorShowPosition, List{bench::StarterList})},
        {"editor: show, maximal list", Case(EditorShowPosition, List{MaximalSearch})},
        {"editor: slider", Case(EditorSliderMove, List{FlatSearch})},
        {"START: later press", StartLaterPress, false},
    };
    for (const auto& row : rows) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(row.name, row.run);
        if (row.manualTime)
            b->UseManualTime();
        b->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
