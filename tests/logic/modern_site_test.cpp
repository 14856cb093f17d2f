// The modern page style: its three files written by the run and read back by the site reader
// (every setting, its own ones included, comes back and the same bytes come out again), what
// the page and the style sheet hold, the refusals that name their file, and the other style's
// files that a run leaves alone but names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <wx/filefn.h>

#include "generator/page/modern_menu_tree.h"
#include "generator/page/modern_page_builder.h"
#include "style/page_words.h"
#include "generator/scripts/modern_script_texts.h"
#include "generator/base/modern_site_files.h"
#include "generator/site/modern_site_reader.h"
#include "generator/page/modern_page_reader.h"
#include "generator/style_sheet/modern_style_sheet_reader.h"
#include "generator/style_sheet/modern_style_sheet_builder.h"
#include "generator/site/classic_style.h"
#include "generator/site/site_reader.h"
#include "generator/site/site_run.h"
#include "support/file_bytes.h"
#include "support/folder_entries.h"
#include "support/settings_difference.h"
#include "support/temp_folder.h"

namespace {

std::vector<ItemLine> DefaultEntries()
{
    std::vector<ItemLine> entries;
    for (const wxString& line : DefaultItemLines())
        entries.push_back(ParseItemLine(line));
    return entries;
}

// Settings start out as the classic style, so the modern tests have to ask for theirs; the other
// values keep their defaults.
StyleSettings ModernSettings()
{
    StyleSettings settings;
    settings.pageStyle = PageStyle::Modern;
    return settings;
}

// Runs the whole run into the folder; returns the result and warning lines it gave.
std::vector<std::string> WriteSite(const std::vector<ItemLine>& entries, StyleSettings settings,
                                   const std::string& folder, bool* written = nullptr)
{
    settings.outputDirectory = wxString::FromUTF8(folder);
    std::vector<std::string> lines;
    const auto keep = [&lines](const wxString& line) { lines.push_back(line.ToStdString(wxConvUTF8)); };
    const bool complete = SiteRun(ViewEntries(entries), settings, keep, keep).WriteAll();
    if (written)
        *written = complete;
    return lines;
}

// The line (from 1) of the modern script that holds the text; 0 when none does.
size_t ModernScriptLineOf(const std::string& text)
{
    const std::string& script = ModernScriptText();
    const size_t at = script.find(text);
    return at == std::string::npos ? 0 : std::count(script.begin(), script.begin() + at, '\n') + 1;
}

struct ModernCase {
    const char* name;
    std::vector<ItemLine> entries;
    std::function<void(StyleSettings&)> change;
};

const ModernCase kModernCases[] = {
    {"DefaultMenuAndSettings", DefaultEntries(), [](StyleSettings&) {}},
    {"EveryValueChanged",
     {{0, wxString(L"Caf\u00e9 \u20ac \U0001F600"), "a.html?x=1&y=2"},
      {1, "<script>alert(1)</script>", "x\" onclick=\"y"},
      {2, "a &amp; b &lt; c", "&quot;"},
      {1, "Back", "index.html"}},
     [](StyleSettings& s) {
         s.menuColour = RgbColour{0x12, 0x34, 0x56};
         s.hoverColour = RgbColour{0, 0, 0};
         s.backgroundColourText = "#FAFAFA";
         s.fontColourText = "#00FF00";
         s.borderColourText = "#C0FFEE";
         s.transparency = 35;
         s.itemWidth = 201;
         s.fontSize = 30;
         s.fontFamily = wxString(L"Gill Sans, \u65e5\u672c");
         s.textAlign = TextAlign::Right;
         s.menuAlignment = MenuAlignment::Vertical;
         s.dummyText = false;
         s.language = "pt-BR";
         s.direction = TextDirection::RightToLeft;
         s.targetSize = kLargeTargetSize;
         s.closeDelay = 0;
         s.menuButtonText = "Navega\xC3\xA7\xC3\xA3o & <mais>";
         s.navLabel = "Principal \"site\"";
         s.toggleName = "Abrir %s";
         s.skipLinkText = "Pular";
         s.pageTitle = "Exemplo";
         s.pageDescription = "Um menu";
     }},
    // A language with words of its own: the page holds them, and reading gives them back as
    // not given.
    {"GermanWords", {{0, "Start", "index.html"}, {1, "Neu", "neu.html"}}, [](StyleSettings& s) { s.language = "de-AT"; }},
    // Chosen colours that equal the style's own must stay chosen: the classic style writes them.
    {"ChosenColoursEqualToTheDefaults", {{0, "Only", "only.html"}},
     [](StyleSettings& s) {
         s.backgroundColourText = "#FFFFFF";
         s.fontColourText = "#000000";
         s.textAlign = TextAlign::Left;
         s.closeDelay = kCloseDelayRange.maximum;
     }},
    {"NoEntriesFullyTransparentNarrowest", {}, [](StyleSettings& s) {
         s.transparency = 0;
         s.itemWidth = kItemWidthRange.minimum;
         s.fontSize = kFontSizeRange.minimum;
     }},
    // A dark scheme with some colours given: those not given follow their light ones, a
    // chosen light background included.
    {"DarkScheme", DefaultEntries(), [](StyleSettings& s) {
         s.backgroundColourText = "#F0F0F0";
         s.fontColourText = "#102030";
         s.darkMenuColourText = "#1E2A38";
         s.darkHoverColourText = "#3A2A10";
         s.darkFontColourText = "#EEEEEE";
         s.darkBorderColourText = "#FFFFFF";
     }},
    // Every dark colour given, the page's among them, against light ones never chosen.
    {"EveryDarkColourGiven", {{0, "A", "a.html"}, {1, "B", "b.html"}}, [](StyleSettings& s) {
         s.darkMenuColourText = "#000000";
         s.darkHoverColourText = "#202020";
         s.darkBackgroundColourText = "#FFFFFF";
         s.darkFontColourText = "#FFFF00";
         s.darkBorderColourText = "#808080";
         s.transparency = 60;
     }},
    // A dark colour equal to its light one still gives the page its dark scheme.
    {"DarkColourEqualToItsLightOne", {{0, "A", "a.html"}}, [](StyleSettings& s) {
         s.darkMenuColourText = ColourText(s.menuColour);
     }},
    {"OpaqueWidestDarkMenuWithoutFontColour", {{0, "A", "a.html"}, {1, "B", "b.html"}}, [](StyleSettings& s) {
         s.transparency = 100;
         s.itemWidth = kItemWidthRange.maximum;
         s.fontSize = kFontSizeRange.maximum;
         s.menuColour = RgbColour{0x10, 0x20, 0x30};
         s.hoverColour = RgbColour{0x30, 0x20, 0x10};
         s.fontFamily = "";
     }},
};

class ModernReadBackTest : public ::testing::TestWithParam<ModernCase> {};

// Writes a site, reads it, compares settings and entries, then writes what was read into a second
// folder and compares the bytes. The second round catches what the comparison of values would
// miss.
TEST_P(ModernReadBackTest, ReadsBackWhatItWasWrittenFromAndWritesTheSameFilesAgain)
{
    const ModernCase& example = GetParam();
    StyleSettings settings = ModernSettings();
    example.change(settings);
    TempFolder folder;
    bool complete = false;
    const std::vector<std::string> lines = WriteSite(example.entries, settings, folder.Child("first"), &complete);
    EXPECT_TRUE(complete);
    // One result line per file, so this also says that there was no warning.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(EntriesOf(folder.Child("first")), (std::set<std::string>{"index.html", "nav.css", "nav.js"}));

    const SiteReading site = ReadSiteFolder(wxString::FromUTF8(folder.Child("first")));
    ASSERT_FALSE(site.problem) << site.problem->file << ":" << site.problem->line << ": " << site.problem->reason;
    EXPECT_EQ(SettingsDifference(site.settings, settings), "");
    // Ends the test on a mismatch, because the loop uses the index in both lists.
    ASSERT_EQ(site.entries.size(), example.entries.size());
    for (size_t index = 0; index < site.entries.size(); ++index) {
        SCOPED_TRACE("entry " + std::to_string(index + 1));
        EXPECT_EQ(site.entries[index].depth, example.entries[index].depth);
        EXPECT_EQ(site.entries[index].title, example.entries[index].title);
        EXPECT_EQ(site.entries[index].link, example.entries[index].link);
    }

    WriteSite(site.entries, site.settings, folder.Child("again"));
    for (const ModernSiteFile file : kModernRunOrder) {
        const std::string name = ModernSiteFileName(file);
        SCOPED_TRACE(name);
        const std::string written = ReadFileBytes(folder.Child("first/" + name));
        // Two empty files would pass the comparison below.
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(ReadFileBytes(folder.Child("again/" + name)), written);
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, ModernReadBackTest, ::testing::ValuesIn(kModernCases),
                         [](const ::testing::TestParamInfo<ModernCase>& info) { return std::string(info.param.name); });

std::string DefaultPage(std::function<void(StyleSettings&)> change = [](StyleSettings&) {})
{
    const std::vector<ItemLine> entries = DefaultEntries();
    StyleSettings settings = ModernSettings();
    change(settings);
    return BuildModernPage(ViewEntries(entries), settings);
}

TEST(ModernPageTest, IsAnHtml5PageDeclaringUtf8FirstWithItsLanguageDirectionAndViewport)
{
    const std::string page = DefaultPage([](StyleSettings& s) {
        s.language = "ar";
        s.direction = TextDirection::RightToLeft;
    });
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
    EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
    // The menu's own element records its language and direction too, so it can stand in any page.
    EXPECT_NE(page.find("<nav id=\"orrelis-nav\" lang=\"ar\" dir=\"rtl\" aria-label=\""), std::string::npos);
    EXPECT_NE(page.find("<main id=\"content\" tabindex=\"-1\">\n<h1>" + BuiltInWords("ar").pageTitle + "</h1>\n<p>Lorem ipsum"),
              std::string::npos);
    EXPECT_EQ(page.find("Generated CSS Menu"), std::string::npos);
    EXPECT_EQ(page.find("<br>"), std::string::npos);
    EXPECT_EQ(page.find("navigator.userAgent"), std::string::npos);
    EXPECT_EQ(ModernScriptText().find("userAgent"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 24), "</main>\n</body>\n</html>\n");
}

TEST(ModernPageTest, EveryIdIsUniqueAndEachEntryWithASubMenuHasAToggleThatControlsIt)
{
    const std::string page = DefaultPage();
    const std::regex idPattern("\\bid=\"([^\"]+)\"");
    std::set<std::string> ids;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), idPattern); match != std::sregex_iterator(); ++match)
        EXPECT_TRUE(ids.insert((*match)[1]).second) << "id used twice: " << (*match)[1];
    // Each toggle is named after its entry, so it is never heard or found as its link's twin.
    const std::regex togglePattern("<a id=\"(orrelis-e[0-9]+)\" href=\"[^\"]*\"[^>]*>([^<]+)</a><button type=\"button\" "
                                   "aria-expanded=\"false\" aria-controls=\"(orrelis-s[0-9]+)\" aria-label=\"([^\"]+)\">"
                                   "</button><ul id=\"(orrelis-s[0-9]+)\">");
    size_t toggles = 0;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), togglePattern); match != std::sregex_iterator(); ++match) {
        ++toggles;
        EXPECT_EQ((*match)[3], (*match)[5]);
        EXPECT_EQ((*match)[4], std::string((*match)[2]) + " sub-menu");
    }
    for (const std::string& id : ids)
        EXPECT_EQ(id.rfind("orrelis-", 0) == 0 || id == "content", true) << "an id without the menu's prefix: " << id;
    EXPECT_EQ(toggles, 9u);  // Home, Articles, CSS Menus, Company, Products, Software, Open Source, Pro & Con, Links
    EXPECT_EQ(std::count(page.begin(), page.end(), '\n') > 0, true);
    const std::string current = " aria-current=\"page\"";
    EXPECT_EQ(page.find(current), page.rfind(current)) << "only the one index.html entry is the current page";
    EXPECT_NE(page.find("href=\"index.html\"" + current + ">Home</a>"), std::string::npos);
}

