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
#include <memory>
#include <string>
#include <utility>

#include "bench/Lists.h"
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

template <typename Act>
double Timed(Act act, int& paints) {
    const auto begin = std::chrono::steady_clock::now();
    paints = act();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The mean of the round's steps of the timed kind.
template <typename StepOf>
void TimeRounds(benchmark::State& state, const BoardGame& game, BoardStep timed, StepOf step) {
    for (auto _ : state) {
        double seconds = 0;
        int counted = 0;
        for (int i = 0; i < 2; ++i) {
            int paints = 0;
            const double took = Timed([&] { return step(i); }, paints);
            if (game.round[i] != timed)
                continue;
            if (!bench::Drew(state, paints))
                return;
            seconds += took;
            ++counted;
        }
        state.SetIterationTime(seconds / counted);
    }
    bench::NothingLeftToDraw(state);
}

void BoardAnswer(benchmark::State& state, BoardGame game, BoardStep timed) {
    Board board(game.list(), game.waiting);
    if (!board.Ready()) {
        state.SkipWithError("the game did not reach its question");
        return;
    }
    TimeRounds(state, game, timed, [&](int i) { return board.Step(game.round[i]); });
}

void BoardAnswerBaseline(benchmark::State& state, BoardGame game, BoardStep timed) {
    Board board(game.list(), game.waiting);
    if (!board.Ready()) {
        state.SkipWithError("the game did not reach its question");
        return;
    }
    // The states the game showed over two rounds, each in turn, once two
    // rounds have given the hidden rows the captions they keep from then on.
    for (int i = 0; i < 4; ++i)
        board.Step(game.round[i % 2]);
    std::array<BoardState, 4> states;
    for (int i = 0; i < 4; ++i) {
        states[i] = board.Shown();
        board.Step(game.round[i % 2]);
    }
    if (board.Shown() != states[0] || states[0] == states[1]) {
        state.SkipWithError("the answers did not take the board round and back");
        return;
    }
    int at = 0;
    TimeRounds(state, game, timed, [&](int) {
        const int paints = board.Set(states[at], states[(at + 1) % 4]);
        at = (at + 1) % 4;
        return paints;
    });
}

// ---- The lists window ------------------------------------------------------

// The lists window opened on the tables, the game's or the plain one: the
// questions built, sorted and shown as it opens.
template <typename Window>
void ListsOpen(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    const knowledge::KnowledgeBase kb = list();
    for (auto _ : state) {
        auto* window = new Window(kb);
        window->show();
        if (!bench::Drew(state, bench::Flush()))
            return;
        state.PauseTiming();
        window->close();
        bench::Flush();
        state.ResumeTiming();
    }
    bench::NothingLeftToDraw(state);
}

// The first click on Objects in a window just opened: the objects built,
// sorted and shown.
void ListsFirstObjects(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    const knowledge::KnowledgeBase kb = list();
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new upkeep::Form1(kb);
        window->show();
        bench::Flush();
        state.ResumeTiming();
        toolkit::SetOptionValue(window->Option2, true);
        if (!bench::Drew(state, bench::Flush()))
            return;
        state.PauseTiming();
        state.counters["items"] = window->List->model()->rowCount();
        window->close();
        bench::Flush();
        state.ResumeTiming();
    }
    bench::NothingLeftToDraw(state);
}

// A later click on one list while the tables stand as they were: the other
// list is shown untimed between two, so that every timed click fills the
// list view anew.
void ListsAgain(benchmark::State& state, bool objects) {
    const knowledge::KnowledgeBase kb = bench::FlatList();
    auto* window = new upkeep::Form1(kb);
    window->show();
    bench::Flush();
    QRadioButton* timed = objects ? window->Option2 : window->Option1;
    QRadioButton* other = objects ? window->Option1 : window->Option2;
    for (auto _ : state) {
        state.PauseTiming();
        toolkit::SetOptionValue(other, true);
        bench::Flush();
        state.ResumeTiming();
        toolkit::SetOptionValue(timed, true);
        if (!bench::Drew(state, bench::Flush()))
            break;
    }
    bench::NothingLeftToDraw(state);
    state.counters["items"] = window->List->model()->rowCount();
    window->close();
    bench::Flush();
}

