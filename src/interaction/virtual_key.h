// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringView>
#include <QtGlobal>

class QKeyEvent;

namespace versewell {

// What a key event's native scan code means on this platform.
enum class NativeKeyCodes {
    None,  // no usable native code (the offscreen platform, or not known)
    Xkb,   // X11 and Wayland: the xkb keycode, the evdev code + 8
};

NativeKeyCodes NativeKeyCodesOf(QStringView platformName);

// The parts of a key event that decide its virtual-key code.
struct KeyFacts {
    NativeKeyCodes Native = NativeKeyCodes::None;
    quint32 NativeScanCode = 0;
    int QtKey = 0;        // Qt::Key
    bool Keypad = false;  // Qt::KeypadModifier
    bool Ctrl = false;    // Qt::ControlModifier
};

// The virtual-key code of a key, as the system gives it, whatever the
// layout's character: a letter of a Latin layout is the letter it types
// (the key marked A on a French keyboard is 65); under any other layout the
// letters, digits, arrows, keypad + - *, Enter, Space, Esc and the function
// keys are known by their place on the keyboard through the xkb keycode, so
// the key marked A is 65 under a Russian or Greek layout too; ASCII
// punctuation that a Latin layout puts on a letter's place stays
// punctuation (the French comma where QWERTY has M is 0). Without a
// native code, keys go by Qt::Key (letters, digits, arrows, Enter, Esc,
// Space, F1..F24, keypad and main-block + and -, Page Up, Page Down, Home,
// End). 0 when the key has no code
// the program knows.
//   {Xkb, 38, Qt::Key (0x0424, Ф)} -> 65 ('A');  {Xkb, 24, Qt::Key_A} -> 65
//   {None, 0, Qt::Key_Plus, keypad} -> 107;  {None, 0, Qt::Key_Plus} -> 187
// Ctrl with the main block's 0 is keypad * (106), for keyboards without a
// number pad.
int VirtualKeyOf(const KeyFacts& facts);

// The same for an event, with the native codes of the running platform.
int VirtualKeyOf(const QKeyEvent& event);

} // namespace versewell
