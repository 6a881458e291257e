// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines of the process benchmarks, built the same way as the game
// and started the same way, with the same probe:
//   label  a window with one label, the least window that starts the font
//          system: a yardstick;
//   plain  the game done the simplest sound way: the guard of one game per
//          list (the kernel's lock and a plain Unix socket), the start
//          window with its fonts, and a START that stores the run counter,
//          loads the list into its tables, shows the think box and the
//          board with its menu bar in the forms' font; on the board, each
//          window of the menu and the teaching window, made plainly of the
//          same controls. The windows carry the game's names, so that the
//          probe hook plays both alike.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "bench/Plain.h"
#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/SaveReport.h"
#include "toolkit/Twips.h"

namespace {

using toolkit::TwipsRect;

// The simplest sound guard of one game per list: the kernel's lock on a
// file beside the list, taken before any window, and a Unix socket in the
// player's runtime folder, named after the list's real path, on which a
// second start could ask this game to come forward.
class PlainGuard {
  public:
    // Needs the QApplication to exist, since the notifier is tied to it. Each early return leaves
    // the fields in a state the destructor can handle: -1 for a descriptor not opened, null for a
    // notifier not made.
    PlainGuard() {
        char real[PATH_MAX];
        // The real path makes two ways to one list, through a symbolic link say, give the same
        // lock file and socket names. When it cannot be resolved, the plain file name serves.
        const std::string list =
            ::realpath(knowledge::kListFileName, real) ? real : knowledge::kListFileName;
        // The descriptor stays open as long as this object, because the kernel drops the lock when
        // the open file is closed.
        lock_ = ::open((list + ".baseline-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lock_ >= 0)
            ::flock(lock_, LOCK_EX | LOCK_NB);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The hash stands in for the list's path, which may be long, as a socket's address has
        // room for a short path only.
        path_ = std::string(runtime ? runtime : "/tmp") + "/ponderix-baseline-" +
                std::to_string(std::hash<std::string>{}(list));
        // The size leaves out the closing zero, so a path that exactly fills sun_path is too long
        // as well: with the 108 bytes of Linux, 107 characters are the most. The copy below takes
        // size() + 1 bytes to bring the zero along.
        if (path_.size() >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
        ::unlink(path_.c_str());
        door_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // The three calls run in order and stop at the first failure. door_ may then hold an open
        // socket without a notifier; the destructor closes it.
        if (door_ < 0 ||
            ::bind(door_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(door_, 8) != 0)
            return;
        notifier_ = new QSocketNotifier(door_, QSocketNotifier::Read, qApp);
        QObject::connect(notifier_, &QSocketNotifier::activated, qApp, [this] {
            // The caller must be taken off the queue even though nothing is read from it: left
            // there, it would keep the socket readable and the notifier would fire again and
            // again. The socket does not block, so a caller already gone gives -1 rather than a
            // wait.
            const int caller = ::accept4(door_, nullptr, nullptr, SOCK_CLOEXEC);
            if (caller >= 0)
                ::close(caller);
            // Null when none of this program's windows is the active one; nothing is raised then.
            if (QWidget* front = QApplication::activeWindow())
                front->raise();
        });
    }
    ~PlainGuard() {
        // The notifier goes before the socket is closed, so that Qt never watches a closed
        // descriptor.
        delete notifier_;
        if (door_ >= 0) {
            ::close(door_);
            ::unlink(path_.c_str());
        }
        if (lock_ >= 0)
            ::close(lock_);
    }
    // A copy would close the same descriptors twice, and the notifier's slot holds the address of
    // this one object.
    PlainGuard(const PlainGuard&) = delete;
    PlainGuard& operator=(const PlainGuard&) = delete;

  private:
    int lock_ = -1;
    int door_ = -1;
    // Kept for the destructor, which removes the socket's file by this name.
    std::string path_;
    QSocketNotifier* notifier_ = nullptr;
};

// A plain dialog of the game's controls, placed in twips.
struct Part {
    // Bold is a label in the bold form font, and Frame a titled group box. A frame does not own
    // the controls drawn inside it: all parts are children of the dialog.
    enum Kind { Label, Bold, Edit, Button, Slider, Frame } kind;
    // Read as Latin-1 and copied while PlainDialog runs, so a pointer into the tables' texts need
    // only last for that call.
    const char* caption;
    QRect box;
};

// The dialog is returned hidden, for the caller to run with exec or show. It deletes itself when
// closed, so it has to live on the heap and must not be used afterwards. The parts are made in the
// order given, which is also their stacking and tab order: a frame has to come before the label
// that lies over it.
QDialog* PlainDialog(QWidget* owner, const char* name, const char* title, QSize size,
                     std::initializer_list<Part> parts) {
    auto* dialog = new QDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QString::fromLatin1(title));
    dialog->setFixedSize(size);
    dialog->setFont(toolkit::FormFont());
    for (const Part& part : parts) {
        const QString caption = QString::fromLatin1(part.caption);
        QWidget* made = nullptr;
        switch (part.kind) {
            case Part::Label:
            case Part::Bold: {
                auto* label = new QLabel(caption, dialog);
                // A box of 195 twips is 13 pixels high at 96 pixels to the inch, one line of text,
                // and is not wrapped. One of 465 twips is 31 pixels high and is.
                label->setWordWrap(part.box.height() > 13);
                if (part.kind == Part::Bold)
                    label->setFont(toolkit::FormFont(true));
                made = label;
                break;
            }
            case Part::Edit:
                made = new QLineEdit(caption, dialog);
                break;
            case Part::Button:
                made = new QPushButton(caption, dialog);
                break;
            case Part::Slider:
                made = new QSlider(Qt::Horizontal, dialog);
                break;
            case Part::Frame:
                made = new QGroupBox(caption, dialog);
                made->setFont(toolkit::FormFont(true));
                break;
        }
        // Each kind has its case above, so made is never null here.
        made->setGeometry(part.box);
    }
    return dialog;
}

// Position 1 is read without a test: PlainLoad accepts no list without a record. The buttons are
// not connected, so the window stays on that position.
void ShowEditor(QWidget* board, const knowledge::KnowledgeBase& kb) {
    QDialog* editor = PlainDialog(
        board, "frmView", "Edit", toolkit::TwipsSize(5640, 5490),
        {{Part::Bold, "Position number: 1", TwipsRect(90, 90, 1590, 195)},
         {Part::Slider, "", TwipsRect(2070, 90, 3435, 375)},
         {Part::Frame, "Question:", TwipsRect(90, 540, 5415, 645)},
         {Part::Label, kb.Questions[1].c_str(), TwipsRect(270, 810, 5055, 195)},
         {Part::Frame, "Yes Answer", TwipsRect(90, 1260, 5415, 645)},
         {Part::Label, kb.YesAnswers[1].c_str(), TwipsRect(270, 1530, 5055, 195)},
         {Part::Frame, "No Answer", TwipsRect(90, 1980, 5415, 645)},
         {Part::Label, kb.NoAnswers[1].c_str(), TwipsRect(270, 2250, 5055, 195)},
         {Part::Button, "&Return to the program", TwipsRect(90, 2790, 2625, 375)},
         {Part::Button, "Go &to 'yes' position", TwipsRect(90, 3240, 2625, 375)},
         {Part::Button, "&Go to 'no' position", TwipsRect(90, 3690, 2625, 375)},
         {Part::Button, "&Edit question", TwipsRect(90, 4140, 2625, 375)},
         {Part::Button, "Edit '&yes' answer", TwipsRect(90, 4590, 2625, 375)},
         {Part::Button, "Edit '&no' answer", TwipsRect(90, 5040, 2625, 375)},
         {Part::Button, "&Up one position", TwipsRect(2880, 2790, 2625, 375)},
         {Part::Button, "&Down one position", TwipsRect(2880, 3240, 2625, 375)},
         {Part::Button, "Re-select &position", TwipsRect(2880, 3690, 2625, 375)},
         {Part::Button, "&Find feature not implemented yet", TwipsRect(2880, 4140, 2625, 375)},
         {Part::Button, "&Search again", TwipsRect(2880, 4590, 2625, 375)},
         {Part::Button, "&Back in thread", TwipsRect(2880, 5040, 2625, 375)}});
    // Connected before exec, which returns only after the window has finished. The slot uses the
    // board alone, not the closing editor.
    QObject::connect(editor, &QDialog::finished, board, [board] {
        QMessageBox::information(board, QStringLiteral("Ponderix"),
                                 QString::fromLatin1(toolkit::kRestartText));
    });
    editor->exec();
}

// It is not handed the tables, so nothing typed here can reach the list. exec holds the board
// until the window is closed.
void ShowReset(QWidget* board) {
    PlainDialog(
        board, "frmDel", "Delete", toolkit::TwipsSize(5010, 4950),
        {{Part::Bold, "WARNING: this deletes every object and question of the list.",
          TwipsRect(90, 90, 4875, 465)},
         {Part::Label, "Type the first question of the new list:", TwipsRect(90, 720, 4875, 465)},
         {Part::Edit, "Is it alive?", TwipsRect(90, 1170, 4785, 285)},
         {Part::Label,
          "Type an object for which the answer is yes:", TwipsRect(90, 1620, 4785, 465)},
         {Part::Edit, "A dog", TwipsRect(90, 2070, 4785, 285)},
         {Part::Label,
          "Type an object for which the answer is no:", TwipsRect(90, 2520, 4785, 465)},
         {Part::Edit, "A house", TwipsRect(90, 2970, 4785, 285)},
         {Part::Label, "Type \"I am sure\" to confirm:", TwipsRect(90, 3420, 4785, 465)},
         {Part::Edit, "Are you sure you want to delete every object?",
          TwipsRect(90, 3870, 4785, 285)},
         {Part::Label, "Then click OK, or click CANCEL to abort.", TwipsRect(90, 4230, 4785, 195)},
         {Part::Button, "OK", TwipsRect(90, 4500, 1095, 375)},
         {Part::Button, "Cancel", TwipsRect(1260, 4500, 1095, 375)}})
        ->exec();
}

void ShowTeaching() {
    // No owner, because the board closes right after this call and would take a child window down
    // with it. For the same reason it is shown and not run with exec, so that the call returns at
    // once.
    PlainDialog(nullptr, "frmAdd", "Add item", toolkit::TwipsSize(7050, 3150),
                {{Part::Label, "What was the object?", TwipsRect(90, 90, 4875, 195)},
                 {Part::Edit, "", TwipsRect(90, 360, 6855, 285)},
                 {Part::Bold, "Type it as it would follow \"Is it\": a dog, the moon.",
                  TwipsRect(90, 720, 6675, 465)},
                 {Part::Label, "Please type in a question.", TwipsRect(90, 1350, 6855, 465)},
                 {Part::Edit, "", TwipsRect(90, 1890, 6855, 285)},
                 {Part::Button, "Add", TwipsRect(2250, 2610, 1095, 375)},
                 {Part::Button, "Exit", TwipsRect(3420, 2610, 1005, 375)}})
        ->show();
}

// The board: 22 rows of two options and a label, the first question shown,
// and a menu bar above them. An answer shows the next question or a guess
// on the row below; No on a guess teaches.
class PlainBoard : public QWidget {
  public:
    // The board keeps a reference to the tables, which must outlive it. All 22 rows are made here
    // and only hidden or shown later, so an answer creates no option or label.
    explicit PlainBoard(const knowledge::KnowledgeBase& kb) : kb_(kb) {
        setObjectName(QStringLiteral("frmMain2"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Ponderix"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The window takes its size from the layout: the fixed client area plus whatever height
        // the menu bar needs.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* menuBar = new QMenuBar(this);
        layout->setMenuBar(menuBar);
        QMenu* menu = menuBar->addMenu(QStringLiteral("&Menu"));
        const auto item = [this, menu](const char* text, Qt::Key key, auto action) {
            QAction* made = menu->addAction(QString::fromLatin1(text));
            // Qt::Key(0) stands for an entry without a shortcut.
            if (key)
                made->setShortcut(QKeySequence(key));
            // Queued, so that the menu has finished with the click before an action opens a modal
            // window or closes the board.
            connect(made, &QAction::triggered, this, action, Qt::QueuedConnection);
        };
        item("&Edit the Objects / Questions", Qt::Key_F1, [this] { ShowEditor(this, kb_); });
        item("&Show all Objects / Questions", Qt::Key_F2, [this] {
            auto* lists = new bench::PlainLists(kb_);
            // The window type is passed along with the parent; without it the dialog would become
            // a control inside the board.
            lists->setParent(this, Qt::Dialog);
            lists->exec();
        });
        menu->addSeparator();
        item("&Delete all Objects", Qt::Key(0), [this] { ShowReset(this); });
        menu->addSeparator();
        item("E&xit", Qt::Key(0), [this] { close(); });

        auto* client = new QWidget(this);
        client->setFixedSize(toolkit::TwipsSize(7800, 6135));
        client->setFont(toolkit::FormFont());
        layout->addWidget(client);
        for (int r = 1; r <= kRows; ++r) {
            // Each row has a frame of its own because radio buttons exclude their siblings: under
            // one parent, a Yes on row 2 would clear the answer on row 1.
            rows_[r].frame = new QFrame(client);
            // Row 1 is at 180 twips and row 22 at 180 + 270 * 21 = 5850, ending at 6045, inside
            // the client's 6135.
            rows_[r].frame->setGeometry(TwipsRect(90, 180 + 270 * (r - 1), 7485, 195));
            for (bool yes : {true, false}) {
                auto* option = new QRadioButton(yes ? QStringLiteral("Yes") : QStringLiteral("No"),
                                                rows_[r].frame);
                // Yes_1 to Yes_22 and No_1 to No_22.
                option->setObjectName((yes ? QStringLiteral("Yes_") : QStringLiteral("No_")) +
                                      QString::number(r));
                option->setGeometry(yes ? TwipsRect(0, 0, 645, 195) : TwipsRect(630, 0, 735, 195));
                // clicked, not toggled: the clearing of rows in Answer then does not count as an
                // answer, and a second click on the chosen option does. Queued, because Answer may
                // close the board that owns the option.
                connect(
                    option, &QRadioButton::clicked, this, [this, r, yes] { Answer(r, yes); },
                    Qt::QueuedConnection);
                (yes ? rows_[r].yes : rows_[r].no) = option;
            }
            rows_[r].label = new QLabel(rows_[r].frame);
            rows_[r].label->setGeometry(TwipsRect(1350, 0, 6295, 195));
            rows_[r].frame->setVisible(r == 1);
        }
        // Last, since Ask writes to a row that must already have its controls.
        Ask(1, knowledge::QuestionCaption(kb_.Questions[1]), 1);
    }

  private:
    static constexpr int kRows = 22;
    struct Row {
        QFrame* frame = nullptr;
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
        QLabel* label = nullptr;
        int position = 0;  // 0 on a guess
    };

    // The position must be 0 or a valid index into the tables, as Answer uses it to look up the
    // next step. The row is filled before it is shown.
    void Ask(int r, const std::string& caption, int position) {
        rows_[r].label->setText(toolkit::FromBytes(caption));
        rows_[r].position = position;
        rows_[r].frame->show();
    }

    // Any visible row can be answered again, not just the lowest. The rows below belong to the
    // former answer, so they are hidden and cleared before the next step is worked out from the
    // tables.
    void Answer(int r, bool yes) {
        for (int below = r + 1; below <= kRows; ++below) {
            rows_[below].frame->hide();
            for (QRadioButton* option : {rows_[below].yes, rows_[below].no}) {
                // Qt does not let the chosen button of an exclusive group be unchecked, so the
                // exclusion is lifted for the moment of clearing.
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
            }
        }
        const int p = rows_[r].position;
        // Guesses are handled before the test for the last row, so a guess on row 22 can still be
        // answered.
        if (p == 0) {
            if (yes) {
                QMessageBox::warning(this, QStringLiteral("Narf"),
                                     QStringLiteral("I already know that object."));
            } else {
                // The teaching window is shown before the board closes; otherwise the last window
                // would be gone and Qt would end the program.
                ShowTeaching();
                close();
            }
            return;
        }
        const std::string& answer = yes ? kb_.YesAnswers[p] : kb_.NoAnswers[p];
        // There is no row below this one: rows_ ends at index kRows.
        if (r == kRows)
            return;
        if (!knowledge::IsReference(answer)) {
            // An answer "a dog" becomes "Is it a dog? " and position 0 marks the row as a guess.
            Ask(r + 1, "Is it " + answer + "? ", 0);
            return;
        }
        // The first character is skipped and the number after it read. Without digits atoi gives
        // 0, which the range test refuses; the row below then stays hidden.
        const int next = std::atoi(answer.c_str() + 1);
        if (next >= 1 && next <= kb_.PositionCount)
            Ask(r + 1, knowledge::QuestionCaption(kb_.Questions[next]), next);
    }

    const knowledge::KnowledgeBase& kb_;
    // Counted from 1 like the names of the options; index 0 is left empty.
    std::array<Row, kRows + 1> rows_;
};

// START: the run counter stored, the list loaded, the think box, the board.
void Start(QWidget* start, knowledge::KnowledgeBase& kb) {
    {
        // The block ends the settings object before the list is loaded.
        QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/PonderixBaseline/PonderixBaseline.conf"),
                           QSettings::NativeFormat);
        // A missing value reads as 0, so the first run stores 1.
        settings.setValue(QStringLiteral("Settings/Data"),
                          settings.value(QStringLiteral("Settings/Data")).toInt() + 1);
        // Writes the counter now; otherwise Qt would choose a later moment and the write could
        // fall outside START.
        settings.sync();
    }
    if (!bench::PlainLoad(knowledge::kListFileName, kb)) {
        QMessageBox::critical(start, QStringLiteral("Critical stop"),
                              QStringLiteral("The list file objects.lst cannot be used."));
        // This is the only window open, so closing it ends the program.
        start->close();
        return;
    }
    QMessageBox::information(start, QStringLiteral("Ponderix"),
                             QStringLiteral("Think of an object.\nThen answer the questions that "
                                            "follow."));
    (new PlainBoard(kb))->show();
    // Only after the board is shown, so that there is a window open at every moment and Qt does
    // not quit.
    start->close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    // Handled before the guard, the fonts and the tables, so that the yardstick bears none of
    // their cost.
    if (mode == "label") {
        QLabel label(QStringLiteral("Ponderix"));
        label.show();
        return app.exec();
    }
    if (mode != "plain")
        return 64;
    // Made after the QApplication it uses, and therefore destroyed before it.
    const PlainGuard guard;
    QApplication::setFont(toolkit::SystemFont());
    // It lives here, not in Start, because the board and its windows go on reading it by reference
    // until exec returns.
    knowledge::KnowledgeBase kb;

    // On the heap, as it deletes itself when closed.
    auto* start = new QWidget;
    start->setObjectName(QStringLiteral("frmStart"));
    start->setAttribute(Qt::WA_DeleteOnClose);
    start->setWindowTitle(QStringLiteral("Ponderix, the Ponderix team, 2026"));
    start->setFixedSize(toolkit::TwipsSize(5220, 3195));
    const QRect box = TwipsRect(0, 0, 5175, 2250);
    auto* title = new QLabel(QStringLiteral("Ponderix"), start);
    title->setFont(toolkit::Font(QStringLiteral("Arial"), 48, true));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);
    // Only the place and width come from the box; the height is what the wrapped text needs, so
    // the font and the wrapping must be set first.
    title->setGeometry(box.x(), box.y(), box.width(), title->heightForWidth(box.width()));
    auto* button = new QPushButton(QStringLiteral("START"), start);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(TwipsRect(1440, 2340, 2265, 735));
    button->setFont(toolkit::Font(QStringLiteral("MS Sans Serif"), 13.5, true));
    button->setDefault(true);
    button->setFocus();
    // Queued, so that the button has finished with its click before Start opens message boxes and
    // closes the window that owns it.
    QObject::connect(
        button, &QPushButton::clicked, start, [start, &kb] { Start(start, kb); },
        Qt::QueuedConnection);
    // Without a screen to ask, the window system chooses the place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        start->move(screen->availableGeometry().center() - start->rect().center());
    start->show();
    return app.exec();
}