// A click on the option in the plain window: every click builds, converts,
// sorts and shows, the first as every later one. The texts are checked
// against the game's first.
void ListsClickBaseline(benchmark::State& state, knowledge::KnowledgeBase (*list)(), bool objects) {
    const knowledge::KnowledgeBase kb = list();
    if (bench::PlainItems(kb, objects) !=
        upkeep::SortedForReading(objects ? upkeep::ObjectItems(kb) : upkeep::QuestionItems(kb))) {
        state.SkipWithError("the plain list differs from the game's");
        return;
    }
    auto* window = new bench::PlainLists(kb);
    window->show();
    bench::Flush();
    QRadioButton* timed = objects ? window->objects : window->questions;
    QRadioButton* other = objects ? window->questions : window->objects;
    for (auto _ : state) {
        state.PauseTiming();
        other->setChecked(true);
        bench::Flush();
        state.ResumeTiming();
        timed->setChecked(true);
        if (!bench::Drew(state, bench::Flush()))
            break;
    }
    bench::NothingLeftToDraw(state);
    window->close();
    bench::Flush();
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

void EditorShowPosition(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    Editor editor(list());
    const std::int16_t last = editor.Last();
    std::int16_t position = last;
    for (auto _ : state) {
        editor.View().ShownPosition = position;
        editor.View().ShowPosition();
        if (!bench::Drew(state, bench::Flush()))
            return;
        position = position == last ? static_cast<std::int16_t>(last - 1) : last;
    }
    bench::NothingLeftToDraw(state);
}

// An arrow key on the slider, between the last two positions.
void EditorSliderMove(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    Editor editor(list());
    QSlider* slider = editor.View().Slider1;
    slider->setValue(editor.Last() - 1);
    bench::Flush();
    bool up = true;
    for (auto _ : state) {
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
        if (!bench::Drew(state, bench::Flush()))
            return;
        up = !up;
    }
    bench::NothingLeftToDraw(state);
    if (editor.View().ShownPosition < editor.Last() - 1)
        state.SkipWithError("the slider did not move the record");
}

void EditorBaseline(benchmark::State& state, knowledge::KnowledgeBase (*list)()) {
    Editor editor(list());
    upkeep::frmView& view = editor.View();
    view.ShownPosition = static_cast<std::int16_t>(editor.Last() - 1);
    view.ShowPosition();
    const auto beforeLast = editor.Captions();
    view.ShownPosition = editor.Last();
    view.ShowPosition();
    const auto last = editor.Captions();
    bench::Flush();
    bool first = true;
    for (auto _ : state) {
        const auto& c = first ? beforeLast : last;
        view.Label1->setText(c[0]);
        view.Label2->setText(c[1]);
        view.Label3->setText(c[2]);
        view.Label4->setText(c[3]);
        view.Command12->setText(c[4]);
        if (!bench::Drew(state, bench::Flush()))
            return;
        first = !first;
    }
    bench::NothingLeftToDraw(state);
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

void BoardRows(const char* name, BoardGame game, BoardStep timed) {
    benchmark::RegisterBenchmark(name, BoardAnswer, game, timed)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(name) + "/baseline").c_str(), BoardAnswerBaseline,
                                 game, timed)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

template <typename... Args>
void Register(const std::string& name, void (*run)(benchmark::State&, Args...), Args... args) {
    benchmark::RegisterBenchmark(name.c_str(), run, args...)->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    BoardRows("board: forward answer", kNinthPage, BoardStep::Forward);
    BoardRows("board: changed answer", kNinthPage, BoardStep::Change);
    BoardRows("board: changed answer, question 199 of 200", kLastQuestion, BoardStep::Change);
    BoardRows("board: forward answer, starter list", kStarterGame, BoardStep::Forward);
    BoardRows("board: changed answer, starter list", kStarterGame, BoardStep::Change);

    using List = knowledge::KnowledgeBase (*)();
    const struct {
        const char* suffix;
        List list;
    } lists[] = {{"", bench::FlatList},
                 {", starter list", bench::StarterList},
                 {", maximal list", bench::MaximalList}};
    for (const auto& l : lists) {
        Register(std::string("lists: questions, window opened") + l.suffix,
                 ListsOpen<upkeep::Form1>, l.list);
        Register(std::string("lists: questions, window opened") + l.suffix + "/baseline",
                 ListsOpen<bench::PlainLists>, l.list);
        Register(std::string("lists: objects, first click") + l.suffix, ListsFirstObjects, l.list);
        Register(std::string("lists: objects") + l.suffix + "/baseline", ListsClickBaseline, l.list,
                 true);
    }
    Register("lists: objects, again", ListsAgain, true);
    Register("lists: questions, again", ListsAgain, false);
    Register("lists: questions/baseline", ListsClickBaseline, List{bench::FlatList}, false);

    const struct {
        const char* suffix;
        List list;
    } searches[] = {{"", FlatSearch},
                    {", starter list", bench::StarterList},
                    {", maximal list", MaximalSearch}};
    for (const auto& l : searches) {
        Register(std::string("editor: show") + l.suffix, EditorShowPosition, l.list);
        Register(std::string("editor: show") + l.suffix + "/baseline", EditorBaseline, l.list);
    }
    Register("editor: slider", EditorSliderMove, List{FlatSearch});
    Register("editor: slider/baseline", EditorBaseline, List{FlatSearch});
    benchmark::RegisterBenchmark("START: later press", StartLaterPress)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