// A first link to the page on an entry the page leaves out must not take the mark with it: the
// written entry that leads to the page is current, and the page reads back as what it was.
TEST(ModernPageTest, AnEntryTheMenuLeavesOutIsNeverTheCurrentPage)
{
    const std::vector<ItemLine> entries = {{1, "Lost", "index.html"}, {0, "News", "news.html"}, {0, "Home", "./"}};
    const std::string page = BuildModernPage(ViewEntries(entries), ModernSettings());
    EXPECT_NE(page.find("href=\"./\" aria-current=\"page\">Home</a>"), std::string::npos) << page;
    const ModernPageReading read = ReadModernPage(page);
    ASSERT_FALSE(read.problem) << read.problem->line << ": " << read.problem->reason;
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].title, "Home");
}

TEST(ModernPageTest, TitlesAndLinksAreEscapedTextInUtf8)
{
    const std::vector<ItemLine> entries = {{0, wxString(L"<b>\u00e9\u20ac</b> & \"q\""), "a\"b<c>&d"}};
    const std::string page = BuildModernPage(ViewEntries(entries), ModernSettings());
    EXPECT_NE(page.find("<li><a href=\"a&quot;b&lt;c&gt;&amp;d\">&lt;b&gt;\xC3\xA9\xE2\x82\xAC&lt;/b&gt; &amp; &quot;q&quot;</a></li>\n"),
              std::string::npos)
        << page;
}

