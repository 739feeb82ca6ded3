// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/memory_table.h"

#include "storage/field_value.h"
#include "storage/record_order.h"
#include "storage/table_error.h"
#include "storage/text_codec.h"

#include <algorithm>

namespace versewell {

namespace {

// QString::toStdString gives UTF-8, so the message keeps non-ASCII field names.
[[noreturn]] void Fail(const QString& message) { throw TableError(message.toStdString()); }

[[noreturn]] void FieldNotFound(const QByteArray& name)
{
    Fail(QStringLiteral("Field '%1' not found").arg(QString::fromUtf8(name)));
}

[[noreturn]] void AccessError(const TField& field, const char* kind)
{
    Fail(QStringLiteral("Cannot access field '%1' as type %2").arg(QString::fromUtf8(field.Name()),
                                                                    QLatin1String(kind)));
}

} // namespace

TMemoryTable::TMemoryTable() = default;
TMemoryTable::~TMemoryTable() = default;

void TMemoryTable::AddFieldDefinition(const QByteArray& name, TFieldType type, std::uint16_t size,
                                      bool required)
{
    if (!IsSupportedFieldType(type))
        throw TableError(kUnsupportedFieldTypeMessage);
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    // ftGuid always gets size 38, the characters before the stored zero byte, whatever size was
    // passed.
    def.Size = type == ftGuid ? 38 : size;
    def.Required = required;
    defs_.push_back(def);
    // Records already held grow by a null slot, and the saved copy of a record under edit grows
    // too, so a Cancel restores a full-width record.
    for (auto& r : records_)
        r.resize(defs_.size());
    if (state_ == TableState::Editing)
        editOriginal_.resize(defs_.size());
    // A new generation makes every TField handle taken earlier fail CheckField as "not found".
    ++generation_;
}

void TMemoryTable::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active) {
        state_ = TableState::Browsing;
        current_ = records_.empty() ? -1 : 0;
    } else {
        // Closing first drops an unposted insert or edit; records stay only with
        // optPersistentData.
        Cancel();
        state_ = TableState::Closed;
        if (!(options_ & optPersistentData))
            ClearRecords();
    }
    ++generation_;
}

int TMemoryTable::RecordTotal() const { return Active() ? int(records_.size()) : 0; }

// current_ is zero-based with -1 for no record, so this is 1-based and 0 for an empty or closed
// table.
int TMemoryTable::CurrentRecordNumber() const { return Active() ? int(current_ + 1) : 0; }

