// SPDX-License-Identifier: GPL-3.0-or-later
// docs/windows.md is written from the windows themselves: this test builds
// each window, describes its controls, menu and keys, and fails when the
// page says anything else. PONDERIX_WRITE_DOCS=1 writes the page anew.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "play/Module1.h"
#include "play/StartLogic.h"
#include "play/TeachLogic.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Form1.h"
#include "upkeep/ResetLogic.h"
#include "upkeep/ViewLogic.h"
#include "upkeep/frmDel.h"
#include "upkeep/frmView.h"

namespace play {
namespace {

// Makes text fit one Markdown table cell: a bar would end the column, so it is escaped, and a line
// break would end the row. "\n" becomes a space and "\r" is dropped, so "a\r\nb" comes out as "a
// b". Titles and menu texts pass through here too.
std::string Cell(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.replace(QLatin1Char('\r'), QString());
    return out.toStdString();
}

std::string Kind(const QWidget* w) {
    // The order matters: a QRadioButton is also a QAbstractButton, so it must be tested first or
    // it would be listed as a plain button.
    if (qobject_cast<const QRadioButton*>(w))
        return "option button";
    if (qobject_cast<const QAbstractButton*>(w))
        return "button";
    if (qobject_cast<const QLineEdit*>(w))
        return "text box";
    if (qobject_cast<const QSlider*>(w))
        return "slider";
    if (qobject_cast<const QListView*>(w))
        return "list box";
    if (qobject_cast<const QGroupBox*>(w))
        return "frame";
    if (qobject_cast<const QLabel*>(w))
        return "label";
    if (dynamic_cast<const toolkit::Announcer*>(w))
        return "notification";
    // Whatever matches none of the tests above still gets a row, under this word.
    return "container";
}

// For a text box this is its present content, so the page depends on the records Page() sets up
// before it builds the windows. Kinds without a text, such as a slider, give an empty cell.
QString Caption(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

// Rows 2 to 22 of the board repeat row 1: the page shows the first.
bool RepeatedRow(const QString& name) {
    // Anchored at the end and tied to the underscore: "Yes_2" and "Frame1_22" match, "Yes_1" and
    // "Label2" do not. The test runs on the controls of each window, not just the board, so a
    // control elsewhere whose name ends in "_2" would be left out as well.
    static const QRegularExpression repeated(QStringLiteral("_([2-9]|1[0-9]|2[0-2])$"));
    return repeated.match(name).hasMatch();
}

std::string Twips(int pixels) {
    return std::to_string(pixels * toolkit::kTwipsPerPixel);
}

// Builds one window's section from its live state, so the window must already be shown. The
// exception is boxes, which the caller supplies because a window does not tell which boxes it may
// open.
std::string Describe(QWidget* window, const std::string& what,
                     const std::vector<const char*>& boxes) {
    std::ostringstream out;
    out << "## `" << window->objectName().toStdString() << "`: " << what << "\n\n";
    const Qt::WindowFlags flags = window->windowFlags();
    out << "Caption \"" << Cell(window->windowTitle()) << "\"; a "
        << (window->windowType() == Qt::Dialog ? "dialog" : "window") << ", client area "
        << Twips(window->width()) << " x " << Twips(window->height()) << " twips; "
        << (flags & Qt::WindowMinimizeButtonHint ? "minimise button" : "no minimise button") << ", "
        << (flags & Qt::WindowMaximizeButtonHint ? "maximise button" : "no maximise button")
        << ".\n\n";

    // The Tab order, as the focus chain gives it.
    std::vector<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the window. Widgets that
    // Tab does not stop at, or that belong to another top-level window, are passed over. Hidden
    // and disabled ones are not filtered out.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus && w->window() == window)
            chain.push_back(w);
    // Counts from 1, and gives an empty cell to a control that Tab does not reach. The chain still
    // holds the board's repeated rows, so the numbers shown also count controls that the table
    // omits.
    auto tabIndex = [&chain](QWidget* w) -> std::string {
        for (size_t i = 0; i < chain.size(); ++i)
            if (chain[i] == w)
                return std::to_string(i + 1);
        return "";
    };

    out << "| control | kind | caption or text | left | top | width | height | Tab |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    std::vector<std::string> keys;
    // The search goes through every depth, so controls inside frames are found too.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Names starting with "qt_" belong to helper widgets that Qt makes inside its own
        // controls.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || RepeatedRow(name))
            continue;
        // The position is relative to the parent widget: a button in a frame is measured from that
        // frame, not from the window.
        const QRect g = w->geometry();
        out << "| `" << name.toStdString() << "` | " << Kind(w) << " | " << Cell(Caption(w))
            << " | " << Twips(g.x()) << " | " << Twips(g.y()) << " | " << Twips(g.width()) << " | "
            << Twips(g.height()) << " | " << tabIndex(w) << " |\n";
        const QString caption = Caption(w);
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        // Only buttons count here, as an ampersand in a text box is mere content. The bound on amp
        // + 1 keeps a trailing ampersand from yielding a key without a letter. "&Nein" gives
        // "Alt+N".
        if (qobject_cast<QAbstractButton*>(w) && amp >= 0 && amp + 1 < caption.size())
            keys.push_back("Alt+" + caption.mid(amp + 1, 1).toUpper().toStdString() + ": `" +
                           name.toStdString() + "`");
    }
    // This sentence is fixed text, not measured: if the number of rows or their spacing changes,
    // it has to be changed by hand, along with the pattern in RepeatedRow.
    if (window->objectName() == QStringLiteral("frmMain2"))
        out << "\nRows 2 to 22 (`Frame1_2` to `Frame1_22`, each with its `Yes_`, `No_` and "
               "`Label1_`) repeat row 1, 270 twips lower each.\n";

    // A window without a menu bar gives null here and gets no menu part.
    if (auto* bar = window->findChild<QMenuBar*>()) {
        out << "\nMenu:\n\n";
        for (QAction* menu : bar->actions()) {
            out << "- " << Cell(menu->text()) << "\n";
            if (!menu->menu())
                continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                out << "  - " << Cell(item->text());
                if (!item->shortcut().isEmpty())
                    out << " (" << item->shortcut().toString().toStdString() << ")";
                out << "\n";
            }
        }
    }
    if (!keys.empty()) {
        out << "\nAccess keys: ";
        for (size_t i = 0; i < keys.size(); ++i)
            out << (i ? "; " : "") << keys[i];
        out << ".\n";
    }
    out << "\nBoxes it opens, by title: ";
    for (size_t i = 0; i < boxes.size(); ++i)
        out << (i ? ", " : "") << "\"" << boxes[i] << "\"";
    out << ".\n\n";
    return out.str();
}

// Sets up the same records and answer on each run, before any window is built, so that the text
// can be compared byte for byte.
std::string Page() {
    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    testing_support::FillTwoRecords(state.kb);
    state.board.CurrentAnswer = "a cat";
    knowledge::ListSeen seen;
    const char* program = toolkit::kProgramTitle;

    std::ostringstream page;
    page << "# The windows\n\n"
            "Each window of the game: its controls with their names, kinds, captions, places "
            "and sizes in twips (1440 to the inch; a twip is 1/15 of a pixel at 96 dpi, so the "
            "figures are the laid-out pixels times 15), and their place in the Tab order; its "
            "menu, its access keys, and the titles of the boxes it opens. "
            "This page is written by `tests/play/WindowsDocTest.cpp` from the windows "
            "themselves (run it with `PONDERIX_WRITE_DOCS=1` to write it anew) and that test "
            "fails when the page and the windows differ.\n\n"
            "Keys every dialog shares: Enter presses the focused button (or the default "
            "button); Esc presses the dialog's cancel button where it has one. On the board, "
            "Y and N answer the waiting question.\n\n";

    // Each window is made by a function, so it is built only when its turn comes; the functions
    // refer to the locals above and must not outlive this call. The array's order is the order of
    // the page. The box titles are listed by hand, so a new box must be added here for the page to
    // name it.
    const struct {
        std::function<QWidget*()> make;
        std::string what;
        std::vector<const char*> boxes;
    } windows[] = {
        {[&] { return new frmStart(state); },
         "the start window",
         {"Welcome", program, "Critical stop"}},
        {[&] { return new frmMain2(state); }, "the question board", {"Narf", program, "Stop"}},
        {[&] { return new frmAdd(state); },
         "the teaching dialog",
         {kChangeEntryTitle, kStep2Title, toolkit::kTryAgainTitle, program}},
        {[&] { return new upkeep::frmView(nullptr, state.kb, seen); },
         "the record editor",
         {upkeep::kReselectTitle, toolkit::kTryAgainTitle, program}},
        {[&] { return new upkeep::Form1(state.kb); }, "the lists window", {}},
        {[&] { return new upkeep::frmDel(nullptr, seen); },
         "the reset dialog",
         {toolkit::kTryAgainTitle, program}},
    };
    for (const auto& w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        // The unique_ptr owns the window; if closing deleted it as well, it would be deleted
        // twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Showing the window makes Qt lay it out, so the sizes and positions read next are the
        // final ones.
        window->show();
        page << Describe(window.get(), w.what, w.boxes);
    }
    return page.str();
}

TEST(WindowsDoc, ThePageSaysWhatTheWindowsAre) {
    const std::string path = PONDERIX_SOURCE_DIR "/docs/windows.md";
    const std::string page = Page();
    // Only the variable's presence counts, so even "0" writes the page. This branch returns
    // without comparing anything.
    if (qEnvironmentVariableIsSet("PONDERIX_WRITE_DOCS")) {
        // Binary mode keeps the line ends as they were built, and the temporary stream closes the
        // file at the end of the statement.
        std::ofstream(path, std::ios::binary) << page;
        return;
    }
    EXPECT_EQ(testing_support::ReadFile(path), page)
        << "docs/windows.md is out of date: run play_tests "
           "--gtest_filter=WindowsDoc.* with PONDERIX_WRITE_DOCS=1";
}

}  // namespace
}  // namespace play
