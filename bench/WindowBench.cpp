// What each action at the game's limits costs on real (offscreen) windows,
// the paint of the result included, beside setting the same texts on plain
// widgets directly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QVBoxLayout>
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

// A game on the chain list with 198 questions answered yes: question 199 waits
// on the first row of the tenth page. Answering it replays the 198 answers
// before it and redraws the 22 rows. (Question 200 is the last a game can
// record: answering it ends the game with the limit's box.)
class Board {
  public:
    Board() {
        state_.kb = bench::ChainList();
        board_ = new play::frmMain2(state_);
        board_->show();
        bench::Flush();
        for (int n = 1; n <= 198; ++n)
            toolkit::SetOptionValue(board_->Yes[state_.board.CurrentRow], true);
        bench::Flush();
    }
    ~Board() {
        board_->close();
        bench::Flush();
    }
    bool Ready() const {
        return state_.board.PageStart == 199 && state_.board.CurrentRow == 1 &&
               board_->Frame1[1]->isVisible();
    }
    // Yes on question 199 shows question 200; No shows a guess.
    void Answer(bool yes) {
        toolkit::SetOptionValue(yes ? board_->Yes[1] : board_->No[1], true);
        bench::Flush();
    }
    std::array<QString, kRows + 1> Captions() const {
        std::array<QString, kRows + 1> out;
        for (int r = 1; r <= kRows; ++r)
            out[r] = board_->Label1[r]->text();
        return out;
    }
    play::frmMain2& Window() { return *board_; }

  private:
    play::Module1 state_;
    play::frmMain2* board_ = nullptr;
};

void BoardAnswer(benchmark::State& state) {
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the game did not reach question 199");
        return;
    }
    bool yes = true;
    for (auto _ : state) {
        board.Answer(yes);
        yes = !yes;
    }
}

// The same captions set on the same widgets directly. The reference also
// draws the pair of options the click changed again, as any click on them
// draws them.
void BoardAnswerBaseline(benchmark::State& state, bool redrawOptions) {
    Board board;
    board.Answer(true);
    const auto afterYes = board.Captions();
    board.Answer(false);
    const auto afterNo = board.Captions();
    bool yes = true;
    for (auto _ : state) {
        const auto& captions = yes ? afterYes : afterNo;
        for (int r = 1; r <= kRows; ++r)
            board.Window().Label1[r]->setText(captions[r]);
        if (redrawOptions) {
            board.Window().Yes[1]->update();
            board.Window().No[1]->update();
        }
        bench::Flush();
        yes = !yes;
    }
}

// ---- The lists window ------------------------------------------------------

QStringList Texts(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& item : items)
        out.append(toolkit::FromBytes(item));
    return out;
}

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
    state.counters["items"] = window->List->count();
    window->close();
    bench::Flush();
}

// The same texts into a list box that sorts them itself, in one call.
void ListsFillBaseline(benchmark::State& state, bool objects) {
    const knowledge::KnowledgeBase kb = bench::FlatList();
    const QStringList texts = Texts(objects ? upkeep::ObjectItems(kb) : upkeep::QuestionItems(kb));
    auto list = std::make_unique<QListWidget>();
    list->resize(toolkit::TwipsSize(7665, 3765));
    list->setSortingEnabled(true);
    list->show();
    bench::Flush();
    for (auto _ : state) {
        list->clear();
        list->addItems(texts);
        bench::Flush();
    }
    state.counters["items"] = list->count();
}

// ---- The record editor -----------------------------------------------------

