// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

namespace versewell {

class BorderPanel;
class CheckLabel;
class FlatButton;
class Gradient;
class RichMemo;
struct SettingsRecord;
struct ViewState;

// The six option labels, in their order from the top.
enum class OptionLabel {
    LineNumbers,      // "Show line numbers"
    Bold,             // "Bold"
    Italic,           // "Italic"
    RevealOnClick,    // "Reveal text on click instead of hover"
    RevealWholeLine,  // "Reveal the whole line not only a word"
    Hints,            // "Show hints"
};
inline constexpr int OptionLabelCount = 6;

// The six colour schemes, in the order of their buttons from the left.
enum class ColourScheme {
    White,
    Sepia,
    Gray,
    Text1,  // the tile of fine lines
    Text2,  // the tile of fine dots
    Black,
};
inline constexpr int ColourSchemeCount = 6;

// A scheme as stored: colour numbers (see view_colours.h) and the picture
// index, -1 for none.
struct SchemeColours {
    std::int32_t BackgroundColor;
    std::int32_t FontColor;
    int ImageIndex;
};
SchemeColours ColoursOf(ColourScheme scheme);

// What the options act on: the main window's view, its state and its
// settings record (the scheme's colour numbers), and the main window's own
// steps. Every member must be set before the panel is used.
struct OptionsHost {
    RichMemo* View = nullptr;
    ViewState* State = nullptr;
    SettingsRecord* Settings = nullptr;
    std::function<void()> UpdateLineNumbers;
    std::function<void()> RewrapCurrentText;
    std::function<void(bool newSelection)> ApplyDisplayMode;
    std::function<void()> HideRevealBox;
    std::function<void()> HideHintBox;
    std::function<void()> HideViewCaret;  // after the view was repainted in a new scheme
};

// The display options panel: 285 x 205, a black edge around a grey
// gradient, the six colour-scheme buttons along the top, the six option
// labels below them and "Close". It opens over the middle of the view area
// and is not modal.
//
// An option label flips its Checked flag and look on a left press; the
// option's action runs on the click that completes the press and reads the
// new flag. A press released outside the label flips it back, so a label
// never shows a state its option does not have; other buttons do nothing.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 285;
    static constexpr int PanelHeight = 205;

    explicit OptionsPanel(QWidget* parent = nullptr);

    void Attach(OptionsHost host);

    // Makes the panel a child of `viewArea`, its bottom edge on the middle
    // of the view area and centred across it, and shows it on top.
    void OpenOver(QWidget* viewArea);

    CheckLabel* Label(OptionLabel option) const { return labels_[static_cast<int>(option)]; }
    BorderPanel* SchemeButton(ColourScheme scheme) const { return schemes_[static_cast<int>(scheme)]; }
    FlatButton* CloseButton() const { return closeButton_; }

    // Sets a label's flag with its look, without acting (the settings at
    // first show).
    void SetOptionChecked(OptionLabel option, bool checked);
    bool OptionChecked(OptionLabel option) const;

    // A left press on the label followed by its click (the keys N, W, H).
    void PressAndClick(OptionLabel option);

    // Gives the view the scheme: keeps the first visible line, changes no mask
    // and composes nothing.
    void ChooseScheme(ColourScheme scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateSchemeButtons();
    void CreateOptionLabels();
    void Press(OptionLabel option);
    void Act(OptionLabel option);
    void SetFontStyle(bool bold, bool italic);

    Gradient* gradient_;
    std::array<BorderPanel*, ColourSchemeCount> schemes_{};
    std::array<CheckLabel*, OptionLabelCount> labels_{};
    FlatButton* closeButton_;  // "Close"
    OptionsHost host_;
};

} // namespace versewell
