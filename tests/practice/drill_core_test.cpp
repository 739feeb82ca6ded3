// SPDX-License-Identifier: GPL-3.0-or-later
// The drill core without a window: letters, the first-letter drill and the
// progress file (the written attempt: write_out_test.cpp).
#include "file_size_limit.h"

#include "drill/drill_line.h"
#include "drill/drill_words.h"
#include "drill/first_letter_drill.h"
#include "drill/letter_key.h"
#include "engine/compose.h"
#include "engine/random.h"
#include "engine/utf.h"
#include "engine/word_rule.h"
#include "progress/progress_file.h"
#include "storage/memory_table.h"
#include "storage/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {

namespace {

// Each case pairs a word with its expected key, and an empty QString means no key at all. The
// precomposed and combining-mark spellings of the same word must give the same key.
TEST(LetterKey, FoldsCaseAndAccentsWhateverTheirForm)
{
    const struct {
        QString Word;
        QString Key;
    } cases[] = {
        {u"été"_qs, u"e"_qs},                      // precomposed
        {QString::fromUtf16(u"E\u0301te\u0301"), u"e"_qs},  // combining marks
        {u"Été"_qs, u"e"_qs},
        {u"'Tis"_qs, u"t"_qs},                     // punctuation in front
        {u"«Brücke»"_qs, u"b"_qs},
        {u"Щука,"_qs, u"щ"_qs},                    // Cyrillic, folded to lower case
        {u"3rd"_qs, u"3"_qs},
        {u"—"_qs, QString()},                      // no letter: no key
        {u"'"_qs, QString()},
        {u"\u30B3\u30FC"_qs, u"\u30B3"_qs},  // コー: the length mark belongs to the kana before it
        {u"\u30FC"_qs, QString()},             // ー alone starts no word
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstLetterKey(c.Word), c.Key) << c.Word.toStdString();
    // FoldedLetters keeps only the letters, folded to lower case and stripped of accents: "«Été,»"
    // loses its guillemets and comma and gives "ete".
    EXPECT_EQ(FoldedLetters(u"«Été,»"_qs), u"ete"_qs);
    EXPECT_EQ(FoldedLetters(QString::fromUtf16(u"E\u0301te\u0301")), u"ete"_qs);
    // The apostrophe is dropped along with the "!", so "Don't!" folds to "dont" rather than "don
    // t".
    EXPECT_EQ(FoldedLetters(u"Don't!"_qs), u"dont"_qs);
}

// A composition of `lines` in `mode` at `amount`, 8 pixels a code unit.
ViewState Composed(std::vector<std::string> lines, DisplayMode mode, int amount)
{
    // The state is built by hand rather than by a window: the mode's flags are set here, and
    // Compose then fills in what each token shows.
    ViewState state;
    state.TextLines = std::move(lines);
    state.CurrentMode = static_cast<int>(mode);
    state.ShowAllOn = mode == DisplayMode::ShowAll;
    // Letter masking is on for the three modes built on first letters or blanks. ScrambleWords and
    // Beginnings set no flag here, only CurrentMode.
    state.LetterMaskOn = mode == DisplayMode::FirstLetter || mode == DisplayMode::FirstLetterBlanks ||
                         mode == DisplayMode::Blanks;
    state.BlanksOn = mode == DisplayMode::FirstLetterBlanks || mode == DisplayMode::Blanks;
    state.CoverOn = mode == DisplayMode::CoverText;
    state.Amount = amount;
    // The same seed, 7, is used for every composition in these tests, so the words chosen at
    // amounts below 10 are chosen the same way each time.
    RandomGenerator random(7);
    // Every UTF-16 code unit is 8 pixels wide: "été" is 3 units and 24 pixels, and a character
    // outside the BMP is a surrogate pair of 16 pixels.
    const auto width = [](std::string_view token) { return static_cast<int>(Utf8ToWide(token).size()) * 8; };
    Compose(state, true, random, width, {});
    return state;
}

// With everything covered, each word is hidden when the drill reaches it, so a right key counts as
// recalled. Type returns the index of the word it scored.
TEST(FirstLetterDrill, SkipsTokensWithoutLettersAndScoresEachWordOnce)
{
    // Everything covered: every word is hidden when reached.
    const ViewState state = Composed({"'Tis — «Brücke»", "été 3rd"}, DisplayMode::CoverText, 10);
    FirstLetterDrill drill(state);
    ASSERT_EQ(drill.WordCount(), 4);  // the dash is no word
    EXPECT_EQ(drill.Type(u"t", state), 0);
    // A key with no letter in it returns a false value. It neither scores nor moves on, so the
    // next key still goes to word 1.
    EXPECT_FALSE(drill.Type(u",", state));  // types no letter: no try spent
    EXPECT_EQ(drill.Type(u"x", state), 1);  // wrong: «Brücke»
    // The typed key is folded too: "É" matches the key "e" of "été", which is word 2.
    EXPECT_EQ(drill.Type(u"É", state), 2);
    // Three of the four words have been reached; "3rd" has not.
    EXPECT_EQ(drill.Caption(), QString::fromUtf16(u"3 / 4 \u00B7 1 wrong \u00B7 0 prompted"));
    drill.End();  // stopped: 3rd was not reached, which is not wrong
    EXPECT_TRUE(drill.Finished());
    EXPECT_FALSE(drill.Type(u"3", state));
    const DrillTally tally = drill.Tally();
    EXPECT_EQ(tally.Recalled, 2);
    EXPECT_EQ(tally.Wrong, 1);
    EXPECT_EQ(tally.NotReached, 1);
    EXPECT_FALSE(tally.Memorised());
    EXPECT_EQ(drill.PlacesScored(WordScore::Wrong), (std::vector<WordPlace>{{1, 2}}));
    EXPECT_EQ(drill.PlacesScored(WordScore::NotReached), (std::vector<WordPlace>{{2, 2}}));
    EXPECT_EQ(drill.PlacesScored(WordScore::Recalled), (std::vector<WordPlace>{{1, 1}, {2, 1}}));
    EXPECT_TRUE(drill.PlacesScored(WordScore::Prompted).empty());
}

// Each line is composed on its own. The keys are read from CollectDrillWords and joined with "|",
// so the count and the order of the words are both checked.
TEST(FirstLetterDrill, AsksOneLetterForEachWordOfEveryScript)
{
    // The keys the drill asks for, one a word, "|" between two.
    const struct {
        std::string Line;
        std::u16string Keys;
    } cases[] = {
        {"\u201CHope\u201D \u2013 it is", u"h|i|i"},
        {"word\u2014word", u"w|w"},
        {"\u00ABOui\u00BB, \u00A1S\u00ED! \u00BFNo?", u"o|s|n"},
        // The maqaf separates two words: one letter for each.
        {"\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9 \u05D4\u05B7\u05DE\u05BC\u05B8\u05D9\u05B4\u05DD",
         u"\u05E2|\u05E4|\u05D4"},
        {"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002",
         u"\u5E8A|\u524D|\u660E|\u6708|\u5149|\u7591|\u662F|\u5730|\u4E0A|\u971C"},
        {"\u6211\u7231 Paris", u"\u6211|\u7231|p"},
        {"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22", u"\u0E20|\u0E44|\u0E07"},
    };
    // Quotes, dashes and inverted marks lead no word. Each Han character is a word of its own, and
    // Latin words in the same line are still split at the space.
    for (const auto& c : cases) {
        const ViewState state = Composed({c.Line}, DisplayMode::CoverText, 10);
        QStringList keys;
        for (const DrillWord& word : CollectDrillWords(state))
            keys.append(word.Key);
        EXPECT_EQ(keys.join(u'|'), QString::fromStdU16String(c.Keys)) << c.Line;
    }

    // The quatrain, typed character by character: every word recalled, and
    // the second line's words counted from 1 again.
    const ViewState poem = Composed({"\u5E8A\u524D\u660E\u6708\u5149\uFF0C\u7591\u662F\u5730\u4E0A\u971C\u3002",
                                     "\u8209\u982D\u671B\u660E\u6708\uFF0C\u4F4E\u982D\u601D\u6545\u9109\u3002"},
                                    DisplayMode::Blanks, 10);
    // Two lines of ten Han characters each, with the punctuation not counted, make 20 words.
    // Blanks at amount 10 hides all of them.
    FirstLetterDrill drill(poem);
    ASSERT_EQ(drill.WordCount(), 20);
    EXPECT_EQ(drill.HiddenAtStart(), 20);
    // Only the twenty characters are typed, one key a word; the punctuation is left out, since it
    // has no word to go to.
    for (const QChar c : QString::fromStdU16String(u"\u5E8A\u524D\u660E\u6708\u5149\u7591\u662F\u5730\u4E0A\u971C"
                                                   u"\u8209\u982D\u671B\u660E\u6708\u4F4E\u982D\u601D\u6545\u9109"))
        drill.Type(QStringView(&c, 1), poem);
    EXPECT_TRUE(drill.Finished());
    EXPECT_EQ(drill.Tally().Recalled, 20);
    EXPECT_EQ(drill.Place(12), (WordPlace{2, 3}));
}

TEST(FirstLetterDrill, PlacesCountTheTextsOwnLinesAcrossTheViewsWrap)
{
    // Text line 1 wrapped onto view lines 1 and 2; text line 2 on view line 3.
    const ViewState state = Composed({"", "one two", "three", "four"}, DisplayMode::CoverText, 10);
    FirstLetterDrill drill(state, {0, 1, 1, 2});
    ASSERT_EQ(drill.WordCount(), 4);
    EXPECT_EQ(drill.Place(0), (WordPlace{1, 1}));
    EXPECT_EQ(drill.Place(2), (WordPlace{1, 3}));  // "three" goes on counting line 1
    EXPECT_EQ(drill.Place(3), (WordPlace{2, 1}));
    EXPECT_EQ(drill.HiddenAtStart(), 4);
    // ShowAll at amount 1 hides nothing, so a drill started there finds no hidden word.
    EXPECT_EQ(FirstLetterDrill(Composed({"", "one two"}, DisplayMode::ShowAll, 1), {0, 1}).HiddenAtStart(), 0);
}

TEST(FirstLetterDrill, AVisibleOrRevealedWordIsPromptedNotRecalled)
{
    // First letter at amount 10: every first letter is visible.
    const ViewState shown = Composed({"It was many"}, DisplayMode::FirstLetter, 10);
    FirstLetterDrill drill(shown);
    drill.Type(u"i", shown);
    EXPECT_EQ(drill.Score(0), WordScore::Prompted);

    const ViewState covered = Composed({"It was many"}, DisplayMode::CoverText, 10);
    FirstLetterDrill hidden(covered);
    // A reveal before a word is reached turns that word into a prompt. Word 0 is revealed only
    // after it was scored, so its score stays.
    hidden.Revealed(1);   // hovered before it was reached
    hidden.Type(u"i", covered);
    hidden.Type(u"w", covered);
    hidden.Revealed(0);   // after it was reached: no change
    hidden.Type(u"m", covered);
    EXPECT_EQ(hidden.Score(0), WordScore::Recalled);
    EXPECT_EQ(hidden.Score(1), WordScore::Prompted);
    EXPECT_EQ(hidden.Score(2), WordScore::Recalled);

    FirstLetterDrill all(covered);
    all.Type(u"i", covered);
    // RevealedAll marks every word not yet reached: "was" and "many" become prompted, while "It",
    // already typed, stays recalled.
    all.RevealedAll();   // quick reveal: every word not reached yet
    all.Type(u"w", covered);
    all.Type(u"m", covered);
    EXPECT_EQ(all.Tally().Recalled, 1);
    EXPECT_EQ(all.Tally().Prompted, 2);
}

// Each case is checked both ways: HiddenDrillWords against the drill's own count at its start, and
// against the recalled tally of a drill typed without a mistake.
TEST(HiddenDrillWords, CountsTheWordsADrillStartedThereWouldFindHidden)
{
    // Each hidden word typed right is recalled, each shown one prompted: a
    // perfect drill recalls exactly the words hidden at its start.
    const std::vector<std::string> lines = {"'Tis \xE2\x80\x94 the hour", "of the night, 3rd watch"};
    const struct {
        DisplayMode Mode;
        int Amount;
        // Where Hidden is -1, the amount leaves a choice of words, so only the cross-check with
        // the perfect drill applies.
        int Hidden;  // -1: as the perfect drill finds
    } cases[] = {
        {DisplayMode::ShowAll, 1, 0},         {DisplayMode::FirstLetter, 10, -1},
        {DisplayMode::CoverText, 10, 8},      {DisplayMode::Blanks, 10, 8},
        {DisplayMode::CoverText, 5, -1},      {DisplayMode::Blanks, 3, -1},
        {DisplayMode::ScrambleWords, 10, 0},  {DisplayMode::Beginnings, 10, -1},
    };
    for (const auto& c : cases) {
        const ViewState state = Composed(lines, c.Mode, c.Amount);
        FirstLetterDrill drill(state);
        // The eight words are 'Tis, the, hour, of, the, night, 3rd and watch; the punctuation-only
        // token between 'Tis and the is not counted.
        ASSERT_EQ(drill.WordCount(), 8);
        for (int w = 0; w < drill.WordCount(); ++w)
            drill.Type(drill.Word(w).Key, state);
        const int hidden = HiddenDrillWords(state);
        EXPECT_EQ(drill.HiddenAtStart(), hidden);
        EXPECT_EQ(hidden, drill.Tally().Recalled) << int(c.Mode) << " at " << c.Amount;
        if (c.Hidden >= 0) {
            EXPECT_EQ(hidden, c.Hidden) << int(c.Mode) << " at " << c.Amount;
        }
    }
}

TEST(DrillLine, ShowsReachedWordsInFullAndMarksTheWrongOnes)
{
    const ViewState state = Composed({"It was many"}, DisplayMode::CoverText, 10);
    FirstLetterDrill drill(state);
    drill.Type(u"i", state);
    drill.Type(u"q", state);
    // "It" is typed right and "was" wrong, so "many" is the only word not yet reached.
    const DrillLine line = BuildDrillLine(state, drill, 0);
    const QString text = QString::fromStdU16String(line.Text);
    EXPECT_TRUE(text.startsWith(u"It was "_qs)) << text.toStdString();
    // A word not yet reached keeps its covering characters, code 3, in the line's text.
    EXPECT_TRUE(text.contains(QChar(3)));  // "many" still covered
    ASSERT_EQ(line.Reached.size(), 2u);
    EXPECT_FALSE(line.Reached[0].Wrong);
    EXPECT_TRUE(line.Reached[1].Wrong);
    // A reached span includes the blank after the word, so span 1 covers "was ".
    EXPECT_EQ(text.mid(line.Reached[1].Start, line.Reached[1].Length), u"was "_qs);
}

ProgressRecord Sample(const char* title, int words)
{
    // The record is filled by position, so the values must follow the order of ProgressRecord's
    // fields. Recalled and Hidden follow from words: Sample("Ode", 240) has 235 recalled and 237
    // hidden.
    return {title,      "ab12",     "2026-12-15T21:39:36Z", kDrillFirstLetters, 5, 10, words, words - 5, 2, 1, 312,
            "3,17",     "17",       "3.2,17.4",             "17.1",             "2-3,17", kNumberedByText, kPractice,
            2,          words - 3,  "1-4>2",                kWordRule};
}

void ExpectSame(const ProgressRecord& a, const ProgressRecord& b)
{
    // Each field is compared on its own so that a failure names it. The 22 fields here are the 22
    // columns the file is expected to hold.
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.Hash, b.Hash);
    EXPECT_EQ(a.When, b.When);
    EXPECT_EQ(a.Drill, b.Drill);
    EXPECT_EQ(a.Mode, b.Mode);
    EXPECT_EQ(a.Amount, b.Amount);
    EXPECT_EQ(a.Words, b.Words);
    EXPECT_EQ(a.Recalled, b.Recalled);
    EXPECT_EQ(a.Wrong, b.Wrong);
    EXPECT_EQ(a.Prompted, b.Prompted);
    EXPECT_EQ(a.Seconds, b.Seconds);
    EXPECT_EQ(a.Lines, b.Lines);
    EXPECT_EQ(a.PromptedLines, b.PromptedLines);
    EXPECT_EQ(a.WrongWords, b.WrongWords);
    EXPECT_EQ(a.PromptedWords, b.PromptedWords);
    EXPECT_EQ(a.Numbering, b.Numbering);
    EXPECT_EQ(a.Grading, b.Grading);
    EXPECT_EQ(a.NotReached, b.NotReached);
    EXPECT_EQ(a.Hidden, b.Hidden);
    EXPECT_EQ(a.LineMap, b.LineMap);
    EXPECT_EQ(a.Part, b.Part);
    EXPECT_EQ(a.WordRule, b.WordRule);
}