// The page's lists are always whole: an entry that the classic page writes after a left-out
// one, but that would stand two levels below the entry written before it, is left out too.
TEST(ModernPageTest, EntriesThatWouldBreakTheNestingAreLeftOutAndCheckedFor)
{
    const std::vector<ItemLine> entries = {
        {0, "Home", "h.html"}, {2, "Deep", "d.html"}, {2, "Next", "n.html"}, {1, "Child", "c.html"}, {4, "Four", "f.html"}};
    const std::vector<ItemLineView> views = ViewEntries(entries);
    std::vector<size_t> written;
    for (const ModernMenuItem& item : ModernMenuItems(views))
        written.push_back(item.index);
    EXPECT_EQ(written, (std::vector<size_t>{0, 3}));
    const std::vector<MenuFinding> findings = CheckModernMenu(views);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].index, 2u);
    EXPECT_NE(findings[0].reason.find("more than one level below the entry written before it"), std::string::npos);
    const std::string page = BuildModernPage(views, ModernSettings());
    EXPECT_EQ(page.find("Next"), std::string::npos);
    EXPECT_NE(page.find("<li><a id=\"orrelis-e1\" href=\"h.html\">Home</a><button"), std::string::npos);
    EXPECT_NE(page.find("\t<li><a href=\"c.html\">Child</a></li>\n</ul></li>\n</ul>\n"), std::string::npos);
}

