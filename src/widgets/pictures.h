// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>

namespace versewell {

// The program's pictures, drawn in code and cached after the first call.
// Icons are light on a transparent ground, for the dark window frame.
// A QGuiApplication must exist.

enum class ToolImage {
    Close,         // 28 x 28, an X
    IncreaseFont,  // 32 x 32 from here on: A+
    DecreaseFont,  // A-
    QuickReveal,   // an eye
    Collection,    // a list
    AddNew,        // a page with a plus
    Edit,          // a pencil
    Info,          // an i in a ring
    Options,       // a gear
    ToggleToolbar, // a chevron
};

// 800 x 600: dark charcoal, (48, 48, 48) at the top to black at the bottom,
// with a thin lighter rim along the rounded outline (corner diameter 50).
QPixmap BackgroundPicture();
// 175 x 21: the name "Versewell".
QPixmap LogoPicture();
QPixmap ToolPicture(ToolImage image);
// 16 x 16: the resize grip.
QPixmap GripPicture();
// 16 x 16: save the view as an HTML page.
QPixmap SavePicture();
// 16 x 16: check your recall (a tick over two lines of text).
QPixmap RecallPicture();
// 47 x 44: the About box's logo.
QPixmap AboutLogo();
// 100 x 100 background tiles of the view, rows and columns from 0:
//   0: RGB (61, 69, 87), except pixels in an even row and an even column,
//      RGB (72, 80, 96) (a fine dot grid);
//   1: even rows RGB (232, 232, 232), odd rows RGB (255, 255, 255).
// Any other index gives a null pixmap.
QPixmap TilePicture(int index);

} // namespace versewell
