// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/key_commands.h"

#include <utility>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace versewell {

// gtest picks up this overload to print a KeyCommand as its action number and argument in failure
// messages.
void PrintTo(const KeyCommand& command, std::ostream* os)
{
    *os << "{action " << static_cast<int>(command.Action) << ", argument " << command.Argument << "}";
}

namespace {
// KeyCommand arguments and KeyContext::CheckedMode hold plain ints, so modes are compared through
// this conversion.
constexpr int Mode(DisplayMode mode) { return static_cast<int>(mode); }

struct Row {
    int Key;
    KeyCommand Expected;
};

// Every row of the key table, with "Show all" checked.
const std::vector<Row>& KeyTable()
{
    // The static local is built once and shared by every test below, so the returned reference
    // stays valid. Letters are given as capitals. The font rows carry their own key code as the
    // argument, the same codes NextFontSize takes. The S and F rows hold only while "Show all" is
    // the checked mode, which the empty context gives.
    static const std::vector<Row> rows{
        {'M', {KeyAction::ShowCollection}},
        {'C', {KeyAction::PressModeLabel, Mode(DisplayMode::CoverText)}},
        {'A', {KeyAction::PressModeLabel, Mode(DisplayMode::ShowAll)}},
        {'B', {KeyAction::PressModeLabel, Mode(DisplayMode::Beginnings)}},
        {'L', {KeyAction::PressModeLabel, Mode(DisplayMode::Blanks)}},
        {'E', {KeyAction::ToggleSpreadEvenly}},
        {'N', {KeyAction::ToggleLineNumbers}},
        {'W', {KeyAction::ToggleRevealWholeLine}},
        {'H', {KeyAction::ToggleRevealOnClick}},
        {'S', {KeyAction::PressModeLabel, Mode(DisplayMode::ScrambleWords)}},
        {'F', {KeyAction::PressModeLabel, Mode(DisplayMode::FirstLetter)}},
        {'T', {KeyAction::StartFirstLetterDrill}},
        {'R', {KeyAction::OpenWriteOut}},
        {'P', {KeyAction::OpenProgress}},
        {'U', {KeyAction::StartBuildUp}},
        {KeyBracketLeft, {KeyAction::MovePart, -1}},
        {KeyBracketRight, {KeyAction::MovePart, +1}},
        {KeyBackslash, {KeyAction::ShowWholeText}},
        {KeyRight, {KeyAction::StepAmount, +1}},
        {KeyLeft, {KeyAction::StepAmount, -1}},
        {KeyUp, {KeyAction::StepDisplayMode, -1}},
        {KeyDown, {KeyAction::StepDisplayMode, +1}},
        {KeyEnter, {KeyAction::ToggleModeBar}},
        {KeySpace, {KeyAction::StartQuickReveal}},
        {KeyFontLarger, {KeyAction::ChangeFontSize, KeyFontLarger}},
        {KeyFontSmaller, {KeyAction::ChangeFontSize, KeyFontSmaller}},
        {KeyFontReset, {KeyAction::ChangeFontSize, KeyFontReset}},
    };
    return rows;
}

// A default-constructed command is what a key with no action yields; the other three are the
// commands expected for keys outside the table.
const KeyCommand Nothing{};
const KeyCommand HideInformation{KeyAction::HideInformationPanel};
const KeyCommand FullScreen{KeyAction::ToggleFullScreen};
const KeyCommand EndReveal{KeyAction::EndQuickReveal};
} // namespace

