// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/virtual_key.h"

#include "interaction/key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace versewell {

namespace {
// Letters by the rows of the keyboard: the xkb keycodes of the first key of
// each row and the capitals in the order of their keys.
struct LetterRow {
    quint32 FirstKeycode;
    const char* Capitals;
};
constexpr std::array<LetterRow, 3> LetterRows{{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

// Further keys at fixed xkb keycodes.
constexpr std::pair<quint32, int> OtherXkbKeys[] = {
    {9, 27},     // Esc
    {19, '0'},   // 0 ends the digit row, after 9
    {20, 189},   // - of the main block
    {21, 187},   // = and + of the main block
    {34, 219},   // [
    {35, 221},   // ]
    {51, 220},   // backslash
    {36, 13},    // Return
    {104, 13},   // keypad Enter
    {65, 32},    // Space
    {63, 106},   // keypad *
    {82, 109},   // keypad -
    {86, 107},   // keypad +
    {95, 122},   // F11
    {96, 123},   // F12
    {111, 38},   // Up
    {113, 37},   // Left
    {114, 39},   // Right
    {116, 40},   // Down
};
constexpr quint32 XkbDigitOne = 10;  // 1..9 are 10..18
constexpr quint32 XkbF1 = 67;        // F1..F10 are 67..76

int XkbVirtualKey(quint32 keycode)
{
    for (const LetterRow& row : LetterRows) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(row.Capitals));
        if (keycode >= row.FirstKeycode && keycode < row.FirstKeycode + length)
            return row.Capitals[keycode - row.FirstKeycode];
    }
    if (keycode >= XkbDigitOne && keycode < XkbDigitOne + 9)
        return '1' + static_cast<int>(keycode - XkbDigitOne);
    if (keycode >= XkbF1 && keycode < XkbF1 + 10)
        return 112 + static_cast<int>(keycode - XkbF1);
    for (const auto& [code, key] : OtherXkbKeys)
        if (code == keycode)
            return key;
    return 0;
}

bool IsAsciiCharacter(int qtKey)
{
    return qtKey > 0x20 && qtKey < 0x7F;
}

int QtVirtualKey(int key, bool keypad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    default: return 0;
    }
}

// The key without the program's stand-ins.
int PlainVirtualKeyOf(const KeyFacts& facts)
{
    const int byName = QtVirtualKey(facts.QtKey, facts.Keypad);
    // A Latin layout names its letters itself (the key marked A on a French
    // keyboard is A); any other layout's letters go by their place.
    if (byName >= 'A' && byName <= 'Z')
        return byName;
    if (facts.Native == NativeKeyCodes::Xkb && facts.NativeScanCode != 0) {
        const int key = XkbVirtualKey(facts.NativeScanCode);
        // ASCII punctuation on a letter's place belongs to a Latin layout
        // (the comma where QWERTY has M on a French keyboard, Dvorak's comma
        // and full stop): it is that punctuation key, not a letter.
        if (key >= 'A' && key <= 'Z' && IsAsciiCharacter(facts.QtKey))
            return byName;
        if (key)
            return key;
    }
    return byName;
}

} // namespace

NativeKeyCodes NativeKeyCodesOf(QStringView platformName)
{
    if (platformName == u"xcb" || platformName.startsWith(u"wayland"))
        return NativeKeyCodes::Xkb;
    return NativeKeyCodes::None;
}

int VirtualKeyOf(const KeyFacts& facts)
{
    const int key = PlainVirtualKeyOf(facts);
    // Ctrl+0 of the main block stands in for keypad * where there is no pad.
    return key == '0' && facts.Ctrl ? KeyFontReset : key;
}

int VirtualKeyOf(const QKeyEvent& event)
{
    static const NativeKeyCodes native = NativeKeyCodesOf(QGuiApplication::platformName());
    return VirtualKeyOf(KeyFacts{
        .Native = native,
        .NativeScanCode = event.nativeScanCode(),
        .QtKey = event.key(),
        .Keypad = event.modifiers().testFlag(Qt::KeypadModifier),
        .Ctrl = event.modifiers().testFlag(Qt::ControlModifier),
    });
}

} // namespace versewell
