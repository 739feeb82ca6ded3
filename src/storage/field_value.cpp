// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/field_value.h"

#include "storage/text_codec.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstring>
#include <limits>

namespace versewell {

namespace {

// With this offset ParseDate turns 0001-01-01 (Julian day 1721426) into day 1 and DateText turns 1
// back.
constexpr qint64 kJulianDayOfDayOne = 1721425; // QDate(1,1,1).toJulianDay() - 1
constexpr double kMsPerDay = 86400000.0;

// Reads the first sizeof(T) bytes through memcpy, which needs no alignment of a shared buffer; a
// slot shorter than T reads as zero and bytes beyond T are ignored.
template <class T> T Get(const QByteArray& b)
{
    T v{};
    if (std::size_t(b.size()) >= sizeof v)
        std::memcpy(&v, b.constData(), sizeof v);
    return v;
}

// Pads the value's bytes with zero bytes up to padTo: Put(qint32(5), 8) gives the four bytes of 5
// followed by four zero bytes.
template <class T> QByteArray Put(T v, int padTo = 0)
{
    QByteArray b(qsizetype(sizeof v), Qt::Uninitialized);
    std::memcpy(b.data(), &v, sizeof v);
    if (padTo > b.size())
        b.append(QByteArray(padTo - b.size(), '\0'));
    return b;
}

QByteArray UpToZero(const QByteArray& b)
{
    const qsizetype zero = b.indexOf('\0');
    return zero < 0 ? b : b.left(zero);
}

QByteArray Utf16Le(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QString FromUtf16Le(const QByteArray& b)
{
    return QString(reinterpret_cast<const QChar*>(b.constData()), b.size() / 2);
}

bool AllDigits(QByteArrayView s)
{
    // Empty is not digits, so a lone sign, "1e" or an empty part of a date fails every caller.
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<std::int64_t> ParseInteger(QByteArrayView s)
{
    QByteArrayView digits = s;
    if (!digits.isEmpty() && (digits[0] == '-' || digits[0] == '+'))
        digits = digits.sliced(1);
    if (!AllDigits(digits))
        return std::nullopt;
    bool ok = false;
    // The digit scan turns down blanks and other text, and toLongLong then turns down values
    // beyond 64 bits: "+42" gives 42, " 42" and "99999999999999999999" give nullopt. Callers that
    // allow blanks trim first.
    const qlonglong v = s.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// [-+]digits[.digits][e[-+]digits]
std::optional<double> ParseFloat(QByteArrayView s)
{
    qsizetype i = 0, n = s.size();
    if (i < n && (s[i] == '-' || s[i] == '+'))
        ++i;
    qsizetype mantissa = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++mantissa; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++mantissa; }
    }
    // Digits may stand on either side of the point but at least one is needed: "1." and ".5" pass,
    // "." fails.
    if (mantissa == 0)
        return std::nullopt;
    // An exponent needs at least one digit after its optional sign and must end the text, so "2e",
    // "2e+" and "2e3x" fail.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '-' || s[i] == '+'))
            ++i;
        if (!AllDigits(s.sliced(i)))
            return std::nullopt;
        i = n;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// "YYYY-MM-DD" (a leading "-" is skipped) -> day number, 0001-01-01 being 1.
std::optional<qint64> ParseDate(QByteArrayView s)
{
    // A leading "-" is dropped, so "-2024-01-05" reads as 2024-01-05; the year must have exactly
    // four digits.
    if (s.startsWith('-'))
        s = s.sliced(1);
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return std::nullopt;
    if (!AllDigits(s.sliced(0, 4)) || !AllDigits(s.sliced(5, 2)) || !AllDigits(s.sliced(8, 2)))
        return std::nullopt;
    const QDate d(s.sliced(0, 4).toInt(), s.sliced(5, 2).toInt(), s.sliced(8, 2).toInt());
    // QDate turns down days that do not exist, such as 2023-02-29 or month 13.
    if (!d.isValid())
        return std::nullopt;
    return d.toJulianDay() - kJulianDayOfDayOne;
}

// "hh:mm:ss" with an optional ".fraction" -> milliseconds since midnight.
std::optional<qint64> ParseTime(QByteArrayView s)
{
    if (s.size() < 8 || s[2] != ':' || s[5] != ':')
        return std::nullopt;
    if (!AllDigits(s.sliced(0, 2)) || !AllDigits(s.sliced(3, 2)) || !AllDigits(s.sliced(6, 2)))
        return std::nullopt;
    int ms = 0;
    if (s.size() > 8) {
        if (s[8] != '.' || !AllDigits(s.sliced(9)))
            return std::nullopt;
        // The fraction is padded or cut to three digits: ".5" gives 500 ms, ".12345" gives 123; a
        // bare "." after the seconds fails the digit test.
        const QByteArray frac = (s.sliced(9).toByteArray() + "000").left(3);
        ms = frac.toInt();
    }
    const int h = s.sliced(0, 2).toInt(), m = s.sliced(3, 2).toInt(), sec = s.sliced(6, 2).toInt();
    if (h > 23 || m > 59 || sec > 59)
        return std::nullopt;
    // Example: "01:02:03.4" gives ((1*60+2)*60+3)*1000+400 = 3723400.
    return qint64(((h * 60 + m) * 60 + sec) * 1000 + ms);
}

std::optional<QByteArray> ParseHex(QByteArrayView s)
{
    QByteArray out;
    out.reserve(s.size() / 2);
    int high = -1;
    for (char c : s) {
        // XML turns literal line breaks and tabs in an attribute into blanks,
        // so blanks are breaks too.
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ')
            continue;
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            // The first digit of a pair is the high nibble; blanks may fall even inside a pair, so
            // "0 a" gives 0A.
            out.append(char(high << 4 | v));
            high = -1;
        }
    }
    // An odd count of digits leaves a half byte and fails.
    if (high >= 0)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> BcdFromText(QByteArrayView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s = s.sliced(1);
    }
    const qsizetype dot = s.indexOf('.');
    QByteArrayView whole = dot < 0 ? s : s.sliced(0, dot);
    QByteArrayView fraction = dot < 0 ? QByteArrayView() : s.sliced(dot + 1);
    // A second "." lands in the fraction and fails its digit test; "." alone, with both parts
    // empty, fails too.
    if ((whole.isEmpty() && fraction.isEmpty()) || (!whole.isEmpty() && !AllDigits(whole))
        || (!fraction.isEmpty() && !AllDigits(fraction)))
        return std::nullopt;
    // Leading zeros are dropped but one stays, so "007" packs as 7 and "0.5" keeps its 0; trailing
    // fraction zeros are kept.
    while (whole.size() > 1 && whole[0] == '0')
        whole = whole.sliced(1);
    const QByteArray digits = whole.toByteArray() + fraction.toByteArray();
    // The 32 digit bytes hold 64 digits, and the places count must fit the six bits below the sign
    // bit that BcdToText reads.
    if (digits.size() > 64 || fraction.size() > 63)
        return std::nullopt;
    QByteArray out(34, '\0');
    out[0] = char(std::max<qsizetype>(1, digits.size()));
    out[1] = char((negative ? 0x80 : 0) | int(fraction.size()));
    // Digits pack high nibble first. Example "-12.5": digits "125", byte 0 is 3, byte 1 is 0x81,
    // then 0x12 and 0x50.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        char& b = out[2 + i / 2];
        b = char(i % 2 == 0 ? (d << 4) : (uchar(b) | d));
    }
    return out;
}

QByteArray BcdToText(const QByteArray& b)
{
    if (b.size() < 34)
        return QByteArray();
    // Each nibble is taken modulo 10, so nibbles A to F still read as digits.
    const int precision = std::min(64, int(uchar(b[0])));
    const int places = uchar(b[1]) & 0x3F;
    QByteArray digits;
    for (int i = 0; i < precision; ++i) {
        const uchar byte = uchar(b[2 + i / 2]);
        digits.append(char('0' + (i % 2 == 0 ? byte >> 4 : byte & 0x0F) % 10));
    }
    // The point goes places digits from the end and a leading point gets a 0, so 01 01 50 reads
    // "0.5".
    if (places > 0 && places <= digits.size())
        digits.insert(digits.size() - places, '.');
    if (digits.startsWith('.'))
        digits.prepend('0');
    if (uchar(b[1]) & 0x80)
        digits.prepend('-');
    return digits;
}

QByteArray DateText(qint64 day)
{
    return QDate::fromJulianDay(day + kJulianDayOfDayOne).toString(Qt::ISODate).toLatin1();
}

QByteArray TimeText(qint64 ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(ms % qint64(kMsPerDay))).toString(Qt::ISODate).toLatin1();
}

QByteArray NumberText(double v)
{
    // The shortest 'g' form that reads back as the same double: 0.1 gives "0.1", not a 17-digit
    // expansion.
    return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QByteArray TextOf(TFieldType type, const QByteArray& v)
{
    switch (type) {
    // For ftGuid this drops the stored trailing zero byte, leaving the 38 characters.
    case ftString: case ftFixedChar: case ftGuid: return UpToZero(v);
    case ftWideString: return EncodeUtf8(FromUtf16Le(v));
    case ftSmallint: case ftWord: case ftInteger: case ftAutoInc: case ftLargeint:
        // IntegerOf has a reading for each of these five types, so the dereference always finds a
        // value.
        return QByteArray::number(*IntegerOf(type, v));
    case ftBoolean: return Get<quint16>(v) ? "True" : "False";
    case ftFloat: case ftCurrency: return NumberText(Get<double>(v));
    case ftDate: return DateText(Get<qint32>(v));
    case ftTime: return TimeText(Get<qint32>(v));
    case ftDateTime: {
        const double ms = Get<double>(v);
        // Non-finite or huge values are shown as a plain number; the 1e17 bound keeps the qint64
        // cast well inside its range.
        if (!std::isfinite(ms) || std::fabs(ms) > 1e17)
            return NumberText(ms);
        const qint64 total = qint64(ms);
        // Example: 2 * 86400000 + 3723000 ms gives "0001-01-02T01:02:03".
        return DateText(total / qint64(kMsPerDay)) + 'T' + TimeText(total % qint64(kMsPerDay));
    }
    case ftFMTBcd: return BcdToText(v);
    case ftVariant: {
        if (v.size() < 2)
            return QByteArray();
        // The last two bytes are the sub-type, the rest the value; an unknown sub-type, 256 among
        // them, returns the value bytes as they are.
        const int sub = Get<quint16>(v.right(2));
        const QByteArray bytes = v.left(v.size() - 2);
        switch (sub) {
        case 2: return QByteArray::number(Get<qint16>(bytes));
        case 3: return QByteArray::number(Get<qint32>(bytes));
        case 5: case 6: return NumberText(Get<double>(bytes));
        case 8: return EncodeUtf8(FromUtf16Le(bytes));
        case 11: return Get<quint16>(bytes) ? "True" : "False";
        case 16: return QByteArray::number(Get<qint8>(bytes));
        case 17: return QByteArray::number(Get<quint8>(bytes));
        case 18: return QByteArray::number(Get<quint16>(bytes));
        case 19: return QByteArray::number(Get<quint32>(bytes));
        case 20: return QByteArray::number(Get<qint64>(bytes));
        default: return bytes;
        }
    }
    default: return v;
    }
}

std::optional<std::int64_t> IntegerOf(TFieldType type, const QByteArray& v)
{
    switch (type) {
    case ftSmallint: return Get<qint16>(v);
    case ftWord: return Get<quint16>(v);
    case ftInteger: case ftAutoInc: return Get<qint32>(v);
    case ftLargeint: return Get<qint64>(v);
    case ftBoolean: return Get<quint16>(v) ? 1 : 0;
    // Floats round half away from zero: 2.5 gives 3, -2.5 gives -3.
    case ftFloat: case ftCurrency: return std::int64_t(std::llround(Get<double>(v)));
    case ftMemo: case ftString: case ftFixedChar: case ftWideString:
        // Text types read as a trimmed integer, so " 17 " gives 17 and "17.0" gives nullopt.
        return ParseInteger(TextOf(type, v).trimmed());
    default: return std::nullopt;
    }
}

std::optional<bool> BooleanOf(TFieldType type, const QByteArray& v)
{
    if (type == ftBoolean)
        return Get<quint16>(v) != 0;
    if (type == ftMemo || type == ftString || type == ftFixedChar || type == ftWideString) {
        // Text reads only as true or false in any letter case; "1" is no boolean here, though
        // ValueFromText accepts it for ftBoolean.
        const QByteArray t = TextOf(type, v).trimmed().toLower();
        if (t == "true") return true;
        if (t == "false") return false;
        return std::nullopt;
    }
    // Numeric types are true when their integer reading is nonzero, so an ftFloat of 0.4 rounds to
    // 0 and reads false.
    if (auto i = IntegerOf(type, v))
        return *i != 0;
    return std::nullopt;
}

std::optional<double> FloatOf(TFieldType type, const QByteArray& v)
{
    switch (type) {
    // ftDateTime gives its raw milliseconds; ftDate and ftTime have no float reading, as IntegerOf
    // has none for them.
    case ftFloat: case ftCurrency: case ftDateTime: return Get<double>(v);
    default:
        if (auto i = IntegerOf(type, v))
            return double(*i);
        return std::nullopt;
    }
}

std::optional<QByteArray> ValueFromInteger(TFieldType type, std::int64_t v)
{
    auto fits = [v](auto lo, auto hi) { return v >= std::int64_t(lo) && v <= std::int64_t(hi); };
    switch (type) {
    case ftSmallint:
        if (!fits(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())) return std::nullopt;
        return Put(qint16(v));
    case ftWord:
        // fits compares in 64 bits, so 70000 fails ftSmallint and -1 fails ftWord before any
        // narrowing cast.
        if (!fits(0, 65535)) return std::nullopt;
        return Put(quint16(v));
    case ftInteger: case ftAutoInc:
        if (!fits(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())) return std::nullopt;
        return Put(qint32(v));
    case ftLargeint: return Put(qint64(v));
    case ftBoolean: return Put(quint16(v != 0 ? 1 : 0));
    case ftFloat: case ftCurrency: return Put(double(v));
    case ftMemo: case ftString: case ftFixedChar: case ftWideString:
        // Text types take the decimal digits, so -2 becomes "-2"; size 0 is passed because no text
        // type reads it.
        return ValueFromText(type, 0, QByteArray::number(qlonglong(v)));
    default: return std::nullopt;
    }
}

std::optional<QByteArray> ValueFromBoolean(TFieldType type, bool v)
{
    if (type == ftMemo || type == ftString || type == ftFixedChar || type == ftWideString)
        return ValueFromText(type, 0, v ? "True" : "False");
    // Non-text types store 1 or 0, so an ftFloat gets 1.0 or 0.0 and an ftDate gets nullopt.
    return ValueFromInteger(type, v ? 1 : 0);
}

std::optional<QByteArray> ValueFromText(TFieldType type, std::uint16_t size, const QByteArray& text)
{
    switch (type) {
    case ftMemo: case ftBlob: case ftVarBytes: case ftBCD: return text;
    case ftString: case ftFixedChar: {
        const QByteArray s = UpToZero(text);
        // Text past the first zero byte is dropped, and empty text becomes the one zero byte the
        // file uses for an empty string.
        return s.isEmpty() ? QByteArray(1, '\0') : s;
    }
    case ftWideString: {
        const QByteArray s = Utf16Le(DecodeUtf8(text));
        return s.isEmpty() ? QByteArray(2, '\0') : s;
    }
    case ftGuid: {
        // Only the length is checked: any 38 bytes pass and get the terminating zero byte.
        if (text.size() != 38)
            return std::nullopt;
        return text + '\0';
    }
    case ftBytes: {
        if (text.size() > size)
            return std::nullopt;
        // Unlike ValueFromXmlText, ftBytes here takes the raw bytes, not hexadecimal, zero-padded
        // to the declared size.
        return text + QByteArray(size - text.size(), '\0');
    }
    case ftBoolean: {
        const QByteArray t = text.trimmed().toLower();
        if (t == "true") return Put(quint16(1));
        if (t == "false") return Put(quint16(0));
        // Besides true and false, any integer text counts, nonzero as true: "-3" stores 1.
        if (auto i = ParseInteger(t)) return Put(quint16(*i != 0));
        return std::nullopt;
    }
    case ftVariant: {
        // Text always goes in as sub-type 8, UTF-16LE, whatever it holds.
        QByteArray v = Utf16Le(DecodeUtf8(text));
        v.append(Put(quint16(8)));
        return v;
    }
    default:
        // Numeric, date, time and ftFMTBcd types go to the XML reader; it hands text, boolean,
        // GUID and variant types back, and each of those has its own case above, so the two never
        // loop.
        return ValueFromXmlText(type, size, text);
    }
}

std::optional<QByteArray> ValueFromXmlText(TFieldType type, std::uint16_t size, const QByteArray& text)
{
    switch (type) {
    case ftSmallint: case ftWord: case ftInteger: case ftAutoInc: case ftLargeint: {
        const auto v = ParseInteger(text);
        if (!v) return std::nullopt;
        return ValueFromInteger(type, *v);
    }
    case ftFloat: case ftCurrency: {
        const auto v = ParseFloat(text);
        if (!v) return std::nullopt;
        return Put(*v);
    }
    case ftFMTBcd: return BcdFromText(text);
    case ftDate: {
        const auto d = ParseDate(text);
        if (!d) return std::nullopt;
        return Put(qint32(*d), 8);
    }
    case ftTime: {
        const auto t = ParseTime(text);
        if (!t) return std::nullopt;
        return Put(qint32(*t), 8);
    }
    case ftDateTime: {
        const qsizetype tee = text.indexOf('T');
        const auto d = ParseDate(tee < 0 ? QByteArrayView(text) : QByteArrayView(text).sliced(0, tee));
        // Without a "T" the whole text is the date and the time is midnight.
        const auto t = tee < 0 ? std::optional<qint64>(0) : ParseTime(QByteArrayView(text).sliced(tee + 1));
        if (!d || !t) return std::nullopt;
        // Example: "0001-01-02T01:02:03" gives 2 * 86400000 + 3723000 = 176523000 ms.
        return Put(double(*d) * kMsPerDay + double(*t));
    }
    case ftBytes: case ftVarBytes: case ftBlob: {
        auto bytes = ParseHex(text);
        if (!bytes) return std::nullopt;
        if (type == ftBytes) {
            // Only ftBytes has a fixed size: longer fails and shorter is zero-padded; ftVarBytes
            // and ftBlob keep the parsed length.
            if (bytes->size() > size) return std::nullopt;
            bytes->append(QByteArray(size - bytes->size(), '\0'));
        }
        return bytes;
    }
    case ftBoolean: case ftMemo: case ftString: case ftFixedChar: case ftWideString:
    case ftGuid: case ftVariant:
        return ValueFromText(type, size, text);
    default:
        return std::nullopt;
    }
}

} // namespace versewell
