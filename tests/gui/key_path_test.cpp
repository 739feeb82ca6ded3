// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/key_codes.h"
#include "interaction/key_preview.h"
#include "interaction/virtual_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace versewell {

TEST(VirtualKeyOf, LettersOfNonLatinLayoutsGoByTheirPlace)
{
    struct Case {
        KeyFacts Facts;
        int Expected;
    };
    const NativeKeyCodes xkb = NativeKeyCodes::Xkb;
    const Case cases[] = {
        // Russian and Greek layouts, whose keys give the capital's code point
        // as Qt::Key (0x0424 is Ф): the keys marked A, S, M, F, C, Q, L.
        {{xkb, 38, 0x0424}, 'A'},
        {{xkb, 38, 0x0391}, 'A'},
        {{xkb, 39, 0x042B}, 'S'},
        {{xkb, 58, 0x042C}, 'M'},
        {{xkb, 41, 0x0410}, 'F'},
        {{xkb, 54, 0x0421}, 'C'},
        {{xkb, 24, 0x0419}, 'Q'},
        {{xkb, 46, 0x0414}, 'L'},
        {{xkb, 10, Qt::Key_Exclam}, '1'},
        {{xkb, 19, Qt::Key_ParenRight}, '0'},
        // A Latin layout names its own letters: French A sits where Q is.
        {{xkb, 24, Qt::Key_A}, 'A'},
        {{xkb, 38, Qt::Key_Q}, 'Q'},
        // ... and its punctuation on a letter's place is no letter: the
        // French comma where QWERTY has M, Dvorak's comma and full stop
        // where QWERTY has W and E.
        {{xkb, 58, Qt::Key_Comma}, 0},
        {{xkb, 25, Qt::Key_Comma}, 0},
        {{xkb, 26, Qt::Key_Period}, 0},
        {{xkb, 26, Qt::Key_Greater}, 0},
        // The other keys of the table by their place.
        {{xkb, 9, Qt::Key_Escape}, KeyEscape},
        {{xkb, 36, Qt::Key_Return}, KeyEnter},
        {{xkb, 104, Qt::Key_Enter, true}, KeyEnter},
        {{xkb, 65, Qt::Key_Space}, KeySpace},
        {{xkb, 113, Qt::Key_Left}, KeyLeft},
        {{xkb, 111, Qt::Key_Up}, KeyUp},
        {{xkb, 114, Qt::Key_Right}, KeyRight},
        {{xkb, 116, Qt::Key_Down}, KeyDown},
        {{xkb, 86, Qt::Key_Plus, true}, KeyFontLarger},
        {{xkb, 82, Qt::Key_Minus, true}, KeyFontSmaller},
        {{xkb, 63, Qt::Key_Asterisk, true}, KeyFontReset},
        {{xkb, 21, Qt::Key_Plus}, KeyMainPlus},  // Shift+= of the main block
        {{xkb, 20, Qt::Key_Minus}, KeyMainMinus},
        // [ ] and backslash by their place, also where a layout puts letters
        // there (German: Ü and +, #).
        {{xkb, 34, Qt::Key_BracketLeft}, KeyBracketLeft},
        {{xkb, 35, Qt::Key_BracketRight}, KeyBracketRight},
        {{xkb, 51, Qt::Key_Backslash}, KeyBackslash},
        {{xkb, 34, Qt::Key_Udiaeresis}, KeyBracketLeft},
        {{xkb, 35, Qt::Key_Plus}, KeyBracketRight},
        {{xkb, 51, Qt::Key_NumberSign}, KeyBackslash},
        // Ctrl+0 of the main block is keypad *; 0 alone and keypad 0 stay themselves.
        {{xkb, 19, Qt::Key_0, false, true}, KeyFontReset},
        {{xkb, 19, 0xE0, false, true}, KeyFontReset},  // the French layout's 0 key
        {{xkb, 19, Qt::Key_0}, '0'},
        {{xkb, 90, Qt::Key_0, true, true}, 96},
        {{xkb, 95, Qt::Key_F11}, KeyF11},
        {{xkb, 67, Qt::Key_F1}, KeyF1},
        // A key the table does not know goes by Qt::Key: keypad 8 without NumLock.
        {{xkb, 80, Qt::Key_Up, true}, KeyUp},
        {{xkb, 47, 0x0416}, 0},
        // Without native codes (offscreen): Qt::Key only.
        {{NativeKeyCodes::None, 38, 0x0424}, 0},
        {{NativeKeyCodes::None, 0, Qt::Key_A}, 'A'},
        {{NativeKeyCodes::None, 0, Qt::Key_Z}, 'Z'},
        {{NativeKeyCodes::None, 0, Qt::Key_7}, '7'},
        {{NativeKeyCodes::None, 0, Qt::Key_Plus, true}, KeyFontLarger},
        {{NativeKeyCodes::None, 0, Qt::Key_Plus}, KeyMainPlus},
        {{NativeKeyCodes::None, 0, Qt::Key_Minus, true}, KeyFontSmaller},
        {{NativeKeyCodes::None, 0, Qt::Key_Minus}, KeyMainMinus},
        {{NativeKeyCodes::None, 0, Qt::Key_Asterisk, true}, KeyFontReset},
        {{NativeKeyCodes::None, 0, Qt::Key_Asterisk}, 0},
        {{NativeKeyCodes::None, 0, Qt::Key_0, false, true}, KeyFontReset},
        {{NativeKeyCodes::None, 0, Qt::Key_Enter, true}, KeyEnter},
        {{NativeKeyCodes::None, 0, Qt::Key_F11}, KeyF11},
        {{NativeKeyCodes::None, 0, Qt::Key_Shift}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.Facts), c.Expected)
            << "keycode " << c.Facts.NativeScanCode << ", Qt key 0x" << std::hex << c.Facts.QtKey;
}

