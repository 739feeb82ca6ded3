#include "collection/wrap.h"

#include "engine/utf.h"
#include "storage/text_codec.h"
#include "widgets/rich_memo.h"

namespace versewell {

std::vector<std::string> WrapForView(RichMemo& view, const std::u16string& text)
{
    // The body crosses to UTF-8 and back, as every text crossing does.
    const std::u16string body = Utf8ToWide(WideToUtf8(text));
    view.SetText(QStringLiteral("\r\n") + QString::fromStdU16String(body));
    std::vector<std::string> lines;
    const int count = view.LineCount();
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QString line = view.LineText(i);
        lines.push_back(EncodeUtf8String(line));
    }
    return lines;
}

QString JoinViewLines(const std::vector<std::string>& lines)
{
    std::u16string joined;
    for (const std::string& line : lines) {
        joined += Utf8ToWide(line);
        joined += u"\r\n";
    }
    return QString::fromStdU16String(joined);
}

} // namespace versewell
