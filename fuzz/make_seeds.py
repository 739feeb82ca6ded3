#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of load_table_fuzzer into fuzz/corpus: a small
table in each binary version (0 to 3), the default collection, a saved
settings file, a table of every value type and an XML recordset."""
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE / "corpus"


def u16(v): return struct.pack("<H", v)
def i32(v): return struct.pack("<i", v)


def definition(name, kind, version, size=0):
    out = u16(len(name)) + name + u16(kind) + u16(size)
    return out + (i32(0) if version >= 3 else b"")


def value(data, version):
    return (i32(len(data)) if version >= 2 else u16(len(data))) + data


def small(version):
    out = u16(version) + u16(4)
    out += b"".join(definition(n, t, version) for n, t in
                    [(b"title", 16), (b"text", 16), (b"left", 3), (b"bold", 5)])
    if version in (1, 2):
        out += u16(1) + u16(5) + b"title" + u16(0) + u16(16) + u16(0)
    elif version >= 3:
        out += u16(0)
    out += i32(2)
    for rec in [(b"Ode", b"Thou still\r\nunravish'd", i32(-5), u16(1)), (b"", b"", i32(0), u16(0xFFFF))]:
        out += b"".join(value(v, version) for v in rec)
    return out


def settings():
    fields = [(b"left", 3), (b"top", 3), (b"width", 3), (b"height", 3), (b"fontsize", 3),
              (b"maximized", 3), (b"item", 3), (b"bold", 5), (b"italic", 5), (b"linenumbers", 5),
              (b"showline", 5), (b"showonclick", 5), (b"fontcolor", 3), (b"backgroundcolor", 3),
              (b"backgroundimageindex", 3), (b"currentlabel", 3), (b"uniform", 5),
              (b"trackposition", 3), (b"trackmax", 3), (b"toolbar", 5), (b"hints", 5)]
    out = u16(3) + u16(len(fields)) + b"".join(definition(n, t, 3) for n, t in fields) + u16(0) + i32(1)
    for _, t in fields:
        out += value(i32(800) if t == 3 else u16(1), 3)
    return out


def all_types():
    # (type, size, value bytes)
    cols = [(1, 10, b"abc"), (2, 0, struct.pack("<h", -2)), (3, 0, i32(7)), (4, 0, u16(9)),
            (5, 0, u16(1)), (6, 0, struct.pack("<d", 1.5)), (7, 0, struct.pack("<d", 2.25)),
            (9, 0, i32(730000) + i32(0)), (10, 0, i32(3600000) + i32(0)),
            (11, 0, struct.pack("<d", 6.3e13)), (12, 3, b"xyz"), (13, 0, b"\x00\x01"),
            (14, 0, i32(1)), (15, 0, b"\xff\xfe"), (16, 0, "caf\u00e9".encode()),
            (24, 0, "\u03a9".encode("utf-16-le")), (25, 0, struct.pack("<q", -1 << 40)),
            (35, 38, b"{6B29FC40-CA47-1067-B31D-00DD010662DA}\x00"),
            (37, 0, bytes([5, 0x82]) + bytes([0x12, 0x34, 0x50]) + bytes(29))]
    out = u16(3) + u16(len(cols) + 1)
    out += b"".join(definition(b"f%d" % t, t, 3, s) for t, s, _ in cols)
    out += definition(b"v", 32, 3)
    out += u16(0) + i32(1)
    out += b"".join(value(v, 3) for _, _, v in cols)
    out += value(i32(42), 3) + u16(3)  # a variant: integer, then its sub-type
    return out


XML = b"""<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'
  xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
  xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>
<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>
<s:AttributeType name='title'><s:datatype dt:type='string' dt:maxLength='2147483647' rs:long='true'/></s:AttributeType>
<s:AttributeType name='c1' rs:name='Lines'><s:datatype dt:type='int' dt:maxLength='4' rs:fixedlength='true'/></s:AttributeType>
<s:AttributeType name='ok'><s:datatype dt:type='boolean' dt:maxLength='2'/></s:AttributeType>
<s:AttributeType name='when'><s:datatype dt:type='dateTime' rs:dbtype='variantdate' dt:maxLength='16'/></s:AttributeType>
<s:AttributeType name='raw'><s:datatype dt:type='bin.hex' dt:maxLength='4' rs:fixedlength='true'/></s:AttributeType>
<s:AttributeType name='sum'><s:datatype dt:type='number' rs:dbtype='numeric' dt:maxLength='19'/></s:AttributeType>
<s:AttributeType name='v'><s:datatype dt:type='string' rs:dbtype='variant'/></s:AttributeType>
</s:ElementType></s:Schema>
<rs:data>
<z:row title='Ode &amp; Elegy' c1='80' ok='true' when='2004-05-06T07:08:09' raw='0a0b 0c0d' sum='-12.5' v='x'/>
<z:row title='&#x41E;&#x434;&#x430;' Lines='1' ok='0'/>
</rs:data></xml>
"""


def main():
    OUT.mkdir(exist_ok=True)
    for version in range(4):
        (OUT / f"small_v{version}.dat").write_bytes(small(version))
    (OUT / "settings.dat").write_bytes(settings())
    (OUT / "all_types.dat").write_bytes(all_types())
    (OUT / "recordset.xml").write_bytes(XML)
    (OUT / "recordset_bom.xml").write_bytes(b"\xef\xbb\xbf<?xml version='1.0'?>\n" + XML)
    shutil.copy(HERE.parent / "resources" / "default_collection" / "texts.dat", OUT / "texts.dat")


if __name__ == "__main__":
    main()
