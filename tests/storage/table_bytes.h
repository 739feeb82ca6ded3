// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-made table files for tests: each call appends one element, little-endian.
//   TableBytes().U16(3).U16(0).U16(0).I32(0).Bytes()  -> the 10-byte empty table
#include <QByteArray>
#include <cstdint>
#include <string>

namespace versewell::test {

class TableBytes {
public:
    TableBytes& U16(std::uint16_t v) { out_.append(char(v & 0xFF)).append(char(v >> 8)); return *this; }
    TableBytes& I32(std::int32_t v)
    {
        const auto u = std::uint32_t(v);
        for (int i = 0; i < 4; ++i)
            out_.append(char((u >> (8 * i)) & 0xFF));
        return *this;
    }
    TableBytes& Raw(const QByteArray& b) { out_.append(b); return *this; }
    // A definition: name, type, size and, from version 3, precision.
    TableBytes& Def(const QByteArray& name, std::uint16_t type, int version = 3)
    {
        U16(std::uint16_t(name.size())).Raw(name).U16(type).U16(0);
        if (version >= 3)
            I32(0);
        return *this;
    }
    // A value: its length (u16 before version 2, i32 after) and bytes.
    TableBytes& Value(const QByteArray& b, int version = 3)
    {
        if (version >= 2)
            I32(std::int32_t(b.size()));
        else
            U16(std::uint16_t(b.size()));
        return Raw(b);
    }
    QByteArray Bytes() const { return out_; }

private:
    QByteArray out_;
};

} // namespace versewell::test
