// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_panels/view_colours.h"

#include "widgets/pictures.h"
#include "widgets/rich_memo.h"

namespace versewell {

QColor ColourOfNumber(std::int32_t number)
{
    // Testing unsigned bits keeps the top-byte check free of the sign of the negative
    // system-colour numbers.
    const auto bits = static_cast<std::uint32_t>(number);
    if ((bits & 0xFF000000u) == 0xFF000000u)
        return (bits & 0xFFu) == 5 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // The lowest byte is red, then green, then blue; 0x000000FF gives RGB (255, 0, 0).
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

void ShowViewColours(RichMemo& view, std::int32_t fontColor, std::int32_t backgroundColor, int imageIndex)
{
    // A scheme without a picture index clears the view's picture.
    view.SetBackgroundPicture(TilePicture(imageIndex));
    view.SetTextColor(ColourOfNumber(fontColor));
    view.SetBackgroundColor(ColourOfNumber(backgroundColor));
}

} // namespace versewell
