// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/record_order.h"

#include "storage/table_error.h"
#include "storage/text_codec.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace versewell {

namespace {

// The one message for every syntax problem in a sort-key text; unknown field names get their own
// message instead.
[[noreturn]] void BadFormat() { throw TableError("Invalid IndexFieldNames format!"); }

bool IsTextType(TFieldType t)
{
    return t == ftMemo || t == ftString || t == ftFixedChar || t == ftWideString || t == ftFmtMemo;
}

// Reads the leading bytes as T; a slot shorter than T reads as zero instead of reading past its
// end.
template <class T> T ReadLE(const QByteArray& b)
{
    T v{};
    if (std::size_t(b.size()) >= sizeof v)
        std::memcpy(&v, b.constData(), sizeof v); // the host is little-endian, as the file
    return v;
}

// Unsigned byte order over the common prefix; when that ties the shorter value comes first, e.g.
// "ab" < "abc".
int CompareBytes(const QByteArray& a, const QByteArray& b)
{
    const std::size_t n = std::size_t(std::min(a.size(), b.size()));
    if (int c = n ? std::memcmp(a.constData(), b.constData(), n) : 0)
        return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

template <class T> int Cmp(T a, T b) { return a < b ? -1 : b < a ? 1 : 0; }

} // namespace

QLocale CollationLocale()
{
    QLocale locale;
    // The C or an unspecified language has no collation rules, so English (US) rules stand in.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::vector<SortKey> ParseIndexFieldNames(const QString& text, const std::vector<TFieldDef>& defs)
{
    std::vector<SortKey> keys;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return keys;
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    // Each part between ";" or "," is one key; an empty part, as in "title;" or "a,,b", has no
    // words and fails.
    for (const QString& part : trimmed.split(separators)) {
        // Only spaces separate words; the first word is the field name, the rest are modifiers in
        // any order.
        const QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            BadFormat();
        SortKey key;
        bool haveDirection = false, haveKind = false;
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString w = words[i].toUpper();
            if (w == u"ASC" || w == u"DESC") {
                if (haveDirection)
                    BadFormat();
                haveDirection = true;
                key.Descending = w == u"DESC";
            } else if (w == u"CS" || w == u"CIS" || w == u"BIN") {
                if (haveKind)
                    BadFormat();
                haveKind = true;
                key.Kind = w == u"CS" ? CompareKind::CS : w == u"CIS" ? CompareKind::CIS : CompareKind::BIN;
            } else {
                BadFormat();
            }
        }
        // The name is looked up after the modifiers, so a bad modifier fails before an unknown
        // field; the first matching definition wins.
        const QByteArray name = words[0].toUtf8();
        auto it = std::find_if(defs.begin(), defs.end(),
                               [&](const TFieldDef& d) { return SameFieldName(d.Name, name); });
        if (it == defs.end())
            throw TableError(QStringLiteral("Field %1 not found").arg(words[0]).toStdString());
        key.Field = int(it - defs.begin());
        keys.push_back(key);
    }
    return keys;
}

RecordOrder::RecordOrder(std::vector<SortKey> keys, std::vector<TFieldDef> defs)
    : keys_(std::move(keys)), defs_(std::move(defs)),
      caseSensitive_(CollationLocale()), caseInsensitive_(CollationLocale())
{
    // Both collators use one locale and keep punctuation significant; they differ only in case
    // handling.
    caseSensitive_.setCaseSensitivity(Qt::CaseSensitive);
    caseSensitive_.setIgnorePunctuation(false);
    caseInsensitive_.setCaseSensitivity(Qt::CaseInsensitive);
    caseInsensitive_.setIgnorePunctuation(false);
}

QString RecordOrder::DecodeText(TFieldType type, const QByteArray& bytes) const
{
    // Wide strings are raw UTF-16 code units; an odd trailing byte is dropped by the division.
    if (type == ftWideString)
        return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    QByteArray text = bytes;
    // String and fixed-char values stop at their first zero byte; memo text keeps all its bytes.
    if (type == ftString || type == ftFixedChar) {
        const qsizetype zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
    }
    return DecodeUtf8(text);
}

int RecordOrder::CompareText(CompareKind kind, const QString& a, const QString& b) const
{
    if (kind == CompareKind::CIS)
        return caseInsensitive_.compare(a, b);
    const int c = caseSensitive_.compare(a, b);
    // A nonzero result, or truly equal strings, is final; only collator ties between different
    // strings fall through.
    if (c != 0 || a == b)
        return c;
    // The collator calls strings equal that differ only in case in some
    // locales; case then decides, lower case first.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        // At the first differing unit the lower-case one sorts first, so a tie between "an" and
        // "An" gives -1; otherwise code-unit order decides.
        if (a[i] != b[i])
            return a[i].isLower() ? -1 : b[i].isLower() ? 1 : Cmp(a[i].unicode(), b[i].unicode());
    }
    // The common part is identical here, so the shorter string comes first.
    return Cmp(a.size(), b.size());
}

