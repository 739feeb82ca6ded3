// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

namespace versewell {

class TMemoryTable;

// True when the bytes begin like an XML document: "<" then, after one
// optional "?", the letters "xml" in any case; a UTF-8 byte-order mark in
// front is skipped. Fewer than 5 bytes (after the mark) fail with
// "Stream read error".
//   "<?xml ..." -> true    "\xEF\xBB\xBF<XML>" -> true    "\x03\x00\x02\x00\x05" -> false
bool IsXmlTableData(const QByteArray& bytes);

// Reads an ADO-style persisted recordset into a closed, empty table:
//   <xml ...><s:Schema><s:ElementType name='row'>
//     <s:AttributeType name='title'><s:datatype dt:type='string' dt:maxLength='4000'
//        rs:long='true'/></s:AttributeType>
//   </s:ElementType></s:Schema><rs:data><z:row title='Ode'/></rs:data></xml>
// gives one memo field "title" and one record "Ode". Names of elements,
// attributes and type words ignore case. Text stays UTF-8 in memo and string
// fields. Fails with "Invalid XML document" (bad document, schema cut short,
// row attribute naming no field, malformed value) or "Data type is not
// supported"; a failing row is dropped and ends the load, earlier rows stay.
void LoadXmlTable(TMemoryTable& table, const QByteArray& bytes, bool replaceDefinitions);

} // namespace versewell
