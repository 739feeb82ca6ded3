// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_panels/drill_session.h"

#include "drill/drill_line.h"
#include "progress/review_grade.h"
#include "widgets/rich_memo.h"


namespace versewell {

DrillSession::DrillSession(RichMemo& view, const ViewState& state) : view_(view), state_(state)
{
    // The lambda captures this, so the connection is kept in order for the destructor to cut it.
    // The view may outlive the session.
    scrolled_ = QObject::connect(&view_, &RichMemo::VerticalScroll, &view_, [this] { SeenInView(); });
}

DrillSession::~DrillSession() { QObject::disconnect(scrolled_); }

bool DrillSession::Start(DrillStart start, const std::vector<int>& textLineOfView)
{
    // Clearing first means even a failed start leaves no old overlays and no solid cover.
    Clear();
    // The drill is built into a local, so a wordless text leaves drill_ empty and Marking() false.
    auto drill = std::make_unique<FirstLetterDrill>(state_, textLineOfView);
    if (drill->WordCount() == 0)
        return false;
    drill_ = std::move(drill);
    start_ = std::move(start);
    running_ = true;
    view_.SetSolidCover(true);
    // The view scrolls to the first word before SeenInView runs, so "seen" counts the lines in
    // sight once the scroll is done.
    KeepLineInView(drill_->Word(0).Line);
    SeenInView();  // what is in sight at the start has been seen
    return true;
}

bool DrillSession::Type(QStringView text)
{
    if (!running_)
        return false;
    // The drill gives the index of the word the text reached, or nothing. With nothing, no line is
    // redrawn.
    const std::optional<int> reached = drill_->Type(text, state_);
    if (!reached)
        return false;
    DrawLine(drill_->Word(*reached).Line);
    // After the last word there is no next word to bring into view, so the view stays where it is.
    if (!drill_->Finished())
        KeepLineInView(drill_->Word(drill_->Next()).Line);
    return true;
}

void DrillSession::RevealedAt(int line, int token, bool wholeLine)
{
    // Negative places are ignored. The token is checked only when a single token was revealed.
    if (!running_ || line < 0 || (!wholeLine && token < 0))
        return;
    // The loop walks from the line's first word and stops at the first word on another line, or at
    // the end of the words.
    for (int w = drill_->FirstWordOfLine(line); w < drill_->WordCount() && drill_->Word(w).Line == line; ++w)
        if (wholeLine || drill_->Word(w).Token == token)
            drill_->Revealed(w);
}

void DrillSession::RevealedAll()
{
    if (running_)
        drill_->RevealedAll(view_.FirstVisibleLine(), view_.FirstVisibleLine() + view_.VisibleLineCount());
}

void DrillSession::SeenInView()
{
    if (!running_)
        return;
    // A line cut by the view's lower edge is in sight too.
    const int first = view_.FirstVisibleLine();
    const int last = first + view_.VisibleLineCount();
    // During a quick reveal every word in sight counts as seen; otherwise only those the
    // composition shows.
    if (state_.QuickRevealActive)
        drill_->RevealedAll(first, last);
    else
        drill_->RevealedShown(state_, first, last);
}

bool DrillSession::Recomposed()
{
    if (!drill_)
        return true;
    // Old overlays sit on the old line numbers, so they go before anything else, even when Follow
    // then fails.
    view_.ClearLineOverlays();
    if (!drill_->Follow(state_))
        return false;
    // What the new composition shows of the words ahead in sight has been seen.
    SeenInView();
    int last = -1;
    for (int w = 0; w < drill_->Next(); ++w) {
        if (drill_->Word(w).Line != last)
            DrawLine(last = drill_->Word(w).Line);
    }
    return true;
}

ProgressRecord DrillSession::End(const QDateTime& ended)
{
    // The record is built from start_ even when there is no drill; it then carries only what was
    // captured at the start.
    ProgressRecord record = RecordOf(start_, kDrillFirstLetters, ended);
    if (!drill_)
        return record;
    // Clearing running_ makes later typing and reveals do nothing, while drill_ and its marks stay
    // until Clear.
    running_ = false;
    drill_->End();
    const DrillTally tally = drill_->Tally();
    record.Words = tally.Words;
    record.Recalled = tally.Recalled;
    record.Wrong = tally.Wrong;
    record.Prompted = tally.Prompted;
    record.NotReached = tally.NotReached;
    record.Hidden = drill_->HiddenAtStart();
    // Stopped before its first word, it tells nothing of what the learner knows.
    record.Grading = tally.Reached == 0 ? kPractice : GradingOf(start_.Part.empty(), record.Hidden, record.Words);
    // The wrong and prompted places each go into the record twice: as a list of lines and as
    // formatted word places.
    const std::vector<WordPlace> wrong = drill_->PlacesScored(WordScore::Wrong);
    const std::vector<WordPlace> prompted = drill_->PlacesScored(WordScore::Prompted);
    record.Lines = LineListOf(wrong);
    record.PromptedLines = LineListOf(prompted);
    record.WrongWords = FormatWordPlaces(wrong);
    record.PromptedWords = FormatWordPlaces(prompted);
    return record;
}

DrillResult DrillSession::Result(const QDateTime& ended) const
{
    DrillResult result;
    if (!drill_)
        return result;
    result.Title = QString::fromStdU16String(start_.Title);
    result.Tally = drill_->Tally();
    // If ended comes before the start, the time is clamped to zero seconds.
    result.Seconds = static_cast<int>(std::max<qint64>(0, start_.Started.secsTo(ended)));
    result.Wrong = WordsScored(*drill_, state_, WordScore::Wrong);
    result.Prompted = WordsScored(*drill_, state_, WordScore::Prompted);
    // StoppedAt is the first word left not reached; it stays empty when every word was reached.
    for (int w = 0; w < drill_->WordCount(); ++w) {
        if (drill_->Score(w) == WordScore::NotReached) {
            result.StoppedAt = drill_->Place(w);
            break;
        }
    }
    return result;
}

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
    view_.SetLineOverlay(line, drawn.Text, std::move(spans), drawn.Levels);
}

void DrillSession::KeepLineInView(int line)
{
    const int first = view_.FirstVisibleLine();
    // Treating the visible count as at least 1 lets the view still scroll to the line when it
    // reports no lines.
    const int visible = std::max(1, view_.VisibleLineCount());
    if (line < first)
        view_.SetFirstVisibleLine(line);
    else if (line >= first + visible)
        view_.SetFirstVisibleLine(line - visible + 1);
}

} // namespace versewell