// Each table key must act on its first press and on repeats, and only Space may act on release.
// Space's repeats are left to the held-Space test, because a repeat there must not restart the
// reveal.
TEST(CommandFor, EveryRowOfTheKeyTableActsOnKeyDownAndOnItsRepeats)
{
    for (const Row& row : KeyTable()) {
        SCOPED_TRACE(row.Key);
        // Only Key is set, so the stroke's defaults make this a first key-down.
        EXPECT_EQ(CommandFor({.Key = row.Key}, {}), row.Expected);
        if (row.Key != KeySpace) {
            EXPECT_EQ(CommandFor({.Key = row.Key, .AutoRepeat = true}, {}), row.Expected);
        }
        // Releases yield nothing except Space, which ends the quick reveal even with no reveal
        // marked active.
        EXPECT_EQ(CommandFor({.Key = row.Key, .Down = false}, {}), row.Key == KeySpace ? EndReveal : Nothing)
            << "only Space acts on its release";
    }
    EXPECT_EQ(CommandFor({.Key = KeyEscape}, {}), HideInformation);
    EXPECT_EQ(CommandFor({.Key = KeyF11}, {}), FullScreen);
    EXPECT_EQ(CommandFor({.Key = KeyF11, .AutoRepeat = true}, {}), FullScreen);
}

// The int casts give the initializer list one element type, so it mixes with the int key
// constants.
TEST(CommandFor, KeysOutsideTheTableDoNothing)
{
    // Other letters, digits, F12, an unknown key.
    for (const int key : {int('Z'), int('Q'), int('1'), int('0'), KeyF11 + 1, 0})
        EXPECT_EQ(CommandFor({.Key = key}, {}), Nothing) << key;
}

// For keyboards without a number pad: the main block's + (=) and - act as
// the keypad's, under the same conditions.
TEST(CommandFor, MainBlockPlusAndMinusActAsTheKeypads)
{
    // The main-block keys are compared with whatever the keypad keys give, so a change to the
    // keypad rows carries over. A main-block repeat must match a keypad first press. An open
    // collection panel and key releases must give nothing, as for the keypad.
    for (const auto& [main, keypad] : {std::pair{KeyMainPlus, KeyFontLarger}, std::pair{KeyMainMinus, KeyFontSmaller}}) {
        EXPECT_EQ(CommandFor({.Key = main}, {}), CommandFor({.Key = keypad}, {})) << main;
        EXPECT_EQ(CommandFor({.Key = main, .AutoRepeat = true}, {}), CommandFor({.Key = keypad}, {})) << main;
        EXPECT_EQ(CommandFor({.Key = main}, {.CollectionShown = true}), Nothing) << main;
        EXPECT_EQ(CommandFor({.Key = main, .Down = false}, {}), Nothing) << main;
    }
}

// During a reveal, a release or press marked as a repeat is ignored; only a release without the
// repeat mark ends it.
TEST(CommandFor, HeldSpaceNeitherEndsNorRestartsTheReveal)
{
    // X11 sends a held key as release/press pairs marked as repeats.
    const KeyContext revealing{.QuickRevealActive = true};
    EXPECT_EQ(CommandFor({.Key = KeySpace, .Down = false, .AutoRepeat = true}, revealing), Nothing);
    EXPECT_EQ(CommandFor({.Key = KeySpace, .Down = true, .AutoRepeat = true}, revealing), Nothing);
    EXPECT_EQ(CommandFor({.Key = KeySpace, .Down = false}, revealing), EndReveal);
}

// The contexts cover the editor, the collection panel and both together. Every table key is
// blocked in each, while Escape still hides the information panel and F11 still toggles full
// screen.
TEST(CommandFor, EditorAndCollectionPanelLetOnlyEscAndF11Through)
{
    for (const KeyContext& shown : {KeyContext{.EditorShown = true}, KeyContext{.CollectionShown = true},
                                    KeyContext{.EditorShown = true, .CollectionShown = true}}) {
        // The third context has EditorShown set, so its trace also reads "editor".
        SCOPED_TRACE(shown.EditorShown ? "editor" : "collection");
        for (const Row& row : KeyTable())
            EXPECT_EQ(CommandFor({.Key = row.Key}, shown), Nothing) << row.Key;
        EXPECT_EQ(CommandFor({.Key = KeyEscape}, shown), HideInformation);
        EXPECT_EQ(CommandFor({.Key = KeyF11}, shown), FullScreen);
    }
}

