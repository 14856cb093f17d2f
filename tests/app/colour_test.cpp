// The five colour buttons with the toolkit's colour dialog answered by the modal test hook, and
// the style settings record that the writers read.
#include "frame_fixture.h"
#include "support/file_bytes.h"
#include "style/colour_palette.h"
#include "colour_dialog_expectation.h"
#include "support/dialog_testing.h"
#include "support/golden_site.h"
#include "support/settings_difference.h"
#include "generator/site/site_reader.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/image.h>

#include <fstream>
#include <map>
#include <optional>

namespace {

// Each test presses colour buttons through Choose, which answers the modal dialog and hands back
// what that dialog offered. What the window kept is then read through GatherStyleSettings, or from
// the files that Generate writes. The window keeps its colours between calls, so the steps inside
// one test build on each other and their order matters.
class ColourTest : public FrameTest {
protected:
    // Passing std::nullopt cancels the dialog, so a test can inspect title, palette and start
    // colour without changing the setting.
    SeenColourDialog Choose(int buttonId, std::optional<RgbColour> colour)
    {
        // The expectation writes through this pointer while the dialog is being answered, so the
        // record has to exist before the click and is filled once the macro is done.
        SeenColourDialog seen;
        wxTEST_DIALOG(ClickButton(buttonId), ExpectColourDialog(colour, &seen));
        return seen;
    }
};

TEST_F(ColourTest, EachButtonOpensItsDialogWithItsTitleAndPalette)
{
    const struct {
        int id;
        const char* title;
        CustomColourPalette palette;
    } buttons[] = {{ID_MENU_COLOUR, "Choose the menu colour", BlueRamp()},
                   {ID_HOVER_COLOUR, "Choose the hover colour - OnMouseOver", BlueRamp()},
                   {ID_BACKGROUND_COLOUR, "Choose the background colour", GreyRamp()},
                   {ID_FONT_COLOUR, "Choose the font colour", BlueRamp()},
                   {ID_BORDER_COLOUR, "Choose the border colour", BlueRamp()},
                   {ID_DARK_MENU_COLOUR, "Choose the dark menu colour", BlueRamp()},
                   {ID_DARK_HOVER_COLOUR, "Choose the dark hover colour - OnMouseOver", BlueRamp()},
                   {ID_DARK_BACKGROUND_COLOUR, "Choose the dark background colour", GreyRamp()},
                   {ID_DARK_FONT_COLOUR, "Choose the dark font colour", BlueRamp()},
                   {ID_DARK_BORDER_COLOUR, "Choose the dark border colour", BlueRamp()}};
    for (const auto& b : buttons) {
        const SeenColourDialog seen = Choose(b.id, std::nullopt);
        EXPECT_EQ(seen.title, b.title);
        EXPECT_TRUE(seen.full) << b.title;
        EXPECT_EQ(seen.parent, frame) << b.title;
        EXPECT_TRUE(seen.palette == b.palette) << b.title;
    }
}

TEST(ColourPalettes, RampsRunFromTheirFirstToTheirLastSlot)
{
    EXPECT_EQ(BlueRamp()[0], (RgbColour{0, 0, 0}));
    // Slot 1 is one step of the ramp and slot 15 is fifteen of them: 15 * 6 = 90, 15 * 10 = 150,
    // 15 * 16 = 240.
    EXPECT_EQ(BlueRamp()[1], (RgbColour{6, 10, 16}));
    EXPECT_EQ(BlueRamp()[15], (RgbColour{90, 150, 240}));
    EXPECT_EQ(GreyRamp()[0], (RgbColour{255, 255, 255}));
    // The grey ramp falls by 16 a slot from white, so slot 15 is 255 - 15 * 16 = 15 and the ramp
    // ends just short of black.
    EXPECT_EQ(GreyRamp()[1], (RgbColour{239, 239, 239}));
    EXPECT_EQ(GreyRamp()[15], (RgbColour{15, 15, 15}));
}

TEST_F(ColourTest, ChoosingStoresTheColourAndItsTextCancelChangesNothing)
{
    // An empty text means that no background was chosen, which differs from a chosen black,
    // "#000000", further down.
    EXPECT_TRUE(frame->GatherStyleSettings().backgroundColourText.empty());
    Choose(ID_BACKGROUND_COLOUR, RgbColour{255, 128, 0});
    // Each channel becomes two upper-case hex digits: 255 is FF, 128 is 80, 0 is 00.
    EXPECT_EQ(frame->GatherStyleSettings().backgroundColourText, "#FF8000");

    // The next dialog starts from the colour chosen last; Cancel leaves colour and text.
    SeenColourDialog seen = Choose(ID_BACKGROUND_COLOUR, std::nullopt);
    EXPECT_EQ(seen.current, (RgbColour{255, 128, 0}));
    EXPECT_EQ(frame->GatherStyleSettings().backgroundColourText, "#FF8000");
    // The record is taken before the new colour is set, so it still shows the previous choice
    // although this dialog ends with OK.
    seen = Choose(ID_BACKGROUND_COLOUR, RgbColour{0, 0, 0});
    EXPECT_EQ(seen.current, (RgbColour{255, 128, 0}));
    EXPECT_EQ(frame->GatherStyleSettings().backgroundColourText, "#000000");

    // Channels below 16 need a leading zero: 1, 2, 3 must give "#010203".
    Choose(ID_FONT_COLOUR, RgbColour{1, 2, 3});
    Choose(ID_BORDER_COLOUR, RgbColour{0xAB, 0xCD, 0xEF});
    Choose(ID_MENU_COLOUR, RgbColour{18, 52, 86});
    Choose(ID_HOVER_COLOUR, RgbColour{200, 10, 20});
    const StyleSettings settings = frame->GatherStyleSettings();
    EXPECT_EQ(settings.fontColourText, "#010203");
    EXPECT_EQ(settings.borderColourText, "#ABCDEF");
    EXPECT_EQ(settings.menuColour, (RgbColour{18, 52, 86}));
    EXPECT_EQ(settings.hoverColour, (RgbColour{200, 10, 20}));
    // Read again after the four other choices, to show that no button writes into another's
    // colour.
    EXPECT_EQ(settings.backgroundColourText, "#000000");
}

TEST_F(ColourTest, TheFirstDialogStartsFromTheInitialColour)
{
    EXPECT_EQ(Choose(ID_MENU_COLOUR, std::nullopt).current, kInitialMenuColour);
    EXPECT_EQ(Choose(ID_HOVER_COLOUR, std::nullopt).current, kInitialHoverColour);
    EXPECT_EQ(Choose(ID_BORDER_COLOUR, std::nullopt).current, kInitialBorderColour);
    // The border dialog starts from a colour, but offering it is not choosing it: the text stays
    // empty after Cancel.
    EXPECT_TRUE(frame->GatherStyleSettings().borderColourText.empty());
}

// A dark colour not chosen is its light one on the page, so its dialog starts there; once
// chosen, the dark colour is kept as its text and the light one stays as it was.
TEST_F(ColourTest, ADarkColourStartsFromItsLightOneAndIsKeptApart)
{
    Choose(ID_BACKGROUND_COLOUR, RgbColour{250, 250, 240});
    const struct {
        int id;
        RgbColour startsAt;
    } buttons[] = {{ID_DARK_MENU_COLOUR, kInitialMenuColour},
                   {ID_DARK_HOVER_COLOUR, kInitialHoverColour},
                   {ID_DARK_BACKGROUND_COLOUR, RgbColour{250, 250, 240}},
                   {ID_DARK_FONT_COLOUR, kInitialFontColour},
                   {ID_DARK_BORDER_COLOUR, kInitialBorderColour}};
    for (const auto& b : buttons)
        EXPECT_EQ(Choose(b.id, std::nullopt).current, b.startsAt) << b.id;

    Choose(ID_DARK_MENU_COLOUR, RgbColour{0x1E, 0x2A, 0x38});
    Choose(ID_DARK_BACKGROUND_COLOUR, RgbColour{0x12, 0x12, 0x12});
    const StyleSettings settings = frame->GatherStyleSettings();
    EXPECT_EQ(settings.darkMenuColourText, "#1E2A38");
    EXPECT_EQ(settings.darkBackgroundColourText, "#121212");
    EXPECT_EQ(settings.menuColour, kInitialMenuColour);
    EXPECT_EQ(settings.backgroundColourText, "#FAFAF0");
    EXPECT_TRUE(settings.darkHoverColourText.empty());
    EXPECT_EQ(Choose(ID_DARK_MENU_COLOUR, std::nullopt).current, (RgbColour{0x1E, 0x2A, 0x38}));
}

// The classic page has no dark scheme: its buttons are off until the page style is modern,
// and undoing that switch turns them off again.
TEST_F(ColourTest, TheDarkColourButtonsAreOnOnlyWithTheModernPageStyle)
{
    const int dark[] = {ID_DARK_MENU_COLOUR, ID_DARK_HOVER_COLOUR, ID_DARK_BACKGROUND_COLOUR, ID_DARK_FONT_COLOUR,
                        ID_DARK_BORDER_COLOUR};
    const auto allAre = [&](bool enabled) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        for (int id : dark)
            if (frame->GetColourButton(id)->IsEnabled() != enabled)
                return false;
        return true;
    };
    EXPECT_TRUE(allAre(false));
    for (int id : {ID_MENU_COLOUR, ID_HOVER_COLOUR, ID_BACKGROUND_COLOUR, ID_FONT_COLOUR, ID_BORDER_COLOUR})
        EXPECT_TRUE(frame->GetColourButton(id)->IsEnabled()) << id;

