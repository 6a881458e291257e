// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <string>

#include "knowledge/KnowledgeBase.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Windows.h"
#include "toolkit/Boxes.h"
#include "toolkit/Twips.h"
#include "upkeep/frmView.h"

namespace upkeep {

using testing_support::FillChain;
using testing_support::ReadFile;
using testing_support::WriteFile;
using toolkit::Answer;
using toolkit::Buttons;
using toolkit::Icon;
using toolkit::TwipsRect;

// The editor shown modeless, so that a test can drive it; every box is
// answered from the script.
class ViewTest : public ::testing::Test {
  protected:
    void Open() {
        view = new frmView(nullptr, kb, seen);
        ASSERT_TRUE(testing_support::ShowActive(view));
    }
    // The window is discarded without closing, so that no Unload runs.
    void TearDown() override {
        delete view.data();
        testing_support::DeleteClosedWindows();
        EXPECT_TRUE(boxes.Exhausted());
    }

    static void Click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        testing_support::Settle();
    }
    // Where the slider's Change takes the window, as a key or a click would.
    void SlideTo(int position) { view->Slider1->setValue(position); }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QPushButton* button) { return button->text().toStdString(); }

    testing_support::TempWorkDir temp;
    testing_support::ScriptedBoxes boxes;
    knowledge::KnowledgeBase kb;
    knowledge::ListSeen seen;
    QPointer<frmView> view;
};

}  // namespace upkeep
