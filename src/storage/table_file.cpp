// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_file.h"

#include "storage/field_type.h"
#include "storage/memory_table.h"
#include "storage/table_error.h"
#include "storage/whole_file.h"
#include "storage/xml_table_reader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace versewell {

namespace {

[[noreturn]] void ReadError() { throw TableError(kStreamReadError); }

// Reads little-endian values from the bytes of a file, refusing to go past
// their end.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : whole_(bytes), data_(whole_.constData()), size_(whole_.size()) {}

    qint64 Remaining() const { return size_ - pos_; }
    quint16 U16() { quint16 v; Take(&v, 2); return v; }
    qint32 I32() { qint32 v; Take(&v, 4); return v; }
    QByteArray Bytes(qint64 n)
    {
        if (n < 0 || n > Remaining())
            ReadError();
        QByteArray out(data_ + pos_, qsizetype(n));
        pos_ += n;
        return out;
    }
    // The next n bytes as a value that shares the file's buffer rather than
    // copying it: loading a collection then costs little more than reading
    // the file. Writing to such a value detaches it as usual.
    QByteArray Slice(qint64 n)
    {
        if (n < 0 || n > Remaining())
            ReadError();
        QByteArray::DataPointer& d = whole_.data_ptr();
        QByteArray out;
        if (d.d_ptr() && n > 0) {
            d.ref();
            out = QByteArray(QByteArray::DataPointer(d.d_ptr(), d.data() + pos_, qsizetype(n)));
        } else {
            out = QByteArray(data_ + pos_, qsizetype(n)); // raw data has no owner to share
        }
        pos_ += n;
        return out;
    }
    void Skip(qint64 n)
    {
        if (n < 0 || n > Remaining())
            ReadError();
        pos_ += n;
    }

private:
    void Take(void* out, qint64 n)
    {
        if (n > Remaining())
            ReadError();
        std::memcpy(out, data_ + pos_, std::size_t(n));
        pos_ += n;
    }

    QByteArray whole_;
    const char* data_;
    qint64 size_;
    qint64 pos_ = 0;
};

// One value of a binary file; `version` decides the width of L.
TableValue ReadValue(ByteReader& in, int version, const TFieldDef& def)
{
    const qint64 length = version >= 2 ? qint64(in.I32()) : qint64(in.U16());
    if (length < 0 || length > in.Remaining())
        ReadError();
    if (length == 0)
        return std::nullopt;
    const int fixed = FixedValueLength(def.DataType, def.Size);
    if (fixed >= 0 && length != fixed)
        ReadError();
    if (def.DataType != ftVariant)
        return in.Slice(length);
    QByteArray value = in.Bytes(length);
    {
        const quint16 subType = in.U16();
        const int expected = VariantValueLength(subType);
        if (expected == -2)
            throw TableError(QStringLiteral("Variant subtype is not supported: %1").arg(subType).toStdString());
        if ((expected >= 0 && length != expected) || (subType == 8 && length % 2 != 0))
            ReadError();
        value.append(char(subType & 0xFF)).append(char(subType >> 8));
    }
    return value;
}

void LoadBinary(TMemoryTable& table, const QByteArray& bytes, bool replaceDefinitions)
{
    ByteReader in(bytes);
    const int version = in.U16();
    const int defCount = in.U16();
    std::vector<TFieldDef> defs;
    for (int i = 0; i < defCount; ++i) {
        TFieldDef def;
        def.Name = in.Bytes(in.U16());
        const int type = in.U16();
        def.Size = in.U16();
        if (version >= 3)
            def.Precision = in.I32();
        if (!IsSupportedFieldType(type))
            throw TableError(kUnsupportedFieldTypeMessage);
        def.DataType = TFieldType(type);
        if (def.DataType == ftGuid)
            def.Size = 38;
        defs.push_back(def);
    }
    if (version >= 1) {
        const int entries = in.U16();
        for (int i = 0; i < entries; ++i) {
            in.Skip(in.U16());  // name
            in.Skip(6);         // kind, type, size
        }
    }
    const qint32 recordCount = in.I32();

    if (replaceDefinitions)
        table.ReplaceDefinitions(defs);
    // Where each value of the file goes in the table, -1 for nowhere.
    std::vector<int> target(defs.size(), -1);
    const auto& tableDefs = table.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (replaceDefinitions) {
            target[i] = int(i);
            continue;
        }
        for (std::size_t t = 0; t < tableDefs.size(); ++t) {
            if (SameFieldName(tableDefs[t].Name, defs[i].Name)) {
                if (tableDefs[t].DataType == defs[i].DataType)
                    target[i] = int(t);
                break;
            }
        }
    }

    // Records are read one by one and those read before a damaged one stay,
    // so an overstated count keeps every good record. Every value takes at
    // least its length, so the bytes that remain bound how many records can
    // follow: no more is reserved than that, whatever the count claims.
    if (recordCount < 0 || (recordCount > 0 && defs.empty()))
        ReadError();
    if (recordCount > 0) {
        const qint64 leastRecordBytes = qint64(defs.size()) * (version >= 2 ? 4 : 2);
        table.ReserveStoredRecords(int(std::min<qint64>(recordCount, in.Remaining() / leastRecordBytes)));
    }
    for (qint32 r = 0; r < recordCount; ++r) {
        TableRecord record(tableDefs.size());
        for (std::size_t i = 0; i < defs.size(); ++i) {
            TableValue value = ReadValue(in, version, defs[i]);
            if (target[i] >= 0)
                record[std::size_t(target[i])] = std::move(value);
        }
        table.AppendStoredRecord(std::move(record));
    }
}