    frame->GetPageStyleChoice()->SetSelection(1);
    wxCommandEvent modern(wxEVT_CHOICE, frame->GetPageStyleChoice()->GetId());
    modern.SetInt(1);
    modern.SetEventObject(frame->GetPageStyleChoice());
    frame->GetPageStyleChoice()->GetEventHandler()->ProcessEvent(modern);
    EXPECT_TRUE(WaitFor([&] { return allAre(true); }));
    EXPECT_TRUE(WaitFor([&] { return frame->GetEditHistory().CanUndo(); }));
    ChooseMenu(ID_UNDO);
    EXPECT_EQ(frame->GetPageStyleChoice()->GetSelection(), 0);
    EXPECT_TRUE(allAre(false));
}

TEST_F(ColourTest, IdFiveThousandThirteenAsAButtonOpensTheFontColourChooserNotTheAboutBox)
{
    // The expectation accepts only a colour dialog, so a different modal dialog opened by this
    // button fails the test.
    const SeenColourDialog seen = Choose(ID_FONT_COLOUR, std::nullopt);
    EXPECT_EQ(seen.title, "Choose the font colour");
}

TEST_F(ColourTest, StyleSettingsOfAFreshWindowAreTheGoldenSitesSettings)
{
    const wxString golden = wxString::FromUTF8(GoldenSiteFolder());
    const SiteReading site = ReadSiteFolder(golden);
    // The message is evaluated only when the assertion fails, so the empty problem is not
    // dereferenced for a site that reads well.
    ASSERT_FALSE(site.problem) << DescribeReadProblem(golden, *site.problem);
    const StyleSettings settings = frame->GatherStyleSettings();
    EXPECT_EQ(SettingsDifference(settings, site.settings), "");
    EXPECT_EQ(settings.outputDirectory, WorkingDirectory() + "/Output");
}

