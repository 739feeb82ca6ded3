// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill_session.h"

#include "practice/drill_line.h"
#include "widgets/rich_memo.h"

#include <charconv>

namespace versewell {

// Reads lineWidths as comma-separated token widths and adds them up from x = 0, returning the
// index of the token that starts exactly at offset. It returns -1 when offset falls inside a
// token, or at or past the end. With "3,1,5": offset 4 gives 2 (0, 3 and 4 are the token starts),
// offset 2 gives -1, and offset 9 gives -1. An empty string gives -1 even for offset 0. A width
// that from_chars cannot read counts as 0.
int TokenStartingAt(std::string_view lineWidths, int offset)
{
    int x = 0;
    int token = 0;
    std::size_t at = 0;
    while (at < lineWidths.size()) {
        if (x == offset)
            return token;
        const std::size_t comma = lineWidths.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? lineWidths.size() : comma;
        int width = 0;
        std::from_chars(lineWidths.data() + at, lineWidths.data() + end, width);
        x += width;
        ++token;
        at = end + 1;
        if (x > offset)
            return -1;
    }
    return -1;
}

DrillSession::DrillSession(RichMemo& view, const ViewState& state) : view_(view), state_(state) {}

DrillSession::~DrillSession() = default;

// Clear runs first, so a failed start leaves no overlays and no solid cover. A text with no words
// returns false with drill_ null and running_ false, and the methods below check for that.
bool DrillSession::Start(DrillStart start)
{
    Clear();
    auto drill = std::make_unique<FirstLetterDrill>(state_);
    if (drill->WordCount() == 0)
        return false;
    drill_ = std::move(drill);
    start_ = std::move(start);
    running_ = true;
    // The cover goes on only once a drill exists; Clear turns it off again.
    view_.SetSolidCover(true);
    KeepLineInView(drill_->Word(0).Line);
    return true;
}

// Returns false when no drill is running or when the drill reports no reached word. Otherwise it
// redraws the reached word's line and scrolls so the next word's line stays visible, unless the
// drill has finished.
bool DrillSession::Type(QStringView text)
{
    if (!running_)
        return false;
    const std::optional<int> reached = drill_->Type(text, state_);
    if (!reached)
        return false;
    DrawLine(drill_->Word(*reached).Line);
    if (!drill_->Finished())
        KeepLineInView(drill_->Word(drill_->Next()).Line);
    return true;
}

// Lines outside LineWordWidths are ignored. With wholeLine, every word of the line is marked
// revealed; otherwise only the word whose Token starts at offset is, and an offset inside a token
// does nothing. The loop takes a line's words to be consecutive, starting at FirstWordOfLine.
void DrillSession::RevealedAt(int line, int offset, bool wholeLine)
{
    if (!running_ || line < 0 || line >= static_cast<int>(state_.LineWordWidths.size()))
        return;
    const int token = wholeLine ? -1 : TokenStartingAt(state_.LineWordWidths[static_cast<std::size_t>(line)], offset);
    if (!wholeLine && token < 0)
        return;
    for (int w = drill_->FirstWordOfLine(line); w < drill_->WordCount() && drill_->Word(w).Line == line; ++w)
        if (wholeLine || drill_->Word(w).Token == token)
            drill_->Revealed(w);
}

void DrillSession::RevealedAll()
{
    if (running_)
        drill_->RevealedAll();
}

// With no drill there is nothing to follow, so it returns true. Overlays are cleared before
// Follow, so on false the view shows none. Only the lines of words before Next are redrawn; `last`
// skips repeats because a line's words are consecutive.
bool DrillSession::Recomposed()
{
    if (!drill_)
        return true;
    view_.ClearLineOverlays();
    if (!drill_->Follow(state_))
        return false;
    // What the new composition shows of the words ahead has been seen.
    if (running_)
        drill_->RevealedShown(state_);
    int last = -1;
    for (int w = 0; w < drill_->Next(); ++w) {
        if (drill_->Word(w).Line != last)
            DrawLine(last = drill_->Word(w).Line);
    }
    return true;
}

// The record carries the start fields even when no drill ran; then its tallies and lists keep
// their defaults.
ProgressRecord DrillSession::End(const QDateTime& ended)
{
    ProgressRecord record = RecordOf(start_, kDrillFirstLetters, ended);
    if (!drill_)
        return record;
    running_ = false;
    // Next is taken before End, so the lines from the first word not yet reached onward can be
    // redrawn after the drill is closed.
    const int from = drill_->Next();
    drill_->End();
    int last = -1;
    for (int w = from; w < drill_->WordCount(); ++w) {
        if (drill_->Word(w).Line != last)
            DrawLine(last = drill_->Word(w).Line);
    }
    const DrillTally tally = drill_->Tally();
    record.Words = tally.Words;
    record.Recalled = tally.Recalled;
    record.Wrong = tally.Wrong;
    record.Prompted = tally.Prompted;
    const std::vector<WordPlace> wrong = drill_->PlacesScored(WordScore::Wrong);
    const std::vector<WordPlace> prompted = drill_->PlacesScored(WordScore::Prompted);
    record.Lines = LineListOf(wrong);
    record.PromptedLines = LineListOf(prompted);
    record.WrongWords = FormatWordPlaces(wrong);
    record.PromptedWords = FormatWordPlaces(prompted);
    return record;
}

// The seconds are clamped at 0 when ended comes before the start time. Without a drill the result
// is default-constructed.
DrillResult DrillSession::Result(const QDateTime& ended) const
{
    DrillResult result;
    if (!drill_)
        return result;
    result.Title = QString::fromStdU16String(start_.Title);
    result.Tally = drill_->Tally();
    result.Seconds = static_cast<int>(std::max<qint64>(0, start_.Started.secsTo(ended)));
    result.Wrong = WordsScored(*drill_, state_, WordScore::Wrong);
    result.Prompted = WordsScored(*drill_, state_, WordScore::Prompted);
    return result;
}

// Also the first step of Start, so starting again drops the previous drill and its overlays.
void DrillSession::Clear()
{
    running_ = false;
    drill_.reset();
    view_.ClearLineOverlays();
    view_.SetSolidCover(false);
}

void DrillSession::DrawLine(int line)
{
    const DrillLine drawn = BuildDrillLine(state_, *drill_, line);
    std::vector<ColourSpan> spans;
    for (const DrillLine::Word& word : drawn.Reached)
        spans.push_back({word.Start, word.Length, word.Wrong ? WrongColour() : view_.TextColor()});
    view_.SetLineOverlay(line, drawn.Text, std::move(spans));
}

void DrillSession::KeepLineInView(int line)
{
    const int first = view_.FirstVisibleLine();
    const int visible = std::max(1, view_.VisibleLineCount());
    if (line < first)
        view_.SetFirstVisibleLine(line);
    else if (line >= first + visible)
        view_.SetFirstVisibleLine(line - visible + 1);
}

} // namespace versewell