TEST(NativeKeyCodesOf, X11AndWaylandGiveXkbKeycodes)
{
    EXPECT_EQ(NativeKeyCodesOf(u"xcb"), NativeKeyCodes::Xkb);
    EXPECT_EQ(NativeKeyCodesOf(u"wayland-egl"), NativeKeyCodes::Xkb);
    EXPECT_EQ(NativeKeyCodesOf(u"offscreen"), NativeKeyCodes::None);
    EXPECT_EQ(NativeKeyCodesOf(u"windows"), NativeKeyCodes::None);
}

namespace {
// A focusable control that records the keys it gets and passes them on.
class KeyRecorder : public QWidget {
public:
    explicit KeyRecorder(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<int> Pressed, Released;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        Pressed.push_back(event->key());
        event->ignore();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        Released.push_back(event->key());
        event->ignore();
    }
};

struct Heard {
    int Key;
    bool Down, AutoRepeat;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend void PrintTo(const Heard& h, std::ostream* os)
    {
        *os << "{" << h.Key << (h.Down ? " down" : " up") << (h.AutoRepeat ? " repeat}" : "}");
    }
};

bool IsModifierKey(int qtKey)
{
    return qtKey == Qt::Key_Control || qtKey == Qt::Key_Shift || qtKey == Qt::Key_Alt;
}

// The modifier keys themselves have no code of the table: drop their 0s.
std::vector<Heard> WithoutModifierKeys(std::vector<Heard> heard)
{
    std::erase_if(heard, [](const Heard& h) { return h.Key == 0; });
    return heard;
}

std::vector<int> WithoutModifierKeys(std::vector<int> keys)
{
    std::erase_if(keys, IsModifierKey);
    return keys;
}

class KeyPreviewTest : public ::testing::Test {
protected:
    KeyPreviewTest()
    {
        auto* layout = new QVBoxLayout(&window);
        auto* panel = new QWidget(&window);  // a level between control and window
        layout->addWidget(panel);
        auto* inner = new QVBoxLayout(panel);
        focused = new KeyRecorder(panel);
        view = new KeyRecorder(panel);
        inner->addWidget(focused);
        inner->addWidget(view);
        new KeyPreview(window, {
            .KeyDown = [this](int key, bool repeat) { heard.push_back({key, true, repeat}); },
            .KeyUp = [this](int key, bool repeat) { heard.push_back({key, false, repeat}); },
            .Swallow = [this](QWidget* receiver, int key) { return receiver == view && key == KeyLeft; },
            .Typed = [this](int, const QString& text, bool) {
                typed.push_back(text);
                return takeTyped;
            },
        });
        window.show();
        QApplication::setActiveWindow(&window);
        focused->setFocus();
    }

    QWidget window;
    KeyRecorder* focused;
    KeyRecorder* view;
    std::vector<Heard> heard;
    std::vector<QString> typed;  // the text of every key-down, as a drill reads it
    bool takeTyped = false;
};
} // namespace

TEST_F(KeyPreviewTest, SeesEachKeyOnceBeforeTheFocusedControlAndModifiersChangeNothing)
{
    QTest::keyPress(focused, Qt::Key_A);
    QTest::keyRelease(focused, Qt::Key_A);
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(focused, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(focused, Qt::Key_Plus);
    QTest::keyClick(focused, Qt::Key_Escape);
    QTest::keyClick(focused, Qt::Key_F11);
    const std::vector<Heard> expected{
        {'A', true, false},           {'A', false, false},
        {'A', true, false},           {'A', false, false},
        {'A', true, false},           {'A', false, false},
        {KeyFontLarger, true, false}, {KeyFontLarger, false, false},
        {KeyMainPlus, true, false},   {KeyMainPlus, false, false},
        {KeyEscape, true, false},     {KeyEscape, false, false},
        {KeyF11, true, false},        {KeyF11, false, false},
    };
    EXPECT_EQ(WithoutModifierKeys(heard), expected) << "one sighting per event although it climbs to the window";
    // Nothing is consumed: every key still reached the focused control.
    const std::vector<int> keys{Qt::Key_A, Qt::Key_A, Qt::Key_A, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Escape, Qt::Key_F11};
    EXPECT_EQ(WithoutModifierKeys(focused->Pressed), keys);
    EXPECT_EQ(WithoutModifierKeys(focused->Released), keys);
}

TEST_F(KeyPreviewTest, AutoRepeatIsReportedAndASwallowedKeyGoesNoFurther)
{
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(focused, &repeatRelease);
    QApplication::sendEvent(focused, &repeatPress);
    EXPECT_EQ(heard, (std::vector<Heard>{{KeySpace, false, true}, {KeySpace, true, true}}));

    heard.clear();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {KeyLeft, true, false}, {KeyLeft, false, false},
                         {KeyRight, true, false}, {KeyRight, false, false}}));
    EXPECT_EQ(view->Pressed, std::vector<int>{Qt::Key_Right}) << "Left was swallowed";
}

TEST_F(KeyPreviewTest, ATakenTypedKeyGoesNeitherToTheKeyTableNorToTheControl)
{
    takeTyped = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("\u0441"));  // с on a Russian layout
    QApplication::sendEvent(focused, &press);
    EXPECT_EQ(typed, std::vector<QString>{QStringLiteral("\u0441")});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(focused->Pressed.empty());
}

TEST_F(KeyPreviewTest, KeysOfAnotherWindowAreNotPreviewed)
{
    QWidget other;
    KeyRecorder* control = new KeyRecorder(&other);
    other.show();
    QTest::keyClick(control, Qt::Key_A);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(control->Pressed, std::vector<int>{Qt::Key_A});
}

} // namespace versewell
