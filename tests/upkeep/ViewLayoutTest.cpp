// SPDX-License-Identifier: GPL-3.0-or-later
// The record editor as it opens: its layout, its keys and its ticks.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"
#include "toolkit/Controls.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "upkeep/Upkeep.h"

namespace upkeep {
namespace {

TEST_F(ViewTest, OpensOnPositionOneAsDesigned) {
    FillChain(kb, 5);
    kb.Questions[1] = "is it ALIVE";
    Open();

    EXPECT_EQ(view->windowTitle(), "Edit the list");
    EXPECT_EQ(view->size(), toolkit::TwipsSize(5640, 5490));
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(view->testAttribute(Qt::WA_DeleteOnClose));

    EXPECT_EQ(view->ShownPosition, 1);
    EXPECT_EQ(Text(view->Label1), "Position number: 1");
    EXPECT_TRUE(view->Label1->font().bold());
    EXPECT_EQ(view->Label1->pos(), QPoint(6, 6));
    EXPECT_EQ(Text(view->Label2), "Is it alive?");
    EXPECT_EQ(Text(view->Label3), "Position no. 2");
    EXPECT_EQ(Text(view->Label4), "Object 1");
    EXPECT_EQ(view->Slider1->value(), 1);
    EXPECT_EQ(view->Slider1->minimum(), 1);
    EXPECT_EQ(view->Slider1->maximum(), 5);
    EXPECT_EQ(view->Slider1->pageStep(), 3);
    EXPECT_EQ(view->Slider1->singleStep(), 1);
    EXPECT_EQ(view->Slider1->geometry(), TwipsRect(2070, 90, 3435, 375));

    const struct {
        QGroupBox* frame;
        QLabel* label;
        const char* caption;
        int top;
    } frames[] = {{view->Frame1, view->Label2, "Question:", 540},
                  {view->Frame2, view->Label3, "Yes Answer", 1260},
                  {view->Frame3, view->Label4, "No Answer", 1980}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.caption);
        EXPECT_EQ(f.frame->title(), f.caption);
        EXPECT_TRUE(f.frame->font().bold());
        EXPECT_EQ(f.frame->geometry(), TwipsRect(90, f.top, 5415, 645));
        EXPECT_EQ(f.label->parentWidget(), f.frame);
        EXPECT_EQ(f.label->geometry(), TwipsRect(180, 270, 5055, 195));
        EXPECT_FALSE(f.label->font().bold());
    }

    const struct {
        QPushButton* button;
        const char* caption;
        int left, top;
        bool enabled;
    } buttons[] = {
        {view->Command1, "&Return to the program", 90, 2790, true},
        {view->Command2, "Go &to 'yes' position", 90, 3240, true},
        {view->Command3, "&Go to 'no' position", 90, 3690, false},
        {view->Command4, "&Edit question", 90, 4140, true},
        {view->Command5, "Edit '&yes' answer", 90, 4590, true},
        {view->Command6, "Edit '&no' answer", 90, 5040, true},
        {view->Command7, "&Up one position", 2880, 2790, true},
        {view->Command8, "&Down one position", 2880, 3240, false},
        {view->Command9, "Re-select &position", 2880, 3690, true},
        {view->Command10, "&Find feature not implemented yet", 2880, 4140, false},
        {view->Command11, "&Search again", 2880, 4590, false},
        {view->Command12, "Cannot go back", 2880, 5040, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(Text(b.button), b.caption);
        EXPECT_EQ(b.button->geometry(), TwipsRect(b.left, b.top, 2625, 375));
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        EXPECT_FALSE(b.button->isDefault());
        EXPECT_FALSE(b.button->autoDefault());
    }

    // The slider has the focus, then the two answers (read, never typed
    // into), then the buttons in the order of their numbers.
    EXPECT_EQ(QApplication::focusWidget(), view->Slider1);
    const std::vector<QWidget*> order = {
        view->Label3,   view->Label4,    view->Command1,  view->Command2, view->Command3,
        view->Command4, view->Command5,  view->Command6,  view->Command7, view->Command8,
        view->Command9, view->Command10, view->Command11, view->Command12};
    QWidget* w = view->Slider1;
    for (QWidget* expected : order) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expected) << expected->objectName().toStdString();
    }

    // No cancel button: Esc leaves the window open. Enter presses the focused button.
    QTest::keyClick(view->Slider1, Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    view->Command7->setFocus();
    QTest::keyClick(view->Command7, Qt::Key_Return);
    EXPECT_EQ(view->ShownPosition, 2);
    EXPECT_FALSE(toolkit::IsBusy(view));
}

// The rows a frame's border is drawn on, top and bottom, in logical pixels:
// the first and last that differ from the background near its right edge.
std::pair<double, double> BorderRows(QGroupBox* frame) {
    const QImage image = frame->grab().toImage();
    const double scale = image.devicePixelRatio();
    const int x = image.width() - static_cast<int>(10 * scale);
    const QColor background = frame->palette().color(QPalette::Window);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (qAbs(c.lightness() - background.lightness()) > 8) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return {top / scale, (bottom + 1) / scale};
}

// A label inside a frame is placed from the frame's top edge, and the border
// runs through the caption: the label sits in the middle of the border, not
// against its top.
TEST_F(ViewTest, EachLabelSitsInTheMiddleOfItsFrame) {
    FillChain(kb, 2);
    Open();
    for (auto [frame, label] :
         {std::pair{view->Frame1, view->Label2}, std::pair{view->Frame2, view->Label3},
          std::pair{view->Frame3, view->Label4}}) {
        SCOPED_TRACE(frame->title().toStdString());
        const auto [top, bottom] = BorderRows(frame);
        ASSERT_GE(top, 0);
        const double above = label->geometry().top() - top;
        const double below = bottom - (label->geometry().bottom() + 1);
        EXPECT_GE(above, 4);
        EXPECT_GE(below, 4);
        EXPECT_LE(qAbs(above - below), 3) << "above " << above << ", below " << below;
    }
}

// The spacing for each count is TickSpacing's table; here, that the slider
// takes it, with and without ticks.
TEST_F(ViewTest, TickSpacingIsOneForEveryFourteenPositions) {
    const struct {
        int count;
        int spacing;
    } cases[] = {{13, 0}, {28, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FillChain(kb, c.count);
        Open();
        EXPECT_EQ(view->Slider1->maximum(), c.count);
        EXPECT_EQ(view->Slider1->tickInterval(), c.spacing);
        EXPECT_EQ(view->Slider1->tickPosition(),
                  c.spacing == 0 ? QSlider::NoTicks : QSlider::TicksBelow);
        delete view.data();
    }
}

}  // namespace
}  // namespace upkeep