std::vector<std::string> FieldNames(const QString& path)
{
    // The file is loaded into a memory table only to read its field definitions, in the order they
    // are stored.
    TMemoryTable table;
    LoadTableFile(table, path);
    std::vector<std::string> names;
    for (const TFieldDef& def : table.FieldDefs())
        names.push_back(def.Name.toStdString());
    return names;
}

TEST(ProgressFile, AppendsRecordsWithTheirFieldsInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.dat"));
    ProgressFile file(path);
    // Each Append writes at once, and Read gives back every field of both records unchanged and in
    // the order they were written.
    EXPECT_TRUE(file.Append(Sample("Ode", 240)).Written());
    EXPECT_TRUE(file.Append(Sample("Annabel Lee", 57)).Written());
    const ProgressRead read = file.Read();
    EXPECT_TRUE(read.Problem.isEmpty());
    ASSERT_EQ(read.Records.size(), 2u);
    ExpectSame(read.Records[0], Sample("Ode", 240));
    ExpectSame(read.Records[1], Sample("Annabel Lee", 57));

    // This is the order of the columns on disk, which is not the same as the order of
    // ProgressRecord's fields: "part" comes before "numbering" here.
    EXPECT_EQ(FieldNames(path),
              (std::vector<std::string>{"title", "hash", "when", "drill", "mode", "amount", "words", "recalled",
                                        "wrong", "prompted", "seconds", "lines", "prompted lines", "wrong words",
                                        "prompted words", "part", "numbering", "grading", "not reached", "hidden",
                                        "line map", "word rule"}));
}

