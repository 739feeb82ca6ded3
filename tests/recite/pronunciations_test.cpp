// SPDX-License-Identifier: GPL-3.0-or-later
#include "recite/pronunciations.h"
#include "recite/recite_lexicon.h"
#include "recite/speech_model.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace versewell {
namespace {

// Each row gives an archaic or contracted spelling and the phones ByStem should build from a stem
// found in `known`: "-eth" adds "IH TH", "-est" adds "IH S T", "'st" adds "S T", a doubled final
// consonant is read as one ("sitteth" from "sit"), and "dimm'd" comes out the same as "dimmed".
TEST(Pronunciations, ArchaicFormsBySayingTheirStem)
{
    // These are the only pronunciations ByStem may draw on; "wander" and "lead" carry two
    // alternates each, so the rows check that every alternate is extended and kept in its order.
    const Pronunciations known = {
        {"make", {"M EY K"}}, {"dimmed", {"D IH M D"}}, {"owe", {"OW"}},     {"sit", {"S IH T"}},
        {"go", {"G OW"}},     {"wander", {"W AA N D ER", "W AO N D ER"}},  {"lead", {"L IY D", "L EH D"}},
    };
    const struct {
        std::string Word;
        std::vector<std::string> Phones;
    } rows[] = {
        {"maketh", {"M EY K IH TH"}},
        {"dimm'd", {"D IH M D"}},
        {"ow'st", {"OW S T"}},
        {"sitteth", {"S IH T IH TH"}},
        {"goest", {"G OW IH S T"}},
        {"wander'st", {"W AA N D ER S T", "W AO N D ER S T"}},
        {"leadeth", {"L IY D IH TH", "L EH D IH TH"}},
        {"table", {}},
    };
    // "table" has no stem in `known`, so it must give an empty list rather than a guess.
    for (const auto& row : rows)
        EXPECT_EQ(ByStem(row.Word, known), row.Phones) << row.Word;
}

TEST(Pronunciations, LetterToSoundGivesTheModelsPhones)
{
    // ByLetters makes phones from spelling alone, for a name no dictionary is given here.
    const std::string phones = ByLetters("ozymandias");
    ASSERT_FALSE(phones.empty());
    // The phones must be in the model's own set: upper-case letters and spaces only.
    for (const char c : phones)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << phones;  // no stress digits, no lower case
    // rfind from position 0 can only match at the very start, so this checks that the phones begin
    // with "AA Z".
    EXPECT_EQ(phones.rfind("AA Z", 0), 0u) << phones;
    // A word of only an apostrophe has no letters to sound, so it gives the empty string.
    EXPECT_EQ(ByLetters("'"), "");
}

TEST(Pronunciations, ReadsOnlyTheWordsWantedWithTheirAlternates)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.dict"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two words have a second pronunciation under the "(2)" suffix; "sea" is in the file but not
    // wanted, while "missing" is wanted but not in the file.
    file.write("a AH\na(2) EY\nlead L IY D\nlead(2) L EH D\nsea S IY\n");
    file.close();
    Pronunciations found;
    QString error;
    ASSERT_TRUE(ReadPronunciations(path, {"a", "lead", "missing"}, found, error));
    // Only wanted words that the file holds come back, each alternate gathered under the bare word
    // in file order; the absent "missing" adds no entry.
    EXPECT_EQ(found, (Pronunciations{{"a", {"AH", "EY"}}, {"lead", {"L IY D", "L EH D"}}}));
    // A file that does not exist makes the read fail and fill `error`.
    EXPECT_FALSE(ReadPronunciations(dir.filePath(QStringLiteral("none.dict")), {"a"}, found, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Pronunciations, MadeOnesAreKeptWholeAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made.txt"));
    // Each made pronunciation is one string of many phones, so reading it back checks it is kept
    // whole and not split at spaces.
    const Pronunciations made = {{"ozymandias", {"AA Z IY M AE N D IY AH S"}}, {"seraphs", {"S EH R AH F S"}}};
    QString error;
    ASSERT_TRUE(WriteMadePronunciations(path, made, error)) << error.toStdString();
    EXPECT_EQ(ReadMadePronunciations(path), made);
    // A made file that does not exist reads as an empty set, not a failure.
    EXPECT_TRUE(ReadMadePronunciations(dir.filePath(QStringLiteral("none.txt"))).empty());
    // Folders that do not exist cannot be written into, so the write reports false.
    EXPECT_FALSE(WriteMadePronunciations(dir.filePath(QStringLiteral("no/such/folder/made.txt")), made, error));
}

// The installed English dictionary: texts it can and cannot follow.
TEST(ReciteLexicon, TellsAnotherLanguageBeforeStarting)
{
    // LookUpWords needs the installed model's dictionary, so without a model the test stops here.
    const SpeechModel model = FindSpeechModel();
    ASSERT_TRUE(model.Error.isEmpty()) << model.Error.toStdString();
    const struct {
        std::vector<std::string> Lines;
        bool Followed;
    } rows[] = {
        {{"Shall I compare thee to a summer's day?", "And often is his gold complexion dimm'd;",
          "Nor lose possession of that fair thou ow'st;"}, true},
        {{"He maketh me to lie down in green pastures:", "he leadeth me beside the still waters."}, true},
        {{"Hat der alte Hexenmeister", "sich doch einmal wegbegeben!", "Und nun sollen seine Geister",
          "auch nach meinem Willen leben."}, false},
        {{"\xd0\x9c\xd0\xbe\xd0\xb9 \xd0\xb4\xd1\x8f\xd0\xb4\xd1\x8f \xd1\x81\xd0\xb0\xd0\xbc\xd1\x8b\xd1\x85 "
          "\xd1\x87\xd0\xb5\xd1\x81\xd1\x82\xd0\xbd\xd1\x8b\xd1\x85 \xd0\xbf\xd1\x80\xd0\xb0\xd0\xb2\xd0\xb8\xd0\xbb"},
         false},
    };
    for (const auto& row : rows) {
        // Each row's lines become spoken words and are looked up in the dictionary; an empty Error
        // means the text can be followed.
        const ReciteLexicon lexicon = LookUpWords(SpokenWordsOf(row.Lines), model.Dictionary, {});
        EXPECT_EQ(lexicon.Error.isEmpty(), row.Followed) << row.Lines[0] << ": " << lexicon.Error.toStdString();
        if (!row.Followed) {
            // A text that cannot be followed must give exactly the message OtherLanguageMessage
            // returns.
            EXPECT_EQ(lexicon.Error, OtherLanguageMessage());
        }
    }
}

TEST(ReciteLexicon, EveryWordGetsAPronunciationAndMadeOnesAreCached)
{
    const SpeechModel model = FindSpeechModel();
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("made.txt"));
    // The line mixes dictionary words, a name the dictionary lacks, an archaic "'d" form and a
    // hyphenated word.
    const std::vector<SpokenWord> words = SpokenWordsOf({"Ozymandias, the king of kings, and the seraphs dimm'd and ever-more"});
    const ReciteLexicon lexicon = LookUpWords(words, model.Dictionary, made);
    ASSERT_TRUE(lexicon.Error.isEmpty()) << lexicon.Error.toStdString();
    // There is one phone entry per spoken word, so indexes into Phones follow the SpokenWordsOf
    // numbering.
    ASSERT_EQ(lexicon.Phones.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_FALSE(lexicon.Phones[i].empty()) << words[i].Spelling;
    // "ozymandias" is made by letter-to-sound and kept for the next start.
    EXPECT_GE(lexicon.MadeByLetters, 1);
    // The made file now holds the letter-to-sound pronunciation, so a later lookup given the same
    // path can read it back.
    EXPECT_EQ(ReadMadePronunciations(made).count("ozymandias"), 1u);
}

} // namespace
} // namespace versewell