int RecordOrder::CompareValue(const SortKey& key, const TableValue& a, const TableValue& b) const
{
    // Null sorts before any value and two nulls are equal, whatever the kind.
    if (!a || !b)
        return a ? 1 : b ? -1 : 0;
    const TFieldType type = defs_[std::size_t(key.Field)].DataType;
    // BIN matters only for text and blob fields; numeric fields ignore it and use the typed
    // comparison below.
    if (key.Kind == CompareKind::BIN && (IsTextType(type) || type == ftBlob))
        return CompareBytes(*a, *b);
    if (IsTextType(type))
        return CompareText(key.Kind, DecodeText(type, *a), DecodeText(type, *b));
    switch (type) {
    case ftInteger: case ftAutoInc: return Cmp(ReadLE<std::int32_t>(*a), ReadLE<std::int32_t>(*b));
    case ftSmallint: return Cmp(ReadLE<std::int16_t>(*a), ReadLE<std::int16_t>(*b));
    case ftWord: return Cmp(ReadLE<std::uint16_t>(*a), ReadLE<std::uint16_t>(*b));
    // Any nonzero 16-bit value counts as true, so false < true.
    case ftBoolean: return Cmp(ReadLE<std::uint16_t>(*a) != 0, ReadLE<std::uint16_t>(*b) != 0);
    case ftLargeint: return Cmp(ReadLE<std::int64_t>(*a), ReadLE<std::int64_t>(*b));
    case ftFloat: case ftCurrency: case ftDateTime:
        return Cmp(ReadLE<double>(*a), ReadLE<double>(*b));
    case ftDate: case ftTime: return Cmp(ReadLE<std::int32_t>(*a), ReadLE<std::int32_t>(*b));
    default: return CompareBytes(*a, *b);
    }
}

int RecordOrder::Compare(const TableRecord& a, const TableRecord& b) const
{
    for (const SortKey& key : keys_) {
        const std::size_t f = std::size_t(key.Field);
        const TableValue none;
        // A record with no slot at the key's field index counts as null there; descending only
        // negates the nonzero result, so nulls go last.
        int c = CompareValue(key, f < a.size() ? a[f] : none, f < b.size() ? b[f] : none);
        if (c != 0)
            return key.Descending ? -c : c;
    }
    return 0;
}

std::vector<std::size_t> RecordOrder::SortedOrder(const std::vector<TableRecord>& records) const
{
    // The sort permutes indices, never the records; the result lists, for each sorted position,
    // the index of its record.
    std::vector<const TableRecord*> recs;
    recs.reserve(records.size());
    for (const TableRecord& r : records)
        recs.push_back(&r);
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Decode each text key once; comparing decoded strings is what costs.
    std::vector<std::vector<QString>> decoded(keys_.size());
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        const std::size_t f = std::size_t(keys_[k].Field);
        const TFieldType type = defs_[f].DataType;
        // Numeric, blob and BIN keys get no cache and are compared from raw bytes each time.
        if (!IsTextType(type) || keys_[k].Kind == CompareKind::BIN)
            continue;
        decoded[k].resize(recs.size());
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (f < recs[i]->size() && (*recs[i])[f])
                decoded[k][i] = DecodeText(type, *(*recs[i])[f]);
    }
    // stable_sort keeps records that tie on every key in their current relative order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            const SortKey& key = keys_[k];
            const std::size_t f = std::size_t(key.Field);
            const TableValue none;
            const TableValue& a = f < recs[x]->size() ? (*recs[x])[f] : none;
            const TableValue& b = f < recs[y]->size() ? (*recs[y])[f] : none;
            int c;
            // A null on either side goes through CompareValue so null still sorts first.
            if (!decoded[k].empty() && a && b)
                c = CompareText(key.Kind, decoded[k][x], decoded[k][y]);
            else
                c = CompareValue(key, a, b);
            if (c != 0)
                return key.Descending ? c > 0 : c < 0;
        }
        return false;
    });
    return order;
}

} // namespace versewell