TEST(ProgressFile, AFileOfTheEarlierShapeIsReadWholeAndAnAppendKeepsItsRecords)
{
    // Written as the first drills wrote it: the fields end at lines.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress-3fa0.dat"));
    {
        TMemoryTable table;
        // The older shape has only twelve fields, ending at "lines", and no field for numbering,
        // grading or word rule.
        for (const char* name : {"title", "hash", "when", "drill"})
            table.AddFieldDefinition(name, ftMemo);
        for (const char* name : {"mode", "amount", "words", "recalled", "wrong", "prompted", "seconds"})
            table.AddFieldDefinition(name, ftInteger);
        table.AddFieldDefinition("lines", ftMemo);
        table.SetActive(true);
        for (const char* title : {"Ode", "Lee"}) {
            // Only title, when, words and lines are set; the other fields of each stored record
            // are left unset.
            table.StartAppend();
            table.SetStringValue(table.FieldNamed("title"), title);
            table.SetStringValue(table.FieldNamed("when"), "2026-12-15T21:39:36Z");
            table.SetIntegerValue(table.FieldNamed("words"), 240);
            table.SetStringValue(table.FieldNamed("lines"), "3,17");
            table.StoreRecord();
        }
        SaveTableFile(table, path);
    }
    ProgressFile file(path);
    ProgressRead read = file.Read();
    EXPECT_TRUE(read.Problem.isEmpty()) << read.Problem.toStdString();
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Records[1].Title, "Lee");
    EXPECT_EQ(read.Records[1].Words, 240);
    EXPECT_EQ(read.Records[1].Lines, "3,17");
    EXPECT_EQ(read.Records[1].PromptedLines, "");
    EXPECT_EQ(read.Records[1].WrongWords, "");
    // The fields the older shape lacks take defaults on reading: view numbering, an unmarked
    // grading and the older word rule.
    EXPECT_EQ(read.Records[1].Numbering, kNumberedByView);  // lines of a view of unknown width
    EXPECT_EQ(read.Records[1].Grading, kGradingUnmarked);
    EXPECT_EQ(read.Records[1].WordRule, kWordRuleOfBytes);  // words cut by the bytes

    // The append writes the file anew with every field; nothing is lost.
    const ProgressAppend append = file.Append(Sample("Raven", 100));
    EXPECT_TRUE(append.Written()) << append.WriteError.toStdString();
    EXPECT_TRUE(append.Problem.isEmpty());
    EXPECT_EQ(FieldNames(path).size(), 22u);
    read = file.Read();
    ASSERT_EQ(read.Records.size(), 3u);
    EXPECT_EQ(read.Records[0].Title, "Ode");
    EXPECT_EQ(read.Records[1].Lines, "3,17");
    ExpectSame(read.Records[2], Sample("Raven", 100));
    // Only the progress file is left in the folder after the rewrite; no temporary or spare copy
    // remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"progress-3fa0.dat"_qs}));
}

