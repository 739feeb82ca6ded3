// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace versewell {

// A list of byte strings kept end to end in one buffer, each entry read as a
// view of its bytes. A text of a million words is a million tokens: as
// separate strings they took 32 bytes each, most of them for nothing; here
// they take their bytes and one end position each. Clearing keeps the
// memory, so filling the list again with as many bytes allocates nothing.
//   push_back("It·"), push_back("was")  ->  size 2, [1] == "was"
// A view stays valid until the list is next changed.
class TokenList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++index_; return old; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

    private:
        friend class TokenList;
        const_iterator(const TokenList* list, std::size_t index) : list_(list), index_(index) {}
        const TokenList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t k) const
    {
        const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
        return std::string_view(bytes_).substr(begin, ends_[k] - begin);
    }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    void clear()
    {
        bytes_.clear();
        ends_.clear();
    }
    void push_back(std::string_view token)
    {
        bytes_.append(token);
        ends_.push_back(bytes_.size());
    }
    // Keeps the first `count` entries (count <= size()).
    void Truncate(std::size_t count)
    {
        bytes_.resize(count == 0 ? 0 : ends_[count - 1]);
        ends_.resize(count);
    }
    void assign(std::size_t count, std::string_view token)
    {
        clear();
        for (std::size_t k = 0; k < count; ++k) push_back(token);
    }
    // Room for `bytes` bytes in all; the entries grow as they come.
    void ReserveBytes(std::size_t bytes) { bytes_.reserve(bytes); }

    friend bool operator==(const TokenList& list, const std::vector<std::string>& strings)
    {
        if (list.size() != strings.size()) return false;
        for (std::size_t k = 0; k < strings.size(); ++k)
            if (list[k] != strings[k]) return false;
        return true;
    }

private:
    std::string bytes_;              // the entries, end to end
    std::vector<std::size_t> ends_;  // entry k ends at ends_[k]
};

} // namespace versewell
