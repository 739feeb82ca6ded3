// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML page of the view, built and written without a window.
#include "export/html_page.h"
#include "export/page_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace versewell {

namespace {

// The style of the program's text view as it starts.
HtmlPageStyle ViewStyle()
{
    // A default style with only the three colours changed that the expected tags below spell out:
    // 139 gives 8B, 128 gives 80 and 255 gives FF, as Grey, Blue and BlueOnGrey show.
    HtmlPageStyle style;
    style.CoverTextColor = QColor(139, 139, 139);
    style.CoverBackColor = QColor(128, 128, 128);
    style.DigitColor = QColor(0, 128, 255);
    return style;
}

// Opening tags the builder must write exactly: for covered text, for digits, and for digits inside
// a cover. Each one is closed by a plain </FONT>.
const QString Grey = QStringLiteral("<FONT STYLE=\"color: #8B8B8B; background-color: #808080\">");
const QString Blue = QStringLiteral("<FONT STYLE=\"color: #0080FF\">");
const QString BlueOnGrey = QStringLiteral("<FONT STYLE=\"color: #0080FF; background-color: #808080\">");
const QString Nbsp = QStringLiteral("&nbsp;");

// The body of the page: the lines between "<DIV ...>" and "</DIV>".
QStringList Body(const QString& viewText, const HtmlPageStyle& style = ViewStyle())
{
    // The page has ten lines before the body (doctype through the DIV opener) and three after it
    // (</DIV>, </BODY>, </HTML>), so mid keeps what lies between. The seventeen-line page of the
    // first test gives 17 - 13 = 4 body lines, the last being the empty line before </DIV>.
    const QStringList page = BuildHtmlPage(viewText, style);
    return page.mid(10, page.size() - 13);
}

} // namespace

TEST(HtmlPage, SmallViewGivesThePageLineByLine)
{
    const QStringList page = BuildHtmlPage(u"Annabel Lee\r\n\r\nIt was 1 kingdom\r\n", ViewStyle());
    const QStringList expected{
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">",
        "<HTML>",
        "<HEAD>",
        "<meta charset=\"utf-8\"/>",
        "<TITLE>HTML view</TITLe>",
        "<STYLE>BODY { font-family: \"Courier New\", monospace; font-size: 10pt; }</STYLE>",
        "</HEAD>",
        "<BODY BGCOLOR=#FFFFFF TEXT=#000000>",
        "<BASEFONT   FACE=\"Courier New\" STYLE=\"color: #000000; font-size: 10pt\">",
        "<DIV ALIGN=LEFT>",
        "Annabel Lee<BR>",
        "<BR>",
        "It was " + Blue + "1</FONT> kingdom<BR>",
        "",
        "</DIV>",
        "</BODY>",
        "</HTML>",
    };
    EXPECT_EQ(page, expected);
}

TEST(HtmlPage, ParagraphsAreCountedAsTheViewCountsItsLines)
{
    // Each of \r, \n and \r\n ends a paragraph, and a break at the very end adds none. The body
    // always closes with one empty line, so an empty view gives only that line, with no <BR>.
    EXPECT_EQ(Body(""), QStringList{""});
    EXPECT_EQ(Body("one"), (QStringList{"one<BR>", ""}));
    EXPECT_EQ(Body("one\r\n"), (QStringList{"one<BR>", ""}));
    EXPECT_EQ(Body("one\rtwo\nthree\r\n\r\n"), (QStringList{"one<BR>", "two<BR>", "three<BR>", "<BR>", ""}));
}

