// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace versewell {

class TMemoryTable;

// The table file, version 3, little-endian:
//   u16 version (3), u16 D, D definitions (u16 name length, name, u16 type,
//   u16 size, i32 precision), u16 F (always 0: no persistent field list),
//   i32 R (0 when D is 0), then R records of D values, each an i32 length L
//   and L bytes in the byte form of field_value.h (L = 0: null).
// Example: a table without definitions saves as 03 00 00 00 00 00 00 00 00 00.
//
// Reading also takes versions 0 to 2 (no precision; no persistent field list
// in version 0; u16 value lengths before version 2) and an ADO-style XML
// recordset (xml_table_reader.h), recognised by its first bytes.

// Writes the table's definitions and every record in sequence order. A
// pending insert or edit is stored first (or dropped when nothing in it was
// written); afterwards Active and the current record number are as before.
void SaveTableStream(TMemoryTable& table, QIODevice& device, bool storeFieldList = true);
QByteArray SaveTableBytes(TMemoryTable& table);

// Replaces the table's definitions and records with those of the stream,
// from its first byte. The table ends open or closed as it was, with the
// first record current. Damaged data fails with "Stream read error" (binary)
// or "Invalid XML document" / "Data type is not supported" (XML); records
// read before the failure stay in the table, so a record count larger than
// the records the file holds keeps those it holds and then fails. Every
// length is checked against the bytes that remain before its value is
// made, and no more records are reserved than the remaining bytes can hold.
// replaceDefinitions = false keeps the table's definitions and fills fields
// whose name and type match the file's.
void LoadTableStream(TMemoryTable& table, QIODevice& device, bool replaceDefinitions = true);
void LoadTableBytes(TMemoryTable& table, const QByteArray& bytes, bool replaceDefinitions = true);

// The same on the file at path. Saving writes a new file beside the old one
// and renames it over the old one, so the file at path is always the old
// table or the new one. Failures: "Cannot open file "<path>". <reason>" and
// "Cannot create file "<path>". <reason>".
void LoadTableFile(TMemoryTable& table, const QString& path, bool replaceDefinitions = true);
void SaveTableFile(TMemoryTable& table, const QString& path, bool storeFieldList = true);

// For a file the program keeps beside texts.dat: fills the table, whose
// fields are defined and which is active, from the file at path when there
// is one, keeping the table's definitions. Returns what went wrong (the
// reader's message), empty when the file read whole or does not exist; the
// rows read before any damage stay in the table.
QString LoadTableFileIfPresent(TMemoryTable& table, const QString& path);

} // namespace versewell
