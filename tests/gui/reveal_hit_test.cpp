// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/hint_box.h"
#include "interaction/reveal_hit.h"

#include <gtest/gtest.h>

#include <string>

namespace versewell {

using namespace std::string_literals;

namespace {
// Four view lines measured at 8 pixels a character (cover marks take none):
//   0  "  Once upon, a midnight"   first token with leading blanks
//   1  ""                          empty
//   2  "so well- don't naïve!"     hyphen, apostrophe, UTF-8
//   3  "Wait secret."              both words covered
ViewState Lines()
{
    ViewState state;
    state.TextLines = {"  Once upon, a midnight", "", "so well- don't na\xC3\xAFve!", "Wait secret."};
    state.PlainLines = {"  Once \0upon, \0a \0midnight\0"s, ""s, "so \0well- \0don't \0na\xC3\xAFve!\0"s,
                        "\x03Wait\x03 \0\x03secret\x03.\0"s};
    state.LineWordWidths = {"56,48,16,64,", "", "24,48,48,48,", "40,56,"};
    return state;
}
} // namespace

TEST(RevealAtPoint, FindsTheTokenFromTheStoredWidths)
{
    struct Case {
        int X, Y;
        bool WholeLine, LetterMask;
        int FirstVisible;
        std::string Text;
        int Offset;
    };
    const Case cases[] = {
        {5, 2, false, false, 0, "", 0},                          // left margin
        {5, 2, true, false, 0, "  Once upon, a midnight", 0},    // whole line: the margin too
        {400, 2, true, false, 0, "  Once upon, a midnight", 0},  // whole line: past the tokens too
        {10, 2, false, false, 0, "  Once ", 0},                  // first token keeps its blanks
        {66, 2, false, false, 0, "  Once ", 0},                  // right edge belongs to the token
        {67, 2, false, false, 0, "upon", 56},                    // later token: comma and blank go
        {67, 2, false, true, 0, "upon, ", 56},                   // letter modes keep them
        {193, 14, false, false, 0, "midnight", 120},             // last pixel of the last token
        {194, 2, false, false, 0, "", 0},                        // past the last token
        {20, 17, false, false, 0, "", 0},                        // empty line
        {20, 17, true, false, 0, "", 0},                         // ... also in whole-line mode
        {50, 31, false, false, 0, "well", 24},                   // hyphen stripped
        {90, 31, false, false, 0, "don't", 72},                  // inner apostrophe kept
        {131, 31, false, false, 0, "na\xC3\xAFve", 120},         // UTF-8 bytes stay whole
        {11, 46, false, false, 0, "Wait ", 0},                   // cover marks removed
        {51, 46, false, false, 0, "secret", 40},
        {50, 1, false, false, 2, "well", 24},                    // scrolled two lines
        {50, 60, false, false, 0, "", 0},                        // below the last line
        {50, -3, false, false, 0, "", 0},                        // above the view
    };
    const ViewState base = Lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << (c.WholeLine ? " line" : "")
                                        << (c.LetterMask ? " letters" : "") << " from " << c.FirstVisible);
        ViewState state = base;
        state.LetterMaskOn = c.LetterMask;
        const RevealHit hit = RevealAtPoint(state, {15, c.FirstVisible, 10}, c.X, c.Y, c.WholeLine);
        EXPECT_EQ(hit.Text, c.Text);
        if (!c.Text.empty()) {
            EXPECT_EQ(hit.Offset, c.Offset);
            EXPECT_EQ(hit.Line, c.FirstVisible + c.Y / 15);
        }
    }
}

TEST(RevealAtPoint, ALaterTokenLosesPunctuationAndSpacesOfEveryScript)
{
    // 8 pixels a code unit: "say \u201C" 40, "Hope\u201D\u2014" 48, "now\u00A0" 32; "\u5E8A" 8, "\u524D\uFF0C" 16.
    ViewState state;
    state.TextLines = {"say \u201CHope\u201D\u2014now\u00A0", "\u5E8A\u524D\uFF0C"};
    state.PlainLines = {"say \u201C\0Hope\u201D\u2014\0now\u00A0\0"s, "\u5E8A\0\u524D\uFF0C\0"s};
    state.LineWordWidths = {"40,48,32,", "8,16,"};
    EXPECT_EQ(RevealAtPoint(state, {15, 0, 10}, 51, 2, false).Text, "Hope");
    EXPECT_EQ(RevealAtPoint(state, {15, 0, 10}, 99, 2, false).Text, "now");
    EXPECT_EQ(RevealAtPoint(state, {15, 0, 10}, 19, 17, false).Text, "\u524D");
    state.LetterMaskOn = true;  // the letter modes keep them
    EXPECT_EQ(RevealAtPoint(state, {15, 0, 10}, 51, 2, false).Text, "Hope\u201D\u2014");
}