TEST(HtmlPage, CharactersOfAParagraph)
{
    // A tab becomes eight &nbsp;. In a run of spaces every space but the last becomes &nbsp;, so
    // three spaces give two &nbsp; and one plain space, while a lone space stays plain.
    const QString eightSpaces = Nbsp.repeated(8);
    const struct {
        QString view;
        QString line;
    } cases[] = {
        {"a < b & c", "a &lt; b &amp; c<BR>"},
        {"x > \"y\"", "x &gt; \"y\"<BR>"},
        {"   three", "&nbsp;&nbsp; three<BR>"},
        {"a  b c", "a&nbsp; b c<BR>"},
        {"end ", "end <BR>"},
        {"a\tb", "a" + eightSpaces + "b<BR>"},
        {" \t", " " + eightSpaces + "<BR>"},
        {QString::fromUtf16(u"Мороз и солнце; день чудесный"),
         QString::fromUtf16(u"Мороз и солнце; день чудесный<BR>")},
        {QString::fromUtf16(u"café naïve"), QString::fromUtf16(u"café naïve<BR>")},
        // Style switches the view does not draw as characters are not written.
        {QString::fromUtf16(u"a\u0001b\u0002c\u0004d\u0015e"), "abcde<BR>"},
        {"&amp;", "&amp;amp;<BR>"},
    };
    // value(0) gives the first body line, or an empty string when there is none, so a missing line
    // fails the comparison instead of reading out of range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        EXPECT_EQ(Body(c.view).value(0), c.line);
    }
}

TEST(HtmlPage, CoverAndDigitColours)
{
    // \3 switches the cover on and off. In "\0031\3" the octal escape stops after three digits, so
    // that view is a cover mark, the digit 1 and a closing mark.
    const struct {
        QString view;
        QString line;
    } cases[] = {
        {"In 1849", "In " + Blue + "1849</FONT><BR>"},
        {"\3It\3 was \3many\3,", Grey + "It</FONT> was " + Grey + "many</FONT>,<BR>"},
        {"\3many\3 \3and\3", Grey + "many</FONT> " + Grey + "and</FONT><BR>"},
        // A covered number stays readable: blue on the cover's grey.
        {"\3route66\3 go", Grey + "route</FONT>" + BlueOnGrey + "66</FONT> go<BR>"},
        {"\0031\3", BlueOnGrey + "1</FONT><BR>"},
    };
    // Every case is a single paragraph, so the body is that line plus the closing empty one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view.toStdString());
        EXPECT_EQ(Body(c.view), (QStringList{c.line, ""}));
    }
}

TEST(HtmlPage, EachCoveredWordStandsOnceInAGreyTagAndNoMarkIsWritten)
{
    const QString view = "\3It\3 \3was\3 many and \3many\3 a \3year\3 ago,\r\n"
                         "In a \3kingdom\3 by the \3sea\3,\r\n";
    const QByteArray bytes = EncodeHtmlPage(BuildHtmlPage(view, ViewStyle()));
    // Six words are covered and no digit appears, so every </FONT> closes a grey tag. The
    // uncovered "many" must stay outside a tag, so only the covered one yields ">many<".
    EXPECT_EQ(bytes.count(Grey.toUtf8()), 6);
    EXPECT_EQ(bytes.count("</FONT>"), 6);
    EXPECT_FALSE(bytes.contains('\3'));
    for (const char* word : {">It<", ">was<", ">many<", ">year<", ">kingdom<", ">sea<"})
        EXPECT_TRUE(bytes.contains(word)) << word;
}

TEST(HtmlPage, BoldAndItalicCloseAroundDigitsAndCarryOverParagraphs)
{
    HtmlPageStyle style = ViewStyle();
    style.Bold = true;
    style.Italic = true;
    // Digits are upright and not bold: bold and italic close and open again
    // around them; the colour closes before the paragraph's end, bold and
    // italic run on into the next paragraph and close after the last one.
    EXPECT_EQ(Body("a1 \3b\3\r\n\r\nc", style),
              (QStringList{"<B><I>a</I></B>" + Blue + "1</FONT><B><I> " + Grey + "b</FONT><BR>",
                           "<BR>",
                           "c<BR>",
                           "</I></B>"}));
    // With italic off only <B> wraps the cover. It closes before the blue-on-grey digit, opens
    // again after it, and closes once more after the last paragraph.
    style.Italic = false;
    EXPECT_EQ(Body("\3x2\3", style),
              (QStringList{"<B>" + Grey + "x</FONT></B>" + BlueOnGrey + "2</FONT><B><BR>", "</B>"}));
}

