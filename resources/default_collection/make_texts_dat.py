#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes texts.dat, the collection a first start begins with, from the two
text files beside this script.

Each text file holds one text with LF line ends; the collection stores it
with CR LF and no line break after the last line. The file is a version-3
table with two memo fields, "title" and "text", and one record per text.
The program embeds texts.dat as it is; tests/storage checks its bytes.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
TEXTS = [
    ("Annabel Lee", "annabel_lee.txt"),
    ("Mary had a little lamb", "mary_had_a_little_lamb.txt"),
]
FT_MEMO = 16


def field(name: bytes) -> bytes:
    return struct.pack("<H", len(name)) + name + struct.pack("<HHi", FT_MEMO, 0, 0)


def value(data: bytes) -> bytes:
    return struct.pack("<i", len(data)) + data


def main() -> None:
    out = struct.pack("<HH", 3, 2) + field(b"title") + field(b"text")
    out += struct.pack("<Hi", 0, len(TEXTS))
    for title, name in TEXTS:
        lines = (HERE / name).read_text(encoding="ascii").rstrip("\n").split("\n")
        out += value(title.encode("ascii")) + value("\r\n".join(lines).encode("ascii"))
    (HERE / "texts.dat").write_bytes(out)
    print(f"texts.dat: {len(out)} bytes")


if __name__ == "__main__":
    main()
