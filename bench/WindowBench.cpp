// SPDX-License-Identifier: GPL-3.0-or-later
// What each action at the game's limits costs on real (offscreen) windows,
// the paint of the result included, beside the same changes made directly.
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
#include <QStringList>
#include <QStringListModel>
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "bench/Lists.h"
#include "bench/Support.h"
#include "knowledge/ListFile.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Twips.h"
#include "upkeep/Form1.h"
#include "upkeep/ListsLogic.h"
#include "upkeep/frmView.h"

namespace {

using play::kRows;

// ---- The board -------------------------------------------------------------

// A game on the chain list at the foot of its ninth page: questions 1 to 196
// answered, question 197 waiting on row 21. Two answers take turns there:
// the forward answer (Yes on row 21 shows question 198 on row 22 and moves
// the bold to it) and the changed answer (row 20's answer changed while row
// 22 waits: row 21 is asked again, with another question, and row 22 goes).
// Each replays the 196 answers before it. The row 20 answer alternates, so
// four states take turns: A0, B0 (forward), A1 (changed), B1 (forward), A0.
struct RowState {
    QString caption;
    bool yes = false;
    bool no = false;
    bool bold = false;
    bool visible = false;
    bool operator==(const RowState&) const = default;
};
using BoardState = std::array<RowState, kRows + 1>;

class Board {
  public:
    Board() {
        state_.kb = bench::ChainList();
        board_ = new play::frmMain2(state_);
        board_->show();
        bench::Flush();
        while (state_.board.PageStart + state_.board.CurrentRow - 1 < 197)
            toolkit::SetOptionValue(board_->Yes[state_.board.CurrentRow], true);
        bench::Flush();
    }
    ~Board() {
        board_->close();
        bench::Flush();
    }
    bool Ready() const { return state_.board.PageStart == 177 && state_.board.CurrentRow == 21; }
    void Forward() {
        toolkit::SetOptionValue(board_->Yes[21], true);
        bench::Flush();
    }
    void Change() {
        toolkit::SetOptionValue(board_->Yes[20]->isChecked() ? board_->No[20] : board_->Yes[20],
                                true);
        bench::Flush();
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
    void Set(const BoardState& from, const BoardState& to) {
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
        bench::Flush();
    }

  private:
    play::Module1 state_;
    play::frmMain2* board_ = nullptr;
};

enum class BoardStep { Forward, Change };

template <typename Act>
double Timed(Act act) {
    const auto begin = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BoardAnswer(benchmark::State& state, BoardStep timed) {
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the game did not reach question 197");
        return;
    }
    for (auto _ : state) {
        const double forward = Timed([&] { board.Forward(); });
        const double change = Timed([&] { board.Change(); });
        state.SetIterationTime(timed == BoardStep::Forward ? forward : change);
    }
}

void BoardAnswerBaseline(benchmark::State& state, BoardStep timed) {
    Board board;
    // The four states the game showed, each in turn, once a round has given
    // the hidden rows the captions they keep from then on.
    for (int i = 0; i < 4; ++i)
        i % 2 == 0 ? board.Forward() : board.Change();
    std::array<BoardState, 4> states;
    for (int i = 0; i < 4; ++i) {
        states[i] = board.Shown();
        if (i % 2 == 0)
            board.Forward();
        else
            board.Change();
    }
    if (board.Shown() != states[0] || states[1] == states[3]) {
        state.SkipWithError("the answers did not take the board round its four states");
        return;
    }
    int at = 0;
    for (auto _ : state) {
        const double forward = Timed([&] { board.Set(states[at], states[at + 1]); });
        const double change = Timed([&] { board.Set(states[at + 1], states[(at + 2) % 4]); });
        state.SetIterationTime(timed == BoardStep::Forward ? forward : change);
        at = (at + 2) % 4;
    }
}

// ---- The lists window ------------------------------------------------------

// Each iteration shows one list; the other is put back untimed, so that
// every click fills the list box anew.
void ListsFill(benchmark::State& state, bool objects) {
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
        bench::Flush();
    }
    state.counters["items"] = window->List->model()->rowCount();
    window->close();
    bench::Flush();
}

// The same texts, sorted beforehand, set in one go on a list set up like the
// game's: a list view over a string list, its size, font and uniform rows.
// It makes no item current, as the game does for a screen reader: that is
// the game's own work.
void ListsFillBaseline(benchmark::State& state, bool objects) {
    const knowledge::KnowledgeBase kb = bench::FlatList();
    const QStringList texts =
        upkeep::SortedForReading(objects ? upkeep::ObjectItems(kb) : upkeep::QuestionItems(kb));
    QStringListModel items;
    auto list = std::make_unique<QListView>();
    list->setModel(&items);
    list->resize(toolkit::TwipsSize(7665, 3765));
    list->setFont(toolkit::FormFont());
    list->setUniformItemSizes(true);
    list->show();
    bench::Flush();
    for (auto _ : state) {
        // Emptied untimed, as the game's list is by the other choice.
        state.PauseTiming();
        items.setStringList({});
        bench::Flush();
        state.ResumeTiming();
        items.setStringList(texts);
        bench::Flush();
    }
    state.counters["items"] = items.rowCount();
}

// ---- The record editor -----------------------------------------------------

// The editor on a list where only position 1 leads to 1000: showing 999 or
// 1000 searches every record for the one that leads there.
class Editor {
  public:
    Editor() : kb_(bench::SearchList()), view_(new upkeep::frmView(nullptr, kb_, seen_)) {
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
    std::array<QString, 5> Captions() const {
        return {view_->Label1->text(), view_->Label2->text(), view_->Label3->text(),
                view_->Label4->text(), view_->Command12->text()};
    }

  private:
    knowledge::KnowledgeBase kb_;
    knowledge::ListSeen seen_;
    upkeep::frmView* view_;
};

void EditorShowPosition(benchmark::State& state) {
    Editor editor;
    std::int16_t position = 1000;
    for (auto _ : state) {
        editor.View().ShownPosition = position;
        editor.View().ShowPosition();
        bench::Flush();
        position = position == 1000 ? 999 : 1000;
    }
}

// An arrow key on the slider, between 999 and 1000.
void EditorSliderMove(benchmark::State& state) {
    Editor editor;
    QSlider* slider = editor.View().Slider1;
    slider->setValue(999);
    bench::Flush();
    bool up = true;
    for (auto _ : state) {
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
        bench::Flush();
        up = !up;
    }
    if (editor.View().ShownPosition != 999 && editor.View().ShownPosition != 1000)
        state.SkipWithError("the slider did not move the record");
}

void EditorBaseline(benchmark::State& state) {
    Editor editor;
    upkeep::frmView& view = editor.View();
    view.ShownPosition = 999;
    view.ShowPosition();
    const auto at999 = editor.Captions();
    view.ShownPosition = 1000;
    view.ShowPosition();
    const auto at1000 = editor.Captions();
    bench::Flush();
    bool first = true;
    for (auto _ : state) {
        const auto& c = first ? at999 : at1000;
        view.Label1->setText(c[0]);
        view.Label2->setText(c[1]);
        view.Label3->setText(c[2]);
        view.Label4->setText(c[3]);
        view.Command12->setText(c[4]);
        bench::Flush();
        first = !first;
    }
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

BENCHMARK_CAPTURE(BoardAnswer, forward, BoardStep::Forward)
    ->Name("board: forward answer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardAnswerBaseline, forward, BoardStep::Forward)
    ->Name("board: forward answer/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardAnswer, changed, BoardStep::Change)
    ->Name("board: changed answer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardAnswerBaseline, changed, BoardStep::Change)
    ->Name("board: changed answer/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFill, objects, true)->Name("lists: objects")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFillBaseline, objects, true)
    ->Name("lists: objects/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFill, questions, false)
    ->Name("lists: questions")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFillBaseline, questions, false)
    ->Name("lists: questions/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorShowPosition)->Name("editor: show")->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorBaseline)->Name("editor: show/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorSliderMove)->Name("editor: slider")->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorBaseline)->Name("editor: slider/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(StartLaterPress)->Name("START: later press")->Unit(benchmark::kMicrosecond);