TEST(ProgressFile, ADamagedFileIsKeptAsideReportedOnceAndItsRecordsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.dat"));
    ProgressFile(path).Append(Sample("Ode", 240));
    ProgressFile(path).Append(Sample("Lee", 57));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    const qint64 size = damaged.size();
    // Cutting the last five bytes damages the last record, so only the records before it can still
    // be read.
    damaged.resize(size - 5);  // the last record cut short
    damaged.close();

    ProgressFile file(path);
    const ProgressAppend first = file.Append(Sample("Raven", 100));
    EXPECT_TRUE(first.Written());
    // The first append after the damage reports it, and the damaged file is set aside under a
    // "progress-unreadable-" name.
    EXPECT_TRUE(first.Problem.contains(u"could not be read completely"_qs)) << first.Problem.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("progress-unreadable-*.dat")}).size(), 1);
    const ProgressRead read = file.Read();
    // "Lee" was lost to the cut; only "Ode" and the new "Raven" remain.
    ASSERT_EQ(read.Records.size(), 2u);  // Ode, read before the damage, and Raven
    ExpectSame(read.Records[0], Sample("Ode", 240));
    ExpectSame(read.Records[1], Sample("Raven", 100));

    // Damaged again: still kept aside, but told only once.
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 5);
    damaged.close();
    const ProgressAppend second = file.Append(Sample("Bells", 80));
    EXPECT_TRUE(second.Written());
    // The second damage is told about no more, so Problem is empty even though the append still
    // goes ahead.
    EXPECT_TRUE(second.Problem.isEmpty());
}

TEST(ProgressFile, AFailedWriteIsReportedAndLosesNoEarlierRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.dat"));
    ProgressFile file(path);
    ASSERT_TRUE(file.Append(Sample("Ode", 240)).Written());
    const qint64 size = QFileInfo(path).size();
    ProgressAppend append;
    {
        // For this block, files may grow no bigger than the one written so far. An append that
        // writes the whole file again, one record longer, cannot fit.
        const FileSizeLimit full(static_cast<rlim_t>(size));  // no room for one more record
        append = file.Append(Sample("Lee", 57));
    }
    // The error is passed back in WriteError, not as an exception.
    EXPECT_TRUE(append.WriteError.startsWith(u"Cannot create file"_qs)) << append.WriteError.toStdString();
    const ProgressRead read = file.Read();
    // The failed write leaves the first record readable as it was.
    ASSERT_EQ(read.Records.size(), 1u);
    ExpectSame(read.Records[0], Sample("Ode", 240));
    // No partial or temporary file is left beside the progress file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"progress.dat"_qs}));  // no half file
}

} // namespace

} // namespace versewell
