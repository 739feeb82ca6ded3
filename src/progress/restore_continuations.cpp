// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/restore_continuations.h"

#include "engine/utf.h"
#include "progress/body_line_map.h"
#include "progress/drill_record.h"
#include "progress/text_continuation.h"

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace versewell {

namespace {

// Body points into the caller's vector of TitledBody, so a HashedText must not outlive that
// vector.
struct HashedText {
    std::u16string Title;
    const std::u16string* Body = nullptr;
    std::string Hash;
};

std::vector<HashedText> Hashed(const std::vector<TitledBody>& texts)
{
    std::vector<HashedText> hashed;
    hashed.reserve(texts.size());
    for (const TitledBody& text : texts)
        hashed.push_back({text.Title, &text.Body, StoredTextHash(text.Body)});
    return hashed;
}

// The body the newest row of title names, followed through the edits after
// that row; empty when no row has the title.
std::string LastBodyOf(const std::string& title, const std::vector<TimedRecord>& rows)
{
    // Walks back from the end; afterwards, at is one past the newest row with this title, or 0
    // when there is none.
    size_t at = rows.size();
    while (at > 0 && rows[at - 1].Record.Title != title)
        --at;
    if (at == 0)
        return {};
    std::string body = rows[at - 1].Record.Hash;
    // A later continuation row whose Lines holds the current hash moves it on to that row's Hash,
    // so edits A->B and then B->C end at C.
    for (size_t i = at; i < rows.size(); ++i) {
        const ProgressRecord& row = rows[i].Record;
        if (IsContinuation(row) && row.Lines == body && !row.Hash.empty())
            body = row.Hash;
    }
    return body;
}

} // namespace

std::vector<ProgressRecord> RestoreContinuations(const std::vector<TitledBody>& before,
                                                 const std::vector<TitledBody>& after,
                                                 const std::vector<TimedRecord>& rowsOldestFirst,
                                                 qint64 utcSeconds)
{
    const std::vector<HashedText> was = Hashed(before);
    const std::vector<HashedText> now = Hashed(after);
    std::set<std::string> heldNow;
    std::unordered_map<std::string, const std::u16string*> bodyOf;
    // The old texts go in first, and emplace keeps the first body found for each hash, so a hash
    // in both lists maps to its old body.
    for (const std::vector<HashedText>* texts : {&was, &now})
        for (const HashedText& text : *texts)
            bodyOf.emplace(text.Hash, text.Body);
    for (const HashedText& text : now)
        heldNow.insert(text.Hash);

    // The unchanged texts first, so that a title kept twice pairs the rest.
    std::multiset<std::pair<std::u16string, std::string>> unmatched;
    // A multiset, so that two old texts with the same title and hash each need their own new
    // match.
    for (const HashedText& text : was)
        unmatched.insert({text.Title, text.Hash});
    std::vector<const HashedText*> changed;
    // A new text whose (title, hash) pair is still unmatched uses up that pair and counts as
    // unchanged; every other new text counts as changed.
    for (const HashedText& text : now) {
        const auto found = unmatched.find({text.Title, text.Hash});
        if (found != unmatched.end())
            unmatched.erase(found);
        else
            changed.push_back(&text);
    }
    std::map<std::u16string, std::deque<const HashedText*>> leftByTitle;
    // Old texts left unmatched were edited or removed; they wait by title, in their old order, for
    // changed texts of the same title.
    for (const HashedText& text : was) {
        const auto found = unmatched.find({text.Title, text.Hash});
        if (found == unmatched.end())
            continue;
        unmatched.erase(found);
        leftByTitle[text.Title].push_back(&text);
    }

    std::vector<ProgressRecord> rows;
    for (const HashedText* text : changed) {
        std::string oldHash;
        const std::u16string* oldBody = nullptr;
        auto& sameTitle = leftByTitle[text->Title];
        // Changed texts of one title take that title's leftover old texts in order; a text with
        // none left falls back to the progress rows.
        if (!sameTitle.empty()) {
            oldHash = sameTitle.front()->Hash;
            oldBody = sameTitle.front()->Body;
            sameTitle.pop_front();
        } else {
            // Here only the hash is known from the rows; the old body is found only if some text
            // in either list has that hash.
            oldHash = LastBodyOf(WideToUtf8(text->Title), rowsOldestFirst);
            if (const auto found = bodyOf.find(oldHash); found != bodyOf.end())
                oldBody = found->second;
        }
        // No row is written when no old body is known, when the body is the same, or when a text
        // now still has the old body.
        if (oldHash.empty() || oldHash == text->Hash || heldNow.count(oldHash) > 0)
            continue;
        // When the old body's text is unknown, the row carries an empty line map.
        const LineMap map = oldBody ? LineMapOfBodies(*oldBody, *text->Body) : LineMap{};
        rows.push_back(ContinuationRecord(WideToUtf8(text->Title), oldHash, text->Hash, utcSeconds, map));
    }
    // One continuation row per changed text, in the order of after, each stamped with utcSeconds.
    return rows;
}

} // namespace versewell