// While a drill runs, F11 is blocked along with the table and Escape ends the drill. An open
// practice panel blocks the table but lets F11 toggle full screen, and Escape closes the panel.
TEST(CommandFor, ADrillTakesEveryKeyButEscAndAPracticePanelLetsEscAndF11Through)
{
    const KeyContext drilling{.DrillRunning = true};
    for (const Row& row : KeyTable())
        EXPECT_EQ(CommandFor({.Key = row.Key}, drilling), Nothing) << row.Key;
    EXPECT_EQ(CommandFor({.Key = KeyF11}, drilling), Nothing);
    EXPECT_EQ(CommandFor({.Key = KeyEscape}, drilling), KeyCommand{KeyAction::EndDrill});
    // A quick reveal started with the pointer still ends on a Space release.
    EXPECT_EQ(CommandFor({.Key = KeySpace, .Down = false}, {.QuickRevealActive = true, .DrillRunning = true}), EndReveal);

    const KeyContext panel{.PracticeShown = true};
    for (const Row& row : KeyTable())
        EXPECT_EQ(CommandFor({.Key = row.Key}, panel), Nothing) << row.Key;
    EXPECT_EQ(CommandFor({.Key = KeyEscape}, panel), KeyCommand{KeyAction::ClosePracticePanel});
    EXPECT_EQ(CommandFor({.Key = KeyF11}, panel), FullScreen);
}

// Over the collection panel a Space release ends the reveal even without QuickRevealActive. Over
// the editor it ends the reveal only when one is marked active.
TEST(CommandFor, SpaceReleaseIsBlockedOnlyByTheEditor)
{
    const KeyStroke release{.Key = KeySpace, .Down = false};
    EXPECT_EQ(CommandFor(release, {.CollectionShown = true}), EndReveal);
    EXPECT_EQ(CommandFor(release, {.EditorShown = true}), Nothing);
    // A reveal that started before the editor opened still ends.
    EXPECT_EQ(CommandFor(release, {.EditorShown = true, .QuickRevealActive = true}), EndReveal);
}

// From a mode outside its pair, S or F presses the pair's first mode. From the first mode it
// presses the second, and from the second it presses the first again.
TEST(CommandFor, SAndFAlternateBetweenTheModesOfTheirPair)
{
    struct Case {
        int Key;
        DisplayMode Checked, Pressed;
    };
    const Case cases[] = {
        {'S', DisplayMode::ShowAll, DisplayMode::ScrambleWords},
        {'S', DisplayMode::ScrambleWords, DisplayMode::ScrambleInside},
        {'S', DisplayMode::ScrambleInside, DisplayMode::ScrambleWords},
        {'F', DisplayMode::Blanks, DisplayMode::FirstLetter},
        {'F', DisplayMode::FirstLetter, DisplayMode::FirstLetterBlanks},
        {'F', DisplayMode::FirstLetterBlanks, DisplayMode::FirstLetter},
    };
    for (const Case& c : cases) {
        const KeyCommand expected{KeyAction::PressModeLabel, Mode(c.Pressed)};
        EXPECT_EQ(CommandFor({.Key = c.Key}, {.CheckedMode = Mode(c.Checked)}), expected)
            << char(c.Key) << " with mode " << Mode(c.Checked);
    }
}

// Indices run 1 to 8: stepping down from 1 wraps to 8 and stepping up from 8 wraps to 1, and other
// steps move by one.
TEST(SteppedModeIndex, UpAndDownWrapAroundTheEightModes)
{
    EXPECT_EQ(SteppedModeIndex(1, -1), 8);
    EXPECT_EQ(SteppedModeIndex(8, +1), 1);
    EXPECT_EQ(SteppedModeIndex(4, +1), 5);
    EXPECT_EQ(SteppedModeIndex(4, -1), 3);
}

} // namespace versewell