void Append16(QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }
void Append32(QByteArray& out, qint32 v)
{
    const quint32 u = quint32(v);
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
    out.append(b, 4);
}

QByteArray BuildFile(TMemoryTable& table)
{
    const auto& defs = table.FieldDefs();
    QByteArray out;
    Append16(out, 3);
    Append16(out, quint16(defs.size()));
    for (const TFieldDef& def : defs) {
        Append16(out, quint16(def.Name.size()));
        out.append(def.Name);
        Append16(out, def.DataType);
        Append16(out, def.Size);
        Append32(out, def.Precision);
    }
    Append16(out, 0); // the field objects are always the ones made from the definitions
    if (defs.empty()) {
        Append32(out, 0);
        return out;
    }

    const bool wasActive = table.Active();
    table.SetActive(true);
    const int remembered = table.CurrentRecordNumber();
    table.SetCurrentRecordNumber(1); // stores a pending change first
    const int count = table.StoredRecordCount();

    qsizetype total = out.size() + 4;
    for (int r = 0; r < count; ++r)
        for (const TableValue& v : table.StoredRecord(r))
            total += 4 + (v ? v->size() : 0);
    out.reserve(total);

    Append32(out, count);
    for (int r = 0; r < count; ++r) {
        const TableRecord& record = table.StoredRecord(r);
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const TableValue& v = record[i];
            const bool variant = defs[i].DataType == ftVariant;
            // A value with no bytes is written as null: L = 0 and nothing after
            // it, not even a variant's sub-type, which a reader would then take
            // for the next value's length.
            if (!v || v->size() <= (variant ? 2 : 0)) {
                Append32(out, 0);
            } else if (variant) {
                // Value bytes, then the sub-type, which L does not count.
                Append32(out, qint32(v->size() - 2));
                out.append(*v);
            } else {
                Append32(out, qint32(v->size()));
                out.append(*v);
            }
        }
    }

    if (!wasActive)
        table.SetActive(false);
    else if (table.RecordTotal() > 0)
        table.SetCurrentRecordNumber(remembered);
    return out;
}

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

bool IsXmlTableData(const QByteArray& bytes)
{
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.size() - start < 5)
        ReadError();
    const char* p = bytes.constData() + start;
    if (p[0] != '<')
        return false;
    const qsizetype letters = p[1] == '?' ? 2 : 1;
    return QByteArrayView(p + letters, 3).compare("xml", Qt::CaseInsensitive) == 0;
}

QByteArray SaveTableBytes(TMemoryTable& table) { return BuildFile(table); }

void SaveTableStream(TMemoryTable& table, QIODevice& device, bool /*storeFieldList*/)
{
    const QByteArray bytes = BuildFile(table);
    if (!device.isSequential())
        device.seek(0);
    if (device.write(bytes) != bytes.size())
        throw TableError("Stream write error");
}

void LoadTableBytes(TMemoryTable& table, const QByteArray& bytes, bool replaceDefinitions)
{
    const bool wasActive = table.Active();
    table.SetActive(false);
    table.ClearRecords();
    // Whatever happens, the table ends as it was, open or closed, on its
    // first record and in the order of its sort keys.
    struct Restore {
        TMemoryTable& table;
        bool wasActive;
        ~Restore()
        {
            table.SortStoredRecords();
            table.SetActive(false);
            table.SetActive(wasActive);
        }
    } restore{table, wasActive};
    if (IsXmlTableData(bytes))
        LoadXmlTable(table, bytes, replaceDefinitions);
    else
        LoadBinary(table, bytes, replaceDefinitions);
}

void LoadTableStream(TMemoryTable& table, QIODevice& device, bool replaceDefinitions)
{
    if (!device.isSequential())
        device.seek(0);
    LoadTableBytes(table, device.readAll(), replaceDefinitions);
}

void LoadTableFile(TMemoryTable& table, const QString& path, bool replaceDefinitions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(NativePath(path), file.errorString()).toStdString());
    LoadTableStream(table, file, replaceDefinitions);
}

void SaveTableFile(TMemoryTable& table, const QString& path, bool storeFieldList)
{
    Q_UNUSED(storeFieldList);
    if (const auto reason = WriteWholeFile(path, BuildFile(table)))
        throw TableError(QStringLiteral("Cannot create file \"%1\". %2").arg(NativePath(path), *reason).toStdString());
}

QString LoadTableFileIfPresent(TMemoryTable& table, const QString& path)
{
    if (!QFile::exists(path))
        return QString();
    try {
        LoadTableFile(table, path, false);
    } catch (const TableError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

} // namespace versewell
