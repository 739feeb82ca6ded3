// SPDX-License-Identifier: GPL-3.0-or-later
// Real pointer events through the window, so the pointer grab is Qt's own.
#define QTEST_QPA_MOUSE_HANDLING
#include "app_fixture.h"

#include "app/frame_image.h"
#include "app/mode_bar.h"
#include "app/title_strip.h"
#include "collection/editor_panel.h"
#include "collection/wrap.h"
#include "engine/mask_counts.h"
#include "widgets/rich_memo.h"
#include "widgets/track_bar.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>

namespace versewell {

namespace {

// Builds `lines` lines, each "word and more word" ended by CRLF; for example Numbered(u"alpha", 2)
// gives "alpha and more alpha\r\n" twice, and zero lines gives an empty string.
std::u16string Numbered(const char16_t* word, int lines)
{
    std::u16string text;
    for (int i = 0; i < lines; ++i)
        text += std::u16string(word) + u" and more " + word + u"\r\n";
    return text;
}

class QuickRevealTest : public AppFixture {
protected:
    // The image in the QuickReveal tool slot, which these tests press and release with real
    // pointer events.
    FrameImage* QuickRevealImage() const { return mainWindow_->Tool(ToolSlot::QuickReveal); }
    // The unmasked text: the view's text lines joined, which is what the view is expected to show
    // while a reveal is active.
    QString Plain() const { return JoinViewLines(mainWindow_->State().TextLines); }
    // What the current composition shows in "Cover text": the plain lines
    // with their cover marks.
    QString CoverComposition() const
    {
        QString text;
        // Null characters are dropped from each plain line before it is decoded as UTF-8, and each
        // line gets a CRLF, so the result can be compared directly with Shown().
        for (const std::string& line : mainWindow_->State().PlainLines) {
            std::string shown = line;
            shown.erase(std::remove(shown.begin(), shown.end(), '\0'), shown.end());
            text += QString::fromUtf8(shown) + QStringLiteral("\r\n");
        }
        return text;
    }
    // During a reveal the tests expect this label to read the word count followed by "/0 ", so N
    // words read "N/0 ".
    QString Counter() const { return mainWindow_->Counter()->text(); }
};

} // namespace

TEST_F(QuickRevealTest, HoldingTheImageShowsThePlainTextAndTheReleaseAnywherePutsTheMaskBack)
{
    WriteCollection({{u"Long", Numbered(u"alpha", 120)}});
    Start();
    mainWindow_->ChooseMode(DisplayMode::Blanks);  // "Blanks"
    mainWindow_->View()->SetFirstVisibleLine(40);
    const QString masked = Shown();
    const QString maskedCounter = Counter();
    // If Blanks mode left the text unmasked, the later Shown() == Plain() check would prove
    // nothing.
    ASSERT_NE(masked, Plain());

    QTest::mousePress(QuickRevealImage(), Qt::LeftButton);
    EXPECT_TRUE(mainWindow_->State().QuickRevealActive);
    EXPECT_EQ(Shown(), Plain());
    EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), 40);
    EXPECT_EQ(Counter(), QString::number(mainWindow_->State().Words.size()) + QStringLiteral("/0 "));

    // A second start while already revealing must keep SavedViewText as the masked text from the
    // first start, not replace it with the plain text now shown.
    mainWindow_->StartQuickReveal();  // Space's auto-repeat: nothing new
    EXPECT_EQ(mainWindow_->State().SavedViewText, masked.toStdU16String());

    // Released far from the image: the image still hears of it.
    QTest::mouseRelease(QuickRevealImage(), Qt::LeftButton, {}, QPoint(-300, 200));
    // The masked text, the scroll position and the counter all come back as they were before the
    // press.
    EXPECT_FALSE(mainWindow_->State().QuickRevealActive);
    EXPECT_EQ(Shown(), masked);
    EXPECT_EQ(mainWindow_->View()->FirstVisibleLine(), 40);
    EXPECT_EQ(Counter(), maskedCounter);
}