// The editor on a list where only position 1 leads to 1000: showing 999 or
// 1000 searches every record for the one that leads there.
class Editor {
  public:
    Editor() : kb_(bench::SearchList()), view_(new upkeep::frmView(nullptr, kb_)) {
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

// START on the full list: the run counter, the load, the board built and
// drawn. The start window is made and the board closed untimed. Between the
// two halves a player reads "Think of an object" and presses OK: the halves
// are also timed apart, as the two waits a player sees.
enum class StartPart { Whole, ToTheBox, FromTheBox };

void StartToBoard(benchmark::State& state, StartPart part) {
    auto& boxes = static_cast<bench::OkBoxes&>(toolkit::Boxes());
    for (auto _ : state) {
        auto module = std::make_unique<play::Module1>();
        auto* start = new play::frmStart(*module);
        start->show();
        bench::Flush();
        const auto begin = std::chrono::steady_clock::now();
        start->Command1->click();
        bench::Flush();
        const auto end = std::chrono::steady_clock::now();
        const auto from = part == StartPart::FromTheBox ? boxes.lastBox : begin;
        const auto to = part == StartPart::ToTheBox ? boxes.lastBox : end;
        state.SetIterationTime(std::chrono::duration<double>(to - from).count());
        auto* board = bench::OpenWindow<play::frmMain2>();
        if (!board) {
            state.SkipWithError("START did not open the board");
            break;
        }
        board->close();
        bench::Flush();
    }
}

// The same file read in one go and a board of plain widgets: a menu bar and
// 22 rows of two options and a label, the first row captioned.
class PlainBoard : public QWidget {
  public:
    explicit PlainBoard(const QString& firstCaption) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QMenuBar(this);
        bar->addMenu(QStringLiteral("&Menu"));
        layout->setMenuBar(bar);
        auto* client = new QWidget(this);
        client->setFixedSize(toolkit::TwipsSize(7800, 6135));
        layout->addWidget(client);
        for (int r = 1; r <= kRows; ++r) {
            auto* frame = new QFrame(client);
            frame->setGeometry(toolkit::TwipsRect(90, 180 + 270 * (r - 1), 7485, 195));
            (new QRadioButton(QStringLiteral("Yes"), frame))
                ->setGeometry(toolkit::TwipsRect(0, 0, 645, 195));
            (new QRadioButton(QStringLiteral("No"), frame))
                ->setGeometry(toolkit::TwipsRect(630, 0, 735, 195));
            auto* label = new QLabel(r == 1 ? firstCaption : QString(), frame);
            label->setGeometry(toolkit::TwipsRect(1350, 0, 6295, 195));
            frame->setVisible(r == 1);
        }
    }
};

void StartToBoardBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const std::string bytes = bench::ReadInOneGo(knowledge::kListFileName);
        auto* board = new PlainBoard(QString::fromLatin1(bytes.data(), bytes.find('\r')));
        board->show();
        bench::Flush();
        state.PauseTiming();
        delete board;
        bench::Flush();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BoardAnswer)
    ->Name("board: answer 199 of a game (replay, 22 rows)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardAnswerBaseline, captions, false)
    ->Name("board: answer 199 of a game (replay, 22 rows)/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BoardAnswerBaseline, options, true)
    ->Name(
        "board: answer 199 of a game (replay, 22 rows)/reference: captions and the two options "
        "redrawn")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFill, objects, true)
    ->Name("lists: objects (2000, sorted)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFillBaseline, objects, true)
    ->Name("lists: objects (2000, sorted)/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFill, questions, false)
    ->Name("lists: questions (1000, sorted)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListsFillBaseline, questions, false)
    ->Name("lists: questions (1000, sorted)/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorShowPosition)
    ->Name("editor: show position 1000 (search 1000)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorBaseline)
    ->Name("editor: show position 1000 (search 1000)/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorSliderMove)->Name("editor: slider move to 1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorBaseline)
    ->Name("editor: slider move to 1000/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartToBoard, whole, StartPart::Whole)
    ->Name("START: to the board shown")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartToBoard, box, StartPart::ToTheBox)
    ->Name("START: to the think box (counter stored, list loaded)")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartToBoard, board, StartPart::FromTheBox)
    ->Name("START: OK on the think box to the board shown")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StartToBoardBaseline)
    ->Name("START: to the board shown/baseline")
    ->Unit(benchmark::kMicrosecond);