void TMemoryTable::CheckActive() const
{
    if (!Active())
        Fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TMemoryTable::SetCurrentRecordNumber(int n)
{
    CheckActive();
    // A pending change is posted or dropped first, which may move records in a sorted table,
    // before the cursor moves.
    SettlePendingChange();
    if (n < 1 || records_.empty())
        return;
    // Numbers past the end go to the last record: with 3 records, 10 selects record 3; a number
    // below 1 leaves the cursor alone.
    current_ = std::min<std::ptrdiff_t>(n, std::ptrdiff_t(records_.size())) - 1;
}

void TMemoryTable::SettlePendingChange()
{
    if (state_ != TableState::Inserting && state_ != TableState::Editing)
        return;
    // An insert or edit with no field written is cancelled, so an untouched new record disappears.
    if (modified_)
        Post();
    else
        Cancel();
}

void TMemoryTable::StartInsert()
{
    CheckActive();
    SettlePendingChange();
    // The new blank record goes before the current one, or first when there is none.
    const std::ptrdiff_t at = current_ < 0 ? 0 : current_;
    records_.insert(records_.begin() + at, TableRecord(defs_.size()));
    // Post compares the new record with the one after it to choose a direction: with 3 records and
    // the cursor on the second, the insert is at index 1 of 4 and has a next record.
    insertHadNext_ = std::size_t(at + 1) < records_.size();
    current_ = at;
    state_ = TableState::Inserting;
    modified_ = false;
}

void TMemoryTable::StartAppend()
{
    CheckActive();
    SettlePendingChange();
    records_.emplace_back(defs_.size());
    // No neighbour follows, so Post leaves an appended record where it is, at the end.
    insertHadNext_ = false;
    current_ = static_cast<std::ptrdiff_t>(records_.size()) - 1;
    state_ = TableState::Inserting;
    modified_ = false;
}

void TMemoryTable::StartEdit()
{
    CheckActive();
    if (state_ == TableState::Inserting || state_ == TableState::Editing)
        return;
    // On an empty table an edit becomes an insert.
    if (records_.empty()) {
        StartInsert();
        return;
    }
    // The copy lets Cancel restore the record and Post compare the new values with the old.
    editOriginal_ = records_[std::size_t(current_)];
    state_ = TableState::Editing;
    modified_ = false;
}

void TMemoryTable::StoreRecord()
{
    CheckActive();
    if (state_ == TableState::Inserting || state_ == TableState::Editing)
        Post();
}

void TMemoryTable::Post()
{
    const TableState was = state_;
    state_ = TableState::Browsing;
    modified_ = false;
    // Without a sort order the record stays where it was inserted or edited.
    if (!order_)
        return;
    const std::size_t at = std::size_t(current_);
    if (was == TableState::Inserting && insertHadNext_)
        MoveIntoOrder(at, &records_[at + 1]);
    else if (was == TableState::Editing)
        MoveIntoOrder(at, &editOriginal_);
}

void TMemoryTable::Cancel()
{
    if (state_ == TableState::Inserting) {
        records_.erase(records_.begin() + current_);
        // Removing the blank record may leave the cursor past the end; it steps back to the last
        // record, or -1 when none remain.
        if (std::size_t(current_) >= records_.size())
            current_ = std::ptrdiff_t(records_.size()) - 1;
    } else if (state_ == TableState::Editing) {
        records_[std::size_t(current_)] = editOriginal_;
    }
    if (state_ != TableState::Closed)
        state_ = TableState::Browsing;
    modified_ = false;
}

// Moves the stored record one neighbour at a time, as the record store does:
// smaller than `before` (its neighbour P after an insert, its own old values
// after an edit) moves it toward the front past greater records; greater
// moves it toward the end past smaller ones; equal leaves it in place.
void TMemoryTable::MoveIntoOrder(std::size_t at, const TableRecord* before)
{
    // Example, sorted by a number: 1, 3, 5, 7 with 3 edited to 6 compares 6 against 3, moves
    // toward the end past 5, stops before 7, and the cursor follows to index 2.
    const int c = order_->Compare(records_[at], *before);
    if (c < 0) {
        while (at > 0 && order_->Compare(records_[at - 1], records_[at]) > 0) {
            std::swap(records_[at - 1], records_[at]);
            --at;
        }
    } else if (c > 0) {
        while (at + 1 < records_.size() && order_->Compare(records_[at + 1], records_[at]) < 0) {
            std::swap(records_[at + 1], records_[at]);
            ++at;
        }
    }
    current_ = std::ptrdiff_t(at);
}

void TMemoryTable::RemoveCurrent()
{
    CheckActive();
    // Removing during an insert just discards the new record.
    if (state_ == TableState::Inserting) {
        Cancel();
        return;
    }
    if (records_.empty())
        Fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    records_.erase(records_.begin() + current_);
    // After removing the last record the cursor moves to the new last one, or -1 when the table is
    // empty.
    if (std::size_t(current_) >= records_.size())
        current_ = std::ptrdiff_t(records_.size()) - 1;
    state_ = TableState::Browsing;
    modified_ = false;
}

TField TMemoryTable::FieldNamed(const QByteArray& name) const
{
    // A closed table has no fields to find; the first name matching in any letter case wins.
    if (Active()) {
        for (std::size_t i = 0; i < defs_.size(); ++i) {
            if (SameFieldName(defs_[i].Name, name)) {
                TField f;
                f.name_ = defs_[i].Name;
                f.type_ = defs_[i].DataType;
                f.index_ = int(i);
                // The handle carries the table's generation so CheckField can tell it was made
                // before a later change of definitions.
                f.generation_ = generation_;
                return f;
            }
        }
    }
    FieldNotFound(name);
}

void TMemoryTable::CheckField(const TField& field) const
{
    if (!Active() || field.generation_ != generation_ || field.index_ < 0
        || std::size_t(field.index_) >= defs_.size())
        FieldNotFound(field.name_);
}

const TableValue& TMemoryTable::Slot(const TField& field) const
{
    CheckField(field);
    static const TableValue none;
    // With no current record every field reads from this shared null value.
    if (current_ < 0)
        return none;
    return records_[std::size_t(current_)][std::size_t(field.index_)];
}

void TMemoryTable::CheckWritable() const
{
    CheckActive();
    if (state_ != TableState::Inserting && state_ != TableState::Editing)
        Fail(QStringLiteral("Dataset not in edit or insert mode"));
}

void TMemoryTable::WriteSlot(const TField& field, TableValue value)
{
    CheckField(field);
    CheckWritable();
    // A value with no bytes (an empty memo) is null, as the file stores it:
    // the two cannot be told apart, not even by the sort.
    if (value && value->isEmpty())
        value.reset();
    records_[std::size_t(current_)][std::size_t(field.index_)] = std::move(value);
    modified_ = true;
}

bool TMemoryTable::IsNull(const TField& field) const { return !Slot(field).has_value(); }

QByteArray TMemoryTable::StringValue(const TField& field) const
{
    const TableValue& v = Slot(field);
    if (!v)
        return QByteArray();
    // Values loaded from a file share its buffer and end where the next value
    // begins; callers get bytes of their own that end in a zero byte.
    const QByteArray text = TextOf(field.DataType(), *v);
    return QByteArray(text.constData(), text.size());
}

std::int32_t TMemoryTable::IntegerValue(const TField& field) const
{
    const TableValue& v = Slot(field);
    // Null reads as 0 here, as it reads false in BooleanValue, with no conversion.
    if (!v)
        return 0;
    const auto i = IntegerOf(field.DataType(), *v);
    if (!i) {
        // Memo, string and wide-string text that is no integer gets a message naming the text;
        // other types without an integer reading get the access error.
        if (field.DataType() == ftMemo || field.DataType() == ftString || field.DataType() == ftWideString)
            Fail(QStringLiteral("'%1' is not a valid integer value").arg(DecodeUtf8(TextOf(field.DataType(), *v))));
        AccessError(field, "Integer");
    }
    return std::int32_t(*i);
}

bool TMemoryTable::BooleanValue(const TField& field) const
{
    const TableValue& v = Slot(field);
    if (!v)
        return false;
    const auto b = BooleanOf(field.DataType(), *v);
    if (!b)
        AccessError(field, "Boolean");
    return *b;
}

void TMemoryTable::SetStringValue(const TField& field, const QByteArray& value)
{
    CheckField(field);
    // CheckField runs first so Index() is a valid position in defs_; the conversion is checked
    // before WriteSlot checks the edit state.
    auto v = ValueFromText(field.DataType(), defs_[std::size_t(field.Index())].Size, value);
    if (!v)
        AccessError(field, "String");
    WriteSlot(field, std::move(*v));
}

void TMemoryTable::SetIntegerValue(const TField& field, std::int32_t value)
{
    CheckField(field);
    auto v = ValueFromInteger(field.DataType(), value);
    if (!v)
        AccessError(field, "Integer");
    WriteSlot(field, std::move(*v));
}

void TMemoryTable::SetBooleanValue(const TField& field, bool value)
{
    CheckField(field);
    auto v = ValueFromBoolean(field.DataType(), value);
    if (!v)
        AccessError(field, "Boolean");
    WriteSlot(field, std::move(*v));
}

void TMemoryTable::SetNull(const TField& field) { WriteSlot(field, std::nullopt); }

void TMemoryTable::SetIndexFieldNames(const QString& text)
{
    std::vector<SortKey> keys;
    try {
        // When the list cannot be parsed the table drops its sort order and the list before
        // rethrowing.
        keys = ParseIndexFieldNames(text, defs_);
    } catch (const TableError&) {
        order_.reset();
        indexFieldNames_.clear();
        throw;
    }
    // A pending change is settled before the records are reordered.
    if (Active())
        SettlePendingChange();
    indexFieldNames_ = text;
    // An empty key list removes the order; records keep their present sequence.
    if (keys.empty())
        order_.reset();
    else
        order_ = std::make_unique<RecordOrder>(std::move(keys), defs_);
    ApplySort();
}

void TMemoryTable::ApplySort()
{
    if (!order_ || records_.empty())
        return;
    const std::vector<std::size_t> order = order_->SortedOrder(records_);
    std::vector<TableRecord> sorted;
    sorted.reserve(records_.size());
    std::ptrdiff_t current = -1;
    // order[i] is the old position of the record that goes to position i, and the cursor follows
    // its record: [B, A] with the cursor on B and order [1, 0] gives [A, B] with the cursor at 1.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (std::ptrdiff_t(order[i]) == current_)
            current = std::ptrdiff_t(i);
        sorted.push_back(std::move(records_[order[i]]));
    }
    records_ = std::move(sorted);
    current_ = current;
}