TEST_F(ColourTest, StyleSettingsFollowEveryControl)
{
    frame->GetTransparencyField()->SetValue(35);
    frame->GetItemWidthField()->SetValue(1);
    frame->GetFontSizeField()->SetValue(72);
    // The blanks at both ends must survive: the family is gathered as typed, not trimmed.
    frame->GetFontFamilyField()->SetValue(" Georgia, serif ");
    frame->GetTextAlignChoice()->SetSelection(2);
    frame->GetMenuAlignmentBox()->SetSelection(1);
    frame->GetDummyTextBox()->SetValue(false);
    // A relative folder with a trailing slash is likewise passed on unchanged, not made absolute.
    frame->GetOutputDirectoryField()->SetValue("relative/out/");
    const StyleSettings settings = frame->GatherStyleSettings();
    EXPECT_EQ(settings.transparency, 35);
    EXPECT_EQ(settings.itemWidth, 1);
    EXPECT_EQ(settings.fontSize, 72);
    EXPECT_EQ(settings.fontFamily, " Georgia, serif ");
    EXPECT_EQ(settings.textAlign, TextAlign::Right);
    EXPECT_EQ(settings.menuAlignment, MenuAlignment::Vertical);
    EXPECT_FALSE(settings.dummyText);
    EXPECT_EQ(settings.outputDirectory, "relative/out/");
}

TEST_F(ColourTest, ChangingOnlyTheHoverColourChangesOnlyTheHoverImages)
{
    TempFolder output;
    frame->GetOutputDirectoryField()->SetValue(output.WxPath());
    const char* const images[] = {"link_bg.jpg", "link_bg.png", "hover_bg.jpg", "hover_bg.png"};
    // The first run gives the reference bytes; only the hover colour changes before the second
    // run, which overwrites the same files.
    ClickButton(ID_GENERATE);
    std::map<std::string, std::string> before;
    for (const char* image : images)
        before[image] = ReadFileBytes(output.Child(image));

    Choose(ID_HOVER_COLOUR, RgbColour{200, 10, 20});
    ClickButton(ID_GENERATE);
    // Comparing bytes works only while equal settings give identical image files.
    EXPECT_EQ(ReadFileBytes(output.Child("link_bg.jpg")), before["link_bg.jpg"]);
    EXPECT_EQ(ReadFileBytes(output.Child("link_bg.png")), before["link_bg.png"]);
    EXPECT_NE(ReadFileBytes(output.Child("hover_bg.jpg")), before["hover_bg.jpg"]);
    EXPECT_NE(ReadFileBytes(output.Child("hover_bg.png")), before["hover_bg.png"]);
    wxImage hover(output.WxPath() + "/hover_bg.png");
    ASSERT_TRUE(hover.IsOk());
    // PNG is lossless, so the pixel must match the chosen colour exactly; the JPEG is only
    // required to differ.
    EXPECT_EQ(hover.GetRed(0, 0), 200);
    EXPECT_EQ(hover.GetGreen(0, 0), 10);
    EXPECT_EQ(hover.GetBlue(0, 0), 20);
    // The chosen colour carries no alpha, so this value comes from the window's other settings.
    EXPECT_EQ(hover.GetAlpha(0, 0), 180);
}

}  // namespace
