// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace toolkit {

// 1440 twips to the inch at 96 logical dpi: 15 twips to a logical pixel.
// Qt scales logical pixels for high-density screens itself.
inline constexpr int kTwipsPerPixel = 15;

// One line of the forms' font: the height of a one-line label, an option
// button, a row of the board.
inline constexpr int kLineTwips = 195;

constexpr int Px(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline QSize TwipsSize(int width, int height) {
    return QSize(Px(width), Px(height));
}

}  // namespace toolkit