bool TMemoryTable::DefinesField(const QByteArray& name, TFieldType type) const
{
    return std::any_of(defs_.begin(), defs_.end(), [&](const TFieldDef& def) {
        // Both the name, in any letter case, and the type must match.
        return def.DataType == type && def.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void TMemoryTable::ReplaceDefinitions(std::vector<TFieldDef> defs)
{
    // Closing an open table cancels any pending change; the records are then cleared even when
    // optPersistentData kept them.
    SetActive(false);
    ClearRecords();
    defs_ = std::move(defs);
    ++generation_;
    // Sort keys follow the new definitions when they still name fields;
    // otherwise the table keeps its order as loaded.
    if (order_) {
        try {
            order_ = std::make_unique<RecordOrder>(ParseIndexFieldNames(indexFieldNames_, defs_), defs_);
        } catch (const TableError&) {
            order_.reset();
            indexFieldNames_.clear();
        }
    }
}

void TMemoryTable::ClearRecords()
{
    // A pending insert or edit is dropped, not posted; a closed table stays closed.
    if (state_ == TableState::Inserting || state_ == TableState::Editing)
        state_ = TableState::Browsing;
    records_.clear();
    current_ = -1;
    modified_ = false;
}

void TMemoryTable::AppendStoredRecord(TableRecord record)
{
    // Each loaded record is made as wide as the definitions, padding with nulls or cutting extra
    // values.
    record.resize(defs_.size());
    records_.push_back(std::move(record));
    // The first record loaded into an open table becomes current.
    if (current_ < 0 && Active())
        current_ = 0;
}

void TMemoryTable::SortStoredRecords()
{
    // Loading appends without sorting; one sort afterwards puts all stored records in order.
    ApplySort();
}

} // namespace versewell