std::string DefaultSheet(std::function<void(StyleSettings&)> change = [](StyleSettings&) {})
{
    const std::vector<ItemLine> entries = DefaultEntries();
    StyleSettings settings = ModernSettings();
    change(settings);
    return BuildModernStyleSheet(ViewEntries(entries), settings);
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(ModernStyleSheetTest, SizesAreRemAndColoursAreSolidWithTheTransparencyAsAlpha)
{
    struct Case {
        const char* name;
        std::function<void(StyleSettings&)> change;
        std::vector<std::string> holds;
    };
    const Case cases[] = {
        {"defaults", [](StyleSettings&) {},
         {":where(:root){\n--orrelis-menu:rgba(176,196,222,0.9);\n", "--orrelis-hover:rgba(255,214,140,0.9);\n",
          "--orrelis-page:white;\n", "--orrelis-page-text:black;\n", "--orrelis-text:black;\n",
          "--orrelis-border:currentColor;\n", "--orrelis-width:7.5rem;\n", "--orrelis-target:1.5rem;\n",
          "--orrelis-size:0.75rem;\n", "--orrelis-align:center;\n", "--orrelis-font:verdana,serif;\n}\n",
          "@media (min-width:32em){\n/* horizontal menu */\n"}},
        {"extremes", [](StyleSettings& s) {
             s.transparency = 5;
             s.itemWidth = 1;
             s.fontSize = 72;
             s.targetSize = kLargeTargetSize;
         },
         {"rgba(176,196,222,0.05)", "--orrelis-width:0.0625rem;\n", "--orrelis-size:4.5rem;\n", "--orrelis-target:2.75rem;\n",
          "@media (min-width:2.25em)"}},
        {"opaque and chosen colours", [](StyleSettings& s) {
             s.transparency = 100;
             s.backgroundColourText = "#102030";
             s.fontColourText = "#FFEEDD";
             s.borderColourText = "#ABCDEF";
             s.textAlign = TextAlign::Left;
         },
         {"rgba(176,196,222,1)", "--orrelis-page:#102030;\n", "--orrelis-page-text:white;\n", "--orrelis-text:#FFEEDD;\n",
          "--orrelis-border:#ABCDEF;\n", "--orrelis-align:start;\n--orrelis-justify:flex-start;\n"}},
        {"invisible", [](StyleSettings& s) { s.transparency = 0; }, {"rgba(176,196,222,0)"}},
        // A dark menu without a chosen font colour gets white text.
        {"dark menu", [](StyleSettings& s) { s.menuColour = RgbColour{20, 20, 60}; s.hoverColour = RgbColour{60, 20, 20}; },
         {"--orrelis-text:white;\n"}},
        // The vertical menu needs its column and three levels of sub-menus beside it.
        {"vertical", [](StyleSettings& s) { s.menuAlignment = MenuAlignment::Vertical; s.textAlign = TextAlign::Right; },
         {"@media (min-width:32em){\n/* vertical menu */\n", "--orrelis-align:end;\n--orrelis-justify:flex-end;\n"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        const std::string sheet = DefaultSheet(example.change);
        for (const std::string& part : example.holds)
            EXPECT_TRUE(Holds(sheet, part)) << part << "\n" << sheet;
        // Only the hairline borders are in pixels; every size and offset is in em or rem.
        EXPECT_EQ(std::regex_replace(sheet, std::regex("border:1px solid"), "").find("px"), std::string::npos)
            << "a size in pixels";
        EXPECT_FALSE(Holds(sheet, "url(")) << "an image";
        EXPECT_FALSE(Holds(sheet, "left:") || Holds(sheet, "right:") || Holds(sheet, "margin-left")) << "a side that does not follow the direction";
    }
}

StyleSettings WithDarkColours()
{
    StyleSettings settings = ModernSettings();
    settings.fontColourText = "#102030";
    settings.darkMenuColourText = "#1E2A38";
    settings.darkBackgroundColourText = "#121212";
    settings.darkFontColourText = "#EEEEEE";
    return settings;
}

std::string SheetOf(const StyleSettings& settings)
{
    const std::vector<ItemLine> entries = DefaultEntries();
    return BuildModernStyleSheet(ViewEntries(entries), settings);
}

TEST(ModernStyleSheetTest, ADarkSchemeRedefinesTheColoursAloneAndOnlyWhereADarkColourIsGiven)
{
    const StyleSettings dark = WithDarkColours();
    StyleSettings light = dark;
    light.darkMenuColourText = light.darkBackgroundColourText = light.darkFontColourText = "";
    const std::string lightSheet = SheetOf(light);
    EXPECT_FALSE(Holds(lightSheet, "prefers-color-scheme")) << lightSheet;

    // The dark sheet is the light one with the dark rule right after the first rule; the rule
    // holds the six colour properties, each not given following its light one.
    const std::string darkSheet = SheetOf(dark);
    const std::string rule = "@media (prefers-color-scheme:dark){:where(:root){\n"
                             "--orrelis-menu:rgba(30,42,56,0.9);\n"
                             "--orrelis-hover:rgba(255,214,140,0.9);\n"
                             "--orrelis-page:#121212;\n"
                             "--orrelis-page-text:white;\n"
                             "--orrelis-text:#EEEEEE;\n"
                             "--orrelis-border:currentColor\n"
                             "}}\n";
    EXPECT_EQ(ModernDarkSchemeRule(dark), rule);
    const size_t at = lightSheet.find("#orrelis-nav{");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(darkSheet, lightSheet.substr(0, at) + rule + lightSheet.substr(at));

    // Not given, the dark font colour is the text colour that reads on the dark menu colours.
    StyleSettings withoutFont = dark;
    withoutFont.fontColourText = withoutFont.darkFontColourText = "";
    withoutFont.darkHoverColourText = "#302010";
    EXPECT_TRUE(Holds(ModernDarkSchemeRule(withoutFont), "--orrelis-text:white;\n"));

    // The classic style has no dark scheme: its files are the same with or without dark colours.
    StyleSettings classicDark = dark;
    classicDark.pageStyle = PageStyle::Classic;
    StyleSettings classicLight = light;
    classicLight.pageStyle = PageStyle::Classic;
    EXPECT_EQ(ModernDarkSchemeRule(classicDark), "");
    const std::vector<ItemLine> entries = DefaultEntries();
    for (size_t at = 0; at < kSiteFileCount; ++at) {
        const SiteFile file = SiteFileAt(at);
        SCOPED_TRACE(SiteFileName(file));
        EXPECT_EQ(BuildSiteFile(file, ViewEntries(entries), classicDark),
                  BuildSiteFile(file, ViewEntries(entries), classicLight));
    }
}

TEST(ModernStyleSheetTest, TheSheetInOneSchemeIsTheLightSheetOrHasTheDarkColoursAlways)
{
    const StyleSettings dark = WithDarkColours();
    StyleSettings light = dark;
    light.darkMenuColourText = light.darkBackgroundColourText = light.darkFontColourText = "";
    const std::string darkSheet = SheetOf(dark);
    EXPECT_EQ(ModernStyleSheetInScheme(darkSheet, ColourScheme::Light), SheetOf(light));
    EXPECT_EQ(ModernStyleSheetInScheme(SheetOf(light), ColourScheme::Dark), SheetOf(light));

    const std::string shownDark = ModernStyleSheetInScheme(darkSheet, ColourScheme::Dark);
    EXPECT_FALSE(Holds(shownDark, "prefers-color-scheme"));
    // The dark colours in a rule of their own after the light one, which they override.
    std::string darkRule = ModernDarkSchemeRule(dark);
    darkRule = darkRule.substr(darkRule.find(":where(:root){"));
    darkRule.replace(darkRule.size() - 4, 4, "\n}\n");
    const size_t lightRuleEnd = shownDark.find("}\n") + 2;
    const size_t darkRuleAt = shownDark.find(darkRule);
    ASSERT_NE(darkRuleAt, std::string::npos) << shownDark;
    EXPECT_GT(darkRuleAt, lightRuleEnd);
    EXPECT_EQ(shownDark.size(), darkSheet.size() - std::strlen("@media (prefers-color-scheme:dark){") - 1);
}

// A run refuses such a family, but the reader must not take the sheet's own texts in it for
// the sheet's: the layout's comment, the end of the settings, another setting.
TEST(ModernStyleSheetTest, ReadsAFontFamilyHoldingTheSheetsOwnTextsAsTheFamily)
{
    const std::vector<ItemLine> entries = {{0, "A", "a.html"}};
    StyleSettings settings = ModernSettings();
    settings.fontFamily = "x/* vertical menu */\n;\n}\n--orrelis-width:1rem;\n\"y";
    const StyleSheetReading reading = ReadModernStyleSheet(BuildModernStyleSheet(ViewEntries(entries), settings), entries);
    ASSERT_FALSE(reading.problem) << reading.problem->line << ": " << reading.problem->reason;
    EXPECT_EQ(reading.settings.menuAlignment, MenuAlignment::Horizontal);
    EXPECT_EQ(reading.settings.fontFamily, settings.fontFamily);
    EXPECT_EQ(reading.settings.itemWidth, settings.itemWidth);
}

TEST(ModernStyleSheetTest, TheMenuCollapsesWhereItsColumnsNoLongerFit)
{
    const std::vector<ItemLine> three = {{0, "A", "a"}, {1, "a", "a"}, {0, "B", "b"}, {0, "C", "c"}};
    StyleSettings settings = ModernSettings();
    settings.itemWidth = 200;
    // 3 × 200 px and 32 px of padding = 632 px = 39.5 em.
    EXPECT_TRUE(Holds(BuildModernStyleSheet(ViewEntries(three), settings), "@media (min-width:39.5em)"));
    settings.menuAlignment = MenuAlignment::Vertical;
    // The column and one level of sub-menus: 2 × 200 + 32 = 432 px = 27 em.
    EXPECT_TRUE(Holds(BuildModernStyleSheet(ViewEntries(three), settings), "@media (min-width:27em)"));
}

// A site written into a folder, to be spoiled by one test.
class ModernSiteProblemTest : public ::testing::Test {
public:
    // Called by the framework before the test and again by the test for each of its cases; writing
    // the site anew replaces a spoiled file and brings back a deleted one.
    void SetUp() override { WriteSite(DefaultEntries(), ModernSettings(), folder.Path()); }

    std::string Path(const std::string& file) const { return folder.Child(file); }

    // The message of the refusal without the folder and the slash after it, so that the expected
    // texts don't depend on the temporary path. A site that reads well gives "no problem", which
    // then shows up in the failed comparison.
    std::string Problem() const
    {
        const SiteReading site = ReadSiteFolder(folder.WxPath());
        // A refused site must not hand over the part of the menu read so far.
        EXPECT_TRUE(site.entries.empty());
        if (!site.problem)
            return "no problem";
        return DescribeReadProblem(folder.WxPath(), *site.problem).ToStdString(wxConvUTF8).substr(folder.Path().size() + 1);
    }

    // The file with `from` replaced by `to` once.
    void Edit(const std::string& file, const std::string& from, const std::string& to)
    {
        std::string bytes = ReadFileBytes(Path(file));
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        ASSERT_TRUE(WriteFileBytes(Path(file), bytes.replace(at, from.size(), to)));
    }

    TempFolder folder;
};

TEST_F(ModernSiteProblemTest, EachRefusalNamesItsFile)
{
    const std::string notOurs = "not understood as Orrelis's own output (edited by hand, or written by another program)";
    struct Case {
        const char* what;
        std::function<void(ModernSiteProblemTest&)> spoil;
        std::string problem;
    };
    const Case cases[] = {
        {"a missing script", [](ModernSiteProblemTest& t) { ASSERT_TRUE(wxRemoveFile(t.Path("nav.js"))); },
         "nav.js: cannot be read (No such file or directory)"},
        {"a missing style sheet", [](ModernSiteProblemTest& t) { ASSERT_TRUE(wxRemoveFile(t.Path("nav.css"))); },
         "nav.css: cannot be read (No such file or directory)"},
        {"a script with a line added", [](ModernSiteProblemTest& t) {
             ASSERT_TRUE(WriteFileBytes(t.Path("nav.js"), ReadFileBytes(t.Path("nav.js")) + "alert(1);\n"));
         },
         "nav.js:" + std::to_string(std::count(ModernScriptText().begin(), ModernScriptText().end(), '\n') + 1) + ": " +
             notOurs},
        {"a script cut short", [](ModernSiteProblemTest& t) {
             const std::string script = ReadFileBytes(t.Path("nav.js"));
             ASSERT_TRUE(WriteFileBytes(t.Path("nav.js"), script.substr(0, script.size() - 3)));
         },
         "nav.js:" + std::to_string(std::count(ModernScriptText().begin(), ModernScriptText().end(), '\n')) +
             ": the file ends after this line, before Orrelis's output does (it was cut short)"},
        {"a script edited", [](ModernSiteProblemTest& t) { t.Edit("nav.js", "'use strict';", "'use sloppy';"); },
         "nav.js:" + std::to_string(ModernScriptLineOf("'use strict';")) + ": " + notOurs},
        {"a style sheet edited", [](ModernSiteProblemTest& t) {
             t.Edit("nav.css", "#orrelis-nav li>ul{flex-basis:100%}", "#orrelis-nav li>ul{}");
         },
         "nav.css:21: " + notOurs},
        {"a style sheet with a width out of range", [](ModernSiteProblemTest& t) {
             t.Edit("nav.css", "--orrelis-width:7.5rem", "--orrelis-width:70rem");
             t.Edit("nav.css", "min-width:32em", "min-width:282em");
         },
         "nav.css:9: item width 1120 is out of range 1 to 999"},
        {"a style sheet with another target size", [](ModernSiteProblemTest& t) { t.Edit("nav.css", "--orrelis-target:1.5rem", "--orrelis-target:2rem"); },
         "nav.css:10: target size 32 is neither 24 nor 44"},
        {"a page with a close delay out of range", [](ModernSiteProblemTest& t) {
             t.Edit("index.html", "data-close-delay=\"400\"", "data-close-delay=\"9000\"");
         },
         "index.html:17: close delay 9000 is out of range 0 to 5000"},
        {"a page with a markup title", [](ModernSiteProblemTest& t) { t.Edit("index.html", ">News<", "><b>News</b><"); },
         "index.html:22: " + notOurs},
        {"a page in Latin-1", [](ModernSiteProblemTest& t) { t.Edit("index.html", ">News<", ">N\xE9ws<"); },
         "index.html:22: entry 2 is not valid UTF-8"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        SetUp();
        example.spoil(*this);
        EXPECT_EQ(Problem(), example.problem);
    }
}

TEST(ModernRunTest, EachStyleLeavesTheOtherStylesFilesAloneAndNamesThem)
{
    TempFolder folder;
    const std::vector<ItemLine> entries = DefaultEntries();
    EXPECT_EQ(WriteSite(entries, StyleSettings(), folder.Path()).size(), 8u) << "no warning in a fresh folder";
    const std::string classicSheet = ReadFileBytes(folder.Child("menu.css"));

    const std::vector<std::string> modernLines = WriteSite(entries, ModernSettings(), folder.Path());
    ASSERT_EQ(modernLines.size(), 4u);
    EXPECT_EQ(modernLines[0], folder.Path() + "/index.html has been generated.\n");
    EXPECT_EQ(modernLines[3], "warning: " + folder.Path() +
                                  " holds files of the classic page style, left as they are: browserdetect.js, "
                                  "dynMenu.js, menu.css, link_bg.jpg, link_bg.png, hover_bg.jpg, hover_bg.png\n");
    EXPECT_EQ(ReadFileBytes(folder.Child("menu.css")), classicSheet);
    EXPECT_EQ(EntriesOf(folder.Path()).size(), 10u);
    // The page tells the style: the folder reads as the modern site.
    EXPECT_EQ(ReadSiteFolder(folder.WxPath()).settings.pageStyle, PageStyle::Modern);

    const std::vector<std::string> classicLines = WriteSite(entries, StyleSettings(), folder.Path());
    ASSERT_EQ(classicLines.size(), 9u);
    EXPECT_EQ(classicLines[8], "warning: " + folder.Path() +
                                   " holds files of the modern page style, left as they are: nav.css, nav.js\n");
    const SiteReading classic = ReadSiteFolder(folder.WxPath());
    ASSERT_FALSE(classic.problem);
    EXPECT_EQ(classic.settings.pageStyle, PageStyle::Classic);
}

TEST(ModernRunTest, WarningsGoToTheResultSinkWhenNoWarningSinkIsGiven)
{
    TempFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.Child("nav.js"), "x"));
    StyleSettings settings;
    settings.outputDirectory = folder.WxPath();
    std::vector<std::string> lines;
    SiteRun(ViewEntries(DefaultEntries()), settings, [&lines](const wxString& line) {
        lines.push_back(line.ToStdString());
    }).WriteAll();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.back(), "warning: " + folder.Path() + " holds files of the modern page style, left as they are: nav.js\n");
}

TEST(LanguageTagTest, TakesLanguageTagsOnly)
{
    // A tag is made of parts joined by single hyphens; digits may appear in later parts, as in
    // de-CH-1996, but not at the start.
    for (const char* tag : {"en", "pt-BR", "sr-Latn-RS", "x-klingon", "de-CH-1996", "i"})
        EXPECT_TRUE(IsLanguageTag(tag)) << tag;
    // The tag is written into the page's lang attribute, so a quote or an angle bracket would end
    // it early. The others have an empty part, a blank, an underscore, a leading digit or a single
    // part of 36 letters.
    for (const char* tag : {"", "-en", "en-", "en--us", "e n", "en_US", "1en", "\"en", "en\">",
                            "abcdefghijklmnopqrstuvwxyzabcdefghij"})
        EXPECT_FALSE(IsLanguageTag(tag)) << tag;
}

}  // namespace