TEST(HtmlPage, HeadAndBodyFollowTheViewsFontAndColours)
{
    // Indexes into the whole page: 5 is the STYLE line, 7 is BODY, 8 is BASEFONT and 9 is the DIV
    // opener, following the layout of the first test.
    HtmlPageStyle style = ViewStyle();
    style.FontName = "Courier New";
    style.FontSize = 14;
    style.TextColor = QColor(255, 255, 0);
    style.BackgroundColor = QColor(0, 0, 128);
    style.Alignment = Qt::AlignHCenter;
    QStringList page = BuildHtmlPage(u"x", style);
    EXPECT_EQ(page[7], "<BODY BGCOLOR=#000080 TEXT=#FFFF00>");
    EXPECT_EQ(page[8], "<BASEFONT   FACE=\"Courier New\" STYLE=\"color: #FFFF00; font-size: 14pt\">");
    EXPECT_EQ(page[9], "<DIV ALIGN=CENTER>");
    EXPECT_EQ(page[5], "<STYLE>BODY { font-family: \"Courier New\", monospace; font-size: 14pt; }</STYLE>");

    // A negative size is taken as pixels of its absolute value, so -13 gives 13px in both places,
    // while a positive size is in points.
    style.FontSize = -13;
    style.Alignment = Qt::AlignRight;
    page = BuildHtmlPage(u"x", style);
    EXPECT_EQ(page[8], "<BASEFONT   FACE=\"Courier New\" STYLE=\"color: #FFFF00; font-size: 13px\">");
    EXPECT_EQ(page[9], "<DIV ALIGN=RIGHT>");
    EXPECT_EQ(page[5], "<STYLE>BODY { font-family: \"Courier New\", monospace; font-size: 13px; }</STYLE>");

    // Size zero leaves the font-size declaration out entirely rather than writing a zero size.
    style.FontSize = 0;
    page = BuildHtmlPage(u"x", style);
    EXPECT_EQ(page[8], "<BASEFONT   FACE=\"Courier New\" STYLE=\"color: #FFFF00\">");
    EXPECT_EQ(page[5], "<STYLE>BODY { font-family: \"Courier New\", monospace; }</STYLE>");

    // A font name cannot end the style's string or the STYLE element.
    style.FontName = "A\"b\\</STYLE>";
    // The quote and the backslash each gain a backslash before them, and < becomes a CSS escape
    // ending in a space, so neither the string nor the element can close early.
    EXPECT_EQ(BuildHtmlPage(u"x", style)[5],
              "<STYLE>BODY { font-family: \"A\\\"b\\\\\\3C /STYLE>\", monospace; }</STYLE>");
}

TEST(HtmlPage, TitleIsEscapedLikeTheBody)
{
    HtmlPageStyle style = ViewStyle();
    // The title holds a closing TITLE tag, markup, an ampersand, a double space and quotes. The
    // expected line escapes <, > and &, turns the double space into &nbsp; plus a space, and
    // leaves the quotes as they are.
    style.Title = "</TITLE><script>alert(1)</script> Tom & Jerry  \"2\"";
    const QStringList page = BuildHtmlPage(u"x", style);
    EXPECT_EQ(page[4], "<TITLE>&lt;/TITLE&gt;&lt;script&gt;alert(1)&lt;/script&gt; Tom &amp; Jerry&nbsp; \"2\"</TITLe>");
    // The title's text cannot add a second closing HTML line: there is exactly one, and it is the
    // last.
    EXPECT_EQ(page.count("</HTML>"), 1);
    EXPECT_EQ(page.last(), "</HTML>");
}

