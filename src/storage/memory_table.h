// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "storage/field_type.h"
#include "storage/table_record.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace versewell {

class RecordOrder;

enum class TableState { Closed, Browsing, Inserting, Editing };

enum TableOption : unsigned {
    optPersistentData = 1, // closing keeps the records; opening again shows them
    optStored = 2,         // only meaningful for design-time tables; kept for completeness
};

// A field object of an open table: a definition's position and type. Valid
// until the table closes or its definitions change; using it afterwards
// fails with "Field '<name>' not found".
class TField {
public:
    const QByteArray& Name() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Index() const { return index_; }

private:
    friend class TMemoryTable;
    QByteArray name_;
    TFieldType type_ = ftUnknown;
    int index_ = -1;
    std::uint64_t generation_ = 0;
};

// The in-memory table behind the collection (TextsTable) and the settings
// (SettingsTable): field definitions, an ordered sequence of records and a
// cursor. Records are reached by their 1-based position; values are read and
// written through fields found by name while the table is open. Every failure
// throws TableError with the program's message text.
//
// Example, adding a text at the top of a sorted collection:
//   TMemoryTable t;
//   t.AddFieldDefinition("title", ftMemo);
//   t.AddFieldDefinition("text", ftMemo);
//   t.SetActive(true);
//   t.SetIndexFieldNames("title ASC");
//   t.SetCurrentRecordNumber(1);      // no effect on an empty table
//   t.StartInsert();
//   t.SetStringValue(t.FieldNamed("TITLE"), "Ode");  // names ignore case
//   t.StoreRecord();                  // moves the record to its sorted place
//   t.RecordTotal();                  // 1; 0 again after SetActive(false)
class TMemoryTable {
public:
    TMemoryTable();
    ~TMemoryTable();
    TMemoryTable(const TMemoryTable&) = delete;
    TMemoryTable& operator=(const TMemoryTable&) = delete;

    // Appends a definition. Types outside IsSupportedFieldType fail with
    // "Field type is not supported by TMemoryTable. \r Valid types is ...".
    // ftGuid always gets size 38. Existing records get a null slot for it.
    void AddFieldDefinition(const QByteArray& name, TFieldType type, std::uint16_t size = 0,
                            bool required = false);
    const std::vector<TFieldDef>& FieldDefs() const { return defs_; }
    // True when a definition has this name (case ignored) and type.
    bool DefinesField(const QByteArray& name, TFieldType type) const;

    // Opening creates the field objects and makes the first record current;
    // closing drops a pending change and, without optPersistentData, the records.
    bool Active() const { return state_ != TableState::Closed; }
    void SetActive(bool active);
    TableState State() const { return state_; }

    int RecordTotal() const;              // 0 while closed
    int CurrentRecordNumber() const;      // 1-based; 0 when closed or empty
    // Stores a pending change (or drops it when nothing in it was written),
    // then moves to record n (clamped to the last record). n < 1 or an empty
    // table leave the cursor where it was.
    void SetCurrentRecordNumber(int n);

    void StartInsert();   // new null record before the current one; Inserting
    void StartAppend();   // new null record after the last one; Inserting
    void StartEdit();     // Editing; on an empty table acts as StartInsert
    void StoreRecord();   // keeps the values; with sort keys moves the record
    void RemoveCurrent(); // drops an insert or deletes the current record

    // The first field whose name matches without regard to case, or
    // "Field '<name>' not found" (also while the table is closed).
    TField FieldNamed(const QByteArray& name) const;

    // Values of the current record. Null reads as "", 0 or false. Writing is
    // allowed only while Inserting or Editing ("Dataset not in edit or insert
    // mode"). Memo bytes go in and out unchanged; an empty memo is null.
    bool IsNull(const TField& field) const;
    QByteArray StringValue(const TField& field) const;
    std::int32_t IntegerValue(const TField& field) const;
    bool BooleanValue(const TField& field) const;
    void SetStringValue(const TField& field, const QByteArray& value);
    void SetIntegerValue(const TField& field, std::int32_t value);
    void SetBooleanValue(const TField& field, bool value);
    void SetNull(const TField& field);

    // Shorthand for the same through FieldNamed(name).
    QByteArray StringValue(const QByteArray& name) const { return StringValue(FieldNamed(name)); }
    std::int32_t IntegerValue(const QByteArray& name) const { return IntegerValue(FieldNamed(name)); }
    bool BooleanValue(const QByteArray& name) const { return BooleanValue(FieldNamed(name)); }

    // Sort keys: "title ASC", "title DESC; text CIS", keys separated by ";" or
    // ",", each a field name and up to one direction (ASC/DESC) and one kind
    // (CS/CIS/BIN). Stores a pending change, then sorts the whole sequence;
    // the same record stays current. Fails with "Invalid IndexFieldNames
    // format!" or "Field <name> not found", leaving no sort keys.
    QString IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& text);

    unsigned Options() const { return options_; }
    void SetOptions(unsigned options) { options_ = options; }
    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

    // Record-store access for the file reader and writer and for tools; these
    // work whether the table is open or not and bypass the cursor rules.
    int StoredRecordCount() const { return int(records_.size()); }
    const TableRecord& StoredRecord(int index) const { return records_[std::size_t(index)]; }
    void ReplaceDefinitions(std::vector<TFieldDef> defs); // drops records and field objects
    void ClearRecords();
    void AppendStoredRecord(TableRecord record);          // at the end, no sorting
    void SortStoredRecords();                             // full sort by the keys in force
    void ReserveStoredRecords(int count) { records_.reserve(std::size_t(count)); }
    // Stores or drops a pending change as moving the cursor would.
    void SettlePendingChange();

private:
    void CheckActive() const;
    void CheckWritable() const;
    void CheckField(const TField& field) const;
    const TableValue& Slot(const TField& field) const;
    void WriteSlot(const TField& field, TableValue value);
    void Post();
    void Cancel();
    void MoveIntoOrder(std::size_t index, const TableRecord* before);
    void ApplySort();

    std::vector<TFieldDef> defs_;
    std::vector<TableRecord> records_;
    std::ptrdiff_t current_ = -1;          // index into records_, -1 when none
    TableState state_ = TableState::Closed;
    bool modified_ = false;                // a value was written since StartInsert/StartEdit
    bool insertHadNext_ = false;           // the inserted record has a record P behind it
    TableRecord editOriginal_;             // values before StartEdit
    QString indexFieldNames_;
    std::unique_ptr<RecordOrder> order_;   // null without sort keys
    unsigned options_ = optPersistentData | optStored;
    std::int32_t tag_ = 0;
    std::uint64_t generation_ = 1;         // changes whenever field objects are rebuilt
};

} // namespace versewell