TEST_F(QuickRevealTest, AReleaseWithoutAPressChangesNothing)
{
    WriteCollection({{u"Short", Numbered(u"beta", 5)}});
    Start();
    mainWindow_->ChooseMode(DisplayMode::CoverText);
    const QString shown = Shown();
    const QString counter = Counter();
    // With no reveal active, ending one is done before and after a click on the view, and neither
    // call may change the text or the counter.
    mainWindow_->EndQuickReveal();
    QTest::mouseClick(mainWindow_->View(), Qt::LeftButton);
    mainWindow_->EndQuickReveal();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Counter(), counter);
}

TEST_F(QuickRevealTest, ACompositionDuringARevealIsWhatTheReleaseShows)
{
    WriteCollection({{u"Short", Numbered(u"gamma", 5)}});
    Start();
    // Amount 5 on the bar; the Cover text composition chosen during the reveal is built with it.
    mainWindow_->Modes()->AmountBar()->SetPosition(5);
    mainWindow_->StartQuickReveal();
    mainWindow_->ChooseMode(DisplayMode::CoverText);  // "Cover text" by its key while Space is held
    EXPECT_EQ(Shown(), Plain());  // still revealing
    EXPECT_TRUE(mainWindow_->State().QuickRevealActive);
    EXPECT_EQ(Counter(), QString::number(mainWindow_->State().Words.size()) + QStringLiteral("/0 "));

    // Only at the end of the reveal does the new composition appear, with its QChar(3) marks and
    // the mask counts caption in place of "/0 ".
    mainWindow_->EndQuickReveal();
    EXPECT_EQ(Shown(), CoverComposition());
    EXPECT_TRUE(Shown().contains(QChar(3)));
    EXPECT_EQ(Counter(), QString::fromStdString(MaskCountsCaption(mainWindow_->State())));
}

TEST_F(QuickRevealTest, AnotherEntryLoadedDuringARevealIsShownMaskedAfterIt)
{
    WriteCollection({{u"First", Numbered(u"delta", 5)}, {u"Second", Numbered(u"omega", 6)}});
    Start();
    mainWindow_->ChooseMode(DisplayMode::CoverText);
    mainWindow_->Modes()->AmountBar()->SetPosition(10);  // every word covered
    mainWindow_->StartQuickReveal();
    // Selecting row 1 alone loads nothing; LoadSelectedText loads "Second" while the reveal is
    // still active.
    panelHost_->CollectionList()->setCurrentRow(1);
    mainWindow_->LoadSelectedText();
    EXPECT_TRUE(Shown().contains(QStringLiteral("omega")));
    // While the reveal lasts, the newly loaded entry shows without marks.
    EXPECT_FALSE(Shown().contains(QChar(3)));

    // On release the new entry is shown masked with every word covered, so "omega" sits between
    // marks and nothing of the first entry remains.
    mainWindow_->EndQuickReveal();
    EXPECT_EQ(Shown(), CoverComposition());
    EXPECT_TRUE(Shown().contains(QStringLiteral("\x03omega\x03")));
    EXPECT_FALSE(Shown().contains(QStringLiteral("delta")));
}

TEST_F(QuickRevealTest, AReleaseEndsTheRevealWhateverIsShownOverTheView)
{
    WriteCollection({{u"Short", Numbered(u"kappa", 5)}});
    Start();
    mainWindow_->ChooseMode(DisplayMode::Blanks);
    const QString masked = Shown();
    mainWindow_->StartQuickReveal();
    QWidget* editor = panelHost_->Editor();
    // The editor is reparented onto the main window and laid exactly over the view area, as when
    // it is open over the text.
    editor->setParent(mainWindow_.get());
    editor->setGeometry(mainWindow_->ViewArea()->geometry());
    editor->show();
    mainWindow_->EndQuickReveal();  // Space released while the editor is open
    // The reveal still ends and the masked text returns even though another widget covers the
    // view.
    EXPECT_FALSE(mainWindow_->State().QuickRevealActive);
    EXPECT_EQ(Shown(), masked);
}

} // namespace versewell