TEST(HtmlPageFile, StandardUtf8WithCrLfAndNoByteOrderMark)
{
    // Encoding ends every line with CRLF, the last one included, as the endsWith check shows.
    const QByteArray bytes = EncodeHtmlPage(BuildHtmlPage(QString::fromUtf16(u"Жук \U0001F600!"), ViewStyle()));
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE HTML PUBLIC "));  // no byte-order mark
    EXPECT_TRUE(bytes.endsWith("</DIV>\r\n</BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(bytes.split('\n')[3], "<meta charset=\"utf-8\"/>\r");
    // Equal counts mean every newline in the bytes has a carriage return before it.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    // Cyrillic as its two-byte sequences, not as character references; the
    // emoji as one four-byte sequence, not two three-byte surrogate halves.
    EXPECT_TRUE(bytes.contains("\xD0\x96\xD1\x83\xD0\xBA \xF0\x9F\x98\x80!<BR>\r\n"));
    EXPECT_FALSE(bytes.contains("\xED\xA0\xBD"));
    EXPECT_FALSE(bytes.contains("&#"));
}

TEST(HtmlPageFile, LoneSurrogateBecomesAQuestionMark)
{
    // A high half with no low half after it cannot become UTF-8, so the encoder writes ? in its
    // place. Even a one-line page still ends with CRLF.
    const QChar lone(char16_t(0xD83D));
    const QByteArray bytes = EncodeHtmlPage({QStringLiteral("a") + lone + QStringLiteral("b")});
    EXPECT_EQ(bytes, "a?b\r\n");
}

TEST(HtmlPageFile, ReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("view.htm");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is far longer than the new page, so any tail left over from it would make
        // the byte comparison below fail.
        old.write(QByteArray(5000, 'x'));
    }
    const QStringList page = BuildHtmlPage(u"short", ViewStyle());
    // std::nullopt means success; a failure comes back as a message string.
    EXPECT_EQ(WriteHtmlPage(path, page), std::nullopt);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), EncodeHtmlPage(page));
    // Only view.htm remains, so the write leaves no temporary or backup file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"view.htm"});
}

TEST(HtmlPageFile, AFileThatCannotBeCreatedReportsTheSystemsReason)
{
    QTemporaryDir dir;
    // The parent folder does not exist, so creating the file fails, the returned reason is not
    // empty, and no file appears.
    const auto error = WriteHtmlPage(dir.filePath("missing/view.htm"), {"x"});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/view.htm")));
    // A folder where the file should be.
    EXPECT_TRUE(WriteHtmlPage(dir.path(), {"x"}).has_value());
}

} // namespace versewell

namespace versewell {

TEST(HtmlPage, ARightToLeftLineIsABlockOfItsOwnAndOtherLinesKeepTheirBytes)
{
    // Byte strings for lines in the three scripts named. The first ends with a comma, a space and
    // digits, so the blue digit tag is checked inside a right-to-left block.
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D, 12");
    const QString arabic = QString::fromUtf8("\xD8\xA8\xD9\x90\xD8\xB3\xD9\x92\xD9\x85\xD9\x90");
    const QString cyrillic = QString::fromUtf8("\xD0\x9C\xD0\xB3\xD0\xBD\xD0\xBE\xD0\xB2");
    // A right-to-left line becomes one <DIV dir="rtl"> element with no <BR>, and its digits are
    // still coloured. The left-to-right lines around it, the Cyrillic one included, keep their
    // characters and end with <BR>.
    EXPECT_EQ(Body(hebrew + "\r\nIt was\r\n" + arabic + "\r\n" + cyrillic),
              (QStringList{"<DIV dir=\"rtl\">" + QString::fromUtf8("\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D, ")
                               + Blue + "12</FONT></DIV>",
                           "It was<BR>", "<DIV dir=\"rtl\">" + arabic + "</DIV>", cyrillic + "<BR>", ""}));
    // A masked line that keeps its direction by a mark; bold and a cover
    // close inside the block and open again after it.
    HtmlPageStyle bold = ViewStyle();
    bold.Bold = true;
    // The second line starts with the mark bytes and is otherwise covered dashes. Bold closes
    // before the block, opens inside it, closes with the grey tag before </DIV>, then reopens for
    // "b" and closes after the last paragraph.
    EXPECT_EQ(Body(QString::fromUtf8("a\r\n\xE2\x80\x8F\3--\3\r\nb"), bold),
              (QStringList{"<B>a<BR>", "</B><DIV dir=\"rtl\"><B>\xE2\x80\x8F" + Grey + "--</FONT></B></DIV>",
                           "<B>b<BR>", "</B>"}));
}

} // namespace versewell
