// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/word_ids.h"

#include "drill/letter_key.h"
#include "engine/utf.h"

namespace versewell {

namespace {
std::uint64_t HashOf(std::string_view key)
{
    // Each byte is mixed in by XOR and then a multiply by a fixed odd constant, starting from a
    // fixed seed.
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}
} // namespace

std::uint32_t& WordIds::Table::Number(std::string_view key, bool& added)
{
    // The table grows before it becomes half full, so a free slot is always found and probes stay
    // short; the slot count stays a power of two, so masking can stand in for modulo.
    if ((count_ + 1) * 2 > slots_.size())
        Grow();
    const std::uint64_t hash = HashOf(key);
    const std::size_t mask = slots_.size() - 1;
    // Linear probing starts at hash & mask and steps one slot at a time, wrapping, until it
    // reaches a free slot (a new key) or the same key.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (!slot.Used) {
            // The key's bytes go to the end of keys_ and the slot keeps their offset and length;
            // Id is 0 until the caller sets it.
            slot = {hash, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()), 0, true};
            keys_.append(key);
            ++count_;
            added = true;
            return slot.Id;
        }
        // The stored hash is compared first, so the bytes are compared only for a likely match.
        if (slot.Hash == hash && std::string_view(keys_).substr(slot.Offset, slot.Length) == key) {
            added = false;
            return slot.Id;
        }
    }
}

void WordIds::Table::Grow()
{
    // Every used slot is placed again into a table twice as large (64 slots at first); Id, Offset
    // and Length carry over unchanged, so keys_ needs no change.
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.Used)
            continue;
        std::size_t at = slot.Hash & mask;
        while (slots_[at].Used)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

std::uint32_t WordIds::Of(std::string_view run)
{
    key_.clear();
    // ASCII path: upper-case letters are lowered and anything other than a letter or digit is
    // dropped, so "Sea," gives "sea"; the first byte at or above 0x80 abandons this partial key.
    bool ascii = true;
    for (const char c : run) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            key_.push_back(static_cast<char>(c + ('a' - 'A')));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key_.push_back(c);
    }
    if (ascii)
        return key_.empty() ? kNoLetters : Fold(key_);
    // Spelled with accents or in another script: folded once per spelling.
    bool added = false;
    // The raw run is the key here, so each distinct non-ASCII spelling is folded only once, and a
    // later run spelled the same returns the stored number.
    const std::uint32_t known = spelled_.Number(run, added);
    if (!added)
        return known;
    const std::u16string wide = Utf8ToWide(run);
    const QString letters = FoldedLetters(QStringView(wide.data(), static_cast<qsizetype>(wide.size())));
    // toStdString gives UTF-8, the same form as the ASCII keys, so an accented spelling that folds
    // to plain letters gets the same number as the plain word.
    const std::uint32_t id = letters.isEmpty() ? kNoLetters : Fold(letters.toStdString());
    // Only a copy of the number was kept from the first lookup, so the slot, which now exists, is
    // found again to store the id.
    spelled_.Number(run, added) = id;
    return id;
}

std::uint32_t WordIds::Fold(std::string_view letters)
{
    bool added = false;
    // Numbers follow the order of first appearance: Size() already counts the new key, so the
    // first folded key gets 0, the next 1, and so on.
    std::uint32_t& id = folded_.Number(letters, added);
    if (added)
        id = folded_.Size() - 1;
    return id;
}

} // namespace versewell