TEST(RevealAtPoint, NothingWithoutACompositionOrOutsideTheLists)
{
    ViewState empty;
    EXPECT_EQ(RevealAtPoint(empty, {15, 0, 10}, 20, 2, false).Text, "");
    ViewState state = Lines();
    // Scrolled past the lists: line 4 does not exist.
    EXPECT_EQ(RevealAtPoint(state, {15, 3, 10}, 20, 16, false).Text, "");
    // A line of nothing but stripped characters reveals nothing either.
    state.PlainLines[2] = "so \0-- \0"s;
    state.LineWordWidths[2] = "24,24,";
    EXPECT_EQ(RevealAtPoint(state, {15, 0, 10}, 40, 31, false).Text, "");
}

TEST(HintBandGeometry, OneViewLineHighAndTallerForWideHints)
{
    const HintPlacement withModeBar{QRect(46, 43, 700, 509), 15, true, 16, 409};
    struct Case {
        int TextWidth, Height;
    };
    for (const Case& c : {Case{300, 15}, Case{700, 15}, Case{701, 30}, Case{1050, 30}, Case{1400, 45}}) {
        SCOPED_TRACE(c.TextWidth);
        const QRect band = HintBandGeometry(withModeBar, c.TextWidth);
        EXPECT_EQ(band.height(), c.Height);
        EXPECT_EQ(band.left(), 46);
        EXPECT_EQ(band.width(), 701);
        EXPECT_EQ(band.top() + band.height(), 43 + 16 + 409);  // on the view's lower edge
    }
    HintPlacement noModeBar = withModeBar;
    noModeBar.ModeBarShown = false;
    EXPECT_EQ(HintBandGeometry(noModeBar, 300).bottom() + 1, 43 + 509);  // the view area's lower edge
    HintPlacement largeFont = withModeBar;
    largeFont.LineHeight = 24;
    EXPECT_EQ(HintBandGeometry(largeFont, 1050).height(), 48);
}

} // namespace versewell

namespace versewell {

TEST(RevealAtPoint, ARightToLeftLineIsFoundFromTheRightMargin)
{
    // "שָׁלוֹם, עוֹלָם" (with its points) in a view 200 pixels wide between the
    // margins: 8 pixels a letter, the points take none. The first token
    // "שָׁלוֹם, " ends at the right margin 210 and takes 48 pixels leftwards;
    // "עוֹלָם" takes the 32 pixels left of it.
    ViewState state;
    const std::string shalom = "\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D";  // ש ׁ ָ ל ו ֹ ם
    const std::string olam = "\xD7\xA2\xD7\x95\xD6\xB9\xD7\x9C\xD6\xB8\xD7\x9D";
    state.TextLines = {shalom + ", " + olam};
    state.PlainLines = {shalom + ", " + std::string(1, '\0') + olam + std::string(1, '\0')};
    state.LineWordWidths = {"48,32,"};
    const RevealGeometry geometry{15, 0, 10, 200};
    const struct {
        int X;
        bool WholeLine;
        std::string Text;
        int Offset;
    } cases[] = {
        {209, false, shalom + ", ", 0},    // the first token keeps its separators
        {210, false, shalom + ", ", 0},    // the right margin itself
        {211, false, "", 0},               // right of the line
        {162, false, shalom + ", ", 0},    // the boundary belongs to the token read first
        {161, false, olam, 48},
        {131, false, olam, 48},            // last pixel of the last token
        {130, false, "", 0},               // left of the line
        {20, true, state.TextLines[0], 0}, // whole line from anywhere on it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << (c.WholeLine ? " line" : ""));
        const RevealHit hit = RevealAtPoint(state, geometry, c.X, 5, c.WholeLine);
        EXPECT_EQ(hit.Text, c.Text);
        if (!c.Text.empty()) {
            EXPECT_EQ(hit.Offset, c.Offset);
            EXPECT_TRUE(hit.RightToLeft);
        }
    }
    // The same words in Latin letters are found from the left margin.
    state.PlainLines = {std::string("shalom, \0olam\0", 14)};
    state.TextLines = {"shalom, olam"};
    EXPECT_EQ(RevealAtPoint(state, geometry, 20, 5, false).Text, "shalom, ");
    EXPECT_FALSE(RevealAtPoint(state, geometry, 20, 5, false).RightToLeft);
}

} // namespace versewell
