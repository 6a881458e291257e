// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "play/Module1.h"
#include "play/frmAdd.h"
#include "play/frmMain2.h"
#include "play/frmStart.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "upkeep/Form1.h"
#include "upkeep/frmDel.h"
#include "upkeep/frmView.h"

// Every window of the program as a test opens it and drives it by keys, and
// what every window must keep in any language: captions whole in their
// controls, access keys that do not clash.
namespace play {

// Every window, built as it first shows, on the list state holds (whose
// first record leads by Yes to the second, whose No is an object): the board
// holds a game with a guess on row 3. The start window first, the board
// second.
inline std::vector<QWidget*> OpenEveryWindow(Module1& state) {
    std::vector<QWidget*> windows;
    windows.push_back(new frmStart(state));
    auto* board = new frmMain2(state);
    board->show();
    QTest::mouseClick(board->Yes[1], Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(board->No[2], Qt::LeftButton, {}, QPoint(6, 6));
    windows.push_back(board);
    windows.push_back(new frmAdd(state));
    windows.push_back(new upkeep::frmView(board, state.kb, state.listSeen));
    windows.push_back(new upkeep::Form1(state.kb));
    windows.push_back(new upkeep::frmDel(board, state.listSeen));
    for (QWidget* w : windows)
        w->show();
    return windows;
}

// An access key presses its button with a short animation, as a click: done
// once no button of the window is held down any longer.
inline void AccessKey(QWidget* target, Qt::Key key) {
    const QPointer<QWidget> window = target->window();
    QTest::keyClick(target, key, Qt::AltModifier);
    const bool released = QTest::qWaitFor(
        [&window] {
            if (!window)
                return true;
            for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->isDown())
                    return false;
            return true;
        },
        5000);
    EXPECT_TRUE(released) << "the pressed button was never released";
    // Its Click runs from the event loop.
    testing_support::Settle();
}

// Waits for the menu that an access key opens.
inline bool MenuOpens() {
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
}

// The focused control of the window, or the window itself.
inline QWidget* Focus(QWidget* window) {
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == window ? w : window;
}

// Every window, open on a list, in a temporary folder with scripted boxes;
// closed at the end.
class EveryWindowFixture : public ::testing::Test {
  protected:
    void OpenOn(const std::string& list) {
        ASSERT_TRUE(knowledge::ParseKnowledgeBase(list, state.kb).ok());
        windows = OpenEveryWindow(state);
    }
    void TearDown() override {
        boxes.Press(toolkit::Answer::Ok);  // the editor's restart message as it closes
        testing_support::CloseAllWindows();
    }
    template <typename W>
    W* Window() const {
        for (QWidget* w : windows)
            if (auto* window = qobject_cast<W*>(w))
                return window;
        return nullptr;
    }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    Module1 state;
    std::vector<QWidget*> windows;
};

inline std::string NameOf(const QWidget* window, const QWidget* control) {
    return window->objectName().toStdString() + "." + control->objectName().toStdString();
}

// The room a caption needs inside its control, in the control's own font.
inline int CaptionWidth(const QWidget* w, QString text) {
    text.remove(QLatin1Char('&'));
    return w->fontMetrics().horizontalAdvance(text);
}

// Each shown control whose caption its control cuts, named as
// "window.control", with the room the caption needs and the room it has.
inline std::vector<std::string> ClippedCaptions(const std::vector<QWidget*>& windows) {
    std::vector<std::string> clipped;
    auto check = [&clipped](const std::string& name, int needs, int has) {
        if (needs > has)
            clipped.push_back(name + " needs " + std::to_string(needs) + " px, has " +
                              std::to_string(has));
    };
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // A side window is the board's child, and is checked as itself.
            if (!w->isVisible() || w->window() != window)
                continue;
            const std::string name = NameOf(window, w);
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                const QRect room = label->contentsRect();
                if (label->wordWrap())
                    check(name + " (high)", label->heightForWidth(room.width()), room.height());
                else
                    check(name, CaptionWidth(label, label->text()), room.width());
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                const int indicator =
                    radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                                radio) +
                    radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
                check(name, indicator + CaptionWidth(radio, radio->text()), radio->width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                check(name, CaptionWidth(button, button->text()) + 6, button->width());
            } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                check(name, CaptionWidth(frame, frame->title()), frame->width());
            }
        }
    }
    return clipped;
}

// The letter after a caption's "&", in lower case; none for "&&" or no "&".
inline QChar AccessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Each access key that two controls of one window share (its buttons and
// option buttons; a menu bar's menus; the items of one menu), named by the
// key and both controls.
inline std::vector<std::string> ClashingAccessKeys(const std::vector<QWidget*>& windows) {
    std::vector<std::string> clashes;
    auto collect = [&clashes](const std::string& where,
                              const std::vector<std::pair<QString, std::string>>& captions) {
        std::map<QChar, std::string> taken;
        for (const auto& [caption, name] : captions) {
            const QChar key = AccessKeyOf(caption);
            if (key.isNull())
                continue;
            if (const auto [at, added] = taken.emplace(key, name); !added)
                clashes.push_back(where + ": " + QString(key).toStdString() + " is " + at->second +
                                  " and " + name);
        }
    };
    for (QWidget* window : windows) {
        std::vector<std::pair<QString, std::string>> buttons;
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->window() == window)
                buttons.emplace_back(b->text(), NameOf(window, b));
        collect(window->objectName().toStdString(), buttons);
        for (auto* bar : window->findChildren<QMenuBar*>()) {
            std::vector<std::pair<QString, std::string>> menus;
            for (QAction* m : bar->actions()) {
                menus.emplace_back(m->text(), m->text().toStdString());
                if (QMenu* menu = m->menu()) {
                    std::vector<std::pair<QString, std::string>> items;
                    for (QAction* item : menu->actions())
                        items.emplace_back(item->text(), item->text().toStdString());
                    collect(m->text().toStdString(), items);
                }
            }
            collect(window->objectName().toStdString() + " menu bar", menus);
        }
    }
    return clashes;
}

}  // namespace play
