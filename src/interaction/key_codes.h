// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace versewell {

// The keys the main window acts on, as the system's virtual-key codes.
// Letters and digits are the codes of the capital letter and the digit
// ('A' == 65), whatever the keyboard layout puts on the key.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
inline constexpr int KeyFontReset = 106;    // keypad *
inline constexpr int KeyFontLarger = 107;   // keypad +
inline constexpr int KeyFontSmaller = 109;  // keypad -
inline constexpr int KeyF1 = 112;           // F1..F24 are 112..135
inline constexpr int KeyF11 = 122;
inline constexpr int KeyMainPlus = 187;     // + (and =) of the main key block
inline constexpr int KeyMainMinus = 189;    // - of the main key block
inline constexpr int KeyBracketLeft = 219;  // [ (left of Enter on a US keyboard)
inline constexpr int KeyBackslash = 220;    // backslash
inline constexpr int KeyBracketRight = 221; // ]

constexpr int KeyOfLetter(char capital) { return static_cast<int>(capital); }

} // namespace versewell
