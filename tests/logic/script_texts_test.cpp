// The fixed scripts: plain line feeds, stable bytes, and the lines that the page and the
// other files rely on.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generator/page/page_builder.h"
#include "generator/scripts/script_texts.h"
#include "menu/item_line.h"
#include "style/style_settings.h"
#include "support/text_lines.h"

namespace {

struct ScriptCase {
    const char* name;
    // The functions return a reference, so a test that wants to compare two calls has to copy the
    // first result.
    const std::string& (*text)();
};

class ScriptTextTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTextTest, HasOnlyLineFeedsAndPrintableAscii)
{
    for (char c : GetParam().text()) {
        // Where char is signed, bytes from 0x80 up would be negative; the cast gives them their
        // real value for the range check and for the message.
        const unsigned char byte = static_cast<unsigned char>(c);
        EXPECT_NE(c, '\r');
        // The range runs from the blank, 0x20, to the tilde, 0x7E, so the delete character 0x7F is
        // refused too.
        EXPECT_TRUE(c == '\n' || c == '\t' || (byte >= 0x20 && byte < 0x7F))
            << "byte " << static_cast<int>(byte);
    }
}

TEST_P(ScriptTextTest, IsTheSameTextOnEveryCall)
{
    // A copy on purpose: a reference could be the very object the second call returns, and
    // comparing it with itself would prove nothing.
    const std::string first = GetParam().text();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(GetParam().text(), first);
}

TEST_P(ScriptTextTest, StartsWithHeaderLine)
{
    const std::vector<std::string> lines = SplitLines(GetParam().text());
    // Guards the call to front, which is undefined on an empty list.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "/* JavaScript generated with Orrelis by Corvath */");
}

// Counts raw characters, including those in the script's comments and string literals, so a lone
// bracket in a comment fails this test as well.
TEST_P(ScriptTextTest, BracesAndParenthesesBalance)
{
    int braces = 0;
    int parentheses = 0;
    for (char c : GetParam().text()) {
        braces += c == '{' ? 1 : c == '}' ? -1 : 0;
        parentheses += c == '(' ? 1 : c == ')' ? -1 : 0;
        // Checked after each character because the totals alone miss wrong order: "}{" ends at 0
        // but passes through -1.
        EXPECT_GE(braces, 0);
        EXPECT_GE(parentheses, 0);
    }
    EXPECT_EQ(braces, 0);
    EXPECT_EQ(parentheses, 0);
}

// Runs the four general tests above once for each script. A further script needs just another
// value here to get the same checks.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTextTest,
                         ::testing::Values(ScriptCase{"BrowserDetect", &BrowserDetectScriptText},
                                           ScriptCase{"Menu", &MenuScriptText}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BrowserDetectScript, CreditBlockThenTwoEmptyLinesThenConstructor)
{
    const std::vector<std::string> lines = SplitLines(BrowserDetectScriptText());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "// Browser Detect Lite  v2.1.4");
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for the line's beginning. The rest of the credit line is left open.
    EXPECT_EQ(lines[2].rfind("// ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("// ", 0), 0u);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "function BrowserDetectLite() {");
    EXPECT_EQ(lines[7], "\tvar ua = navigator.userAgent.toLowerCase();");
}

TEST(BrowserDetectScript, EndsWithTheGlobalBrowserObject)
{
    const std::string& text = BrowserDetectScriptText();
    const std::string ending = "\tthis.isIE4xMac = (this.isIE4x && this.isMac);\n}\n"
                               "var browser = new BrowserDetectLite();\n";
    // Without this guard the subtraction below would wrap around for a text shorter than the
    // ending.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(BrowserDetectScript, GroupsAppearInOrderEachAfterAnEmptyLine)
{
    const std::string& text = BrowserDetectScriptText();
    // Each fragment opens with two line feeds and a tab, so the empty line before the group is
    // part of the match. The fourth one also pins the if line after its comment, which starts
    // without a tab.
    const char* const groups[] = {
        "\n\n\t// browser name\n",         "\n\n\t// spoofing and compatible browsers\n",
        "\n\n\t// browser version\n",      "\n\n\t// correct version number\nif (this.isNS && this.isGecko) {\n",
        "\n\n\t// dom support\n",          "\n\n\t// css compatibility mode\n",
        "\n\n\t// platform\n",             "\n\n\t// specific browser shortcuts\n",
    };
    size_t previous = 0;
    for (const char* group : groups) {
        const size_t at = text.find(group);
        ASSERT_NE(at, std::string::npos) << group;
        // Compares the first places found from the start of the text. A group that moved ahead of
        // its predecessor, or whose text also turned up earlier, fails here.
        EXPECT_GT(at, previous) << group;
        previous = at;
    }
}

TEST(BrowserDetectScript, NameColumnsKeepTheirTabsAndBlanks)
{
    const std::string& text = BrowserDetectScriptText();
    // The line feed in front ties each name to the start of a line, and the blank after the equals
    // sign closes the match, so the exact mix of tabs and blanks between them is fixed. Realigning
    // a column breaks this test.
    const char* const lineStarts[] = {
        "\n\tthis.isGecko\t= ",  "\n\tthis.isMozilla\t= ", "\n\tthis.isNS\t\t= ",
        "\n\tthis.isIE\t\t= ",   "\n\tthis.isSafari\t= ",  "\n\tthis.isOpera\t= ",
        "\n\tthis.isKonqueror = ", "\n\tthis.isIcab\t\t= ", "\n\tthis.isAol\t\t= ",
        "\n\tthis.isWin\t= ",    "\n\tthis.isWin32 = ",    "\n\tthis.isMac\t= ",
        "\n\tthis.isUnix  = ",   "\n\tthis.isLinux = ",    "\n\tthis.isIE55 = ",
    };
    for (const char* start : lineStarts)
        EXPECT_NE(text.find(start), std::string::npos) << start;
    // The blank at the end of this line and the missing semicolon in the next check are part of
    // the fixed bytes; an editor that strips trailing blanks would change the script.
    EXPECT_NE(text.find("!this.isSafari); \n"), std::string::npos) << "isKonqueror ends in a blank";
    EXPECT_NE(text.find("ua.indexOf('x11') != -1)\n"), std::string::npos) << "isUnix has no semicolon";
}

TEST(MenuScript, InitMenuGuardAndHideload)
{
    const std::string& text = MenuScriptText();
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "") << "an empty line follows the header";
    EXPECT_EQ(lines[2], "function initMenu() {");
    // The three exclusions are matched as one piece, so their order, line breaks and inner blanks
    // count as well as the conditions.
    EXPECT_NE(text.find("\tif ( browser.isDOM1\n"
                        "\t&& !( browser.isMac && browser.isIE )\n"
                        "\t&& !( browser.isOpera && browser.versionMajor < 7 )\n"
                        "\t&& !( browser.isIE && browser.versionMajor < 5 ) )"),
              std::string::npos);
    EXPECT_NE(text.find("\nfunction hideload () {\n"), std::string::npos);
    EXPECT_NE(text.find("\n var div_obj"), std::string::npos) << "one blank before div_obj";
    // Together with the check before it this means exactly one blank; two would be found here.
    EXPECT_EQ(text.find("\n  var div_obj"), std::string::npos);
    EXPECT_NE(text.find("\nwindow.onload=initMenu;\n\nfunction hideload"), std::string::npos);
}

// The item handlers in their old order, then the document handlers for Escape and touch, all
// inside initMenu's guard so that old browsers stay untouched.
TEST(MenuScript, HandlersAreAttachedInOrderInsideTheGuard)
{
    const std::string& text = MenuScriptText();
    // The tabs show the nesting: keyup sits one level deeper than the other item handlers. The
    // focus fragment includes the closing braces after it, and the last one runs up to the next
    // function, which proves that the document handlers are the end of the guarded block.
    const char* const handlers[] = {
        "\t\t\t\t\taddAnEvent(lis.item(i),'keyup',visible);\n",
        "\t\t\t\taddAnEvent(lis.item(i),'mouseover',visible);\n",
        "\t\t\t\taddAnEvent(lis.item(i),'mouseout',hidden);\n",
        "\t\t\t\taddAnEvent(lis.item(i),'blur',hidden);\n",
        "\t\t\t\taddAnEvent(lis.item(i),'focus',visible);\n\t\t\t}\n\t\t}\n",
        "\t\taddAnEvent(document,'keydown',escapeSubMenu);\n",
        "\t\taddAnEvent(document,'touchstart',tapStarted);\n",
        "\t\taddAnEvent(document,'click',tapClicked);\n\t}\n}\n\nfunction addAnEvent(",
    };
    size_t previous = 0;
    for (const char* handler : handlers) {
        const size_t at = text.find(handler);
        ASSERT_NE(at, std::string::npos) << handler;
        EXPECT_GT(at, previous) << handler;
        previous = at;
    }
}

// Keyboard and touch support changed initMenu and hidden only; the other functions keep their
// text to the byte, each after an empty line, in their old order.
TEST(MenuScript, UnchangedFunctionsKeepTheirTextByteForByte)
{
    const std::string& text = MenuScriptText();
    // Each text opens with two line feeds to demand the empty line before it. The line feed that
    // ends one function may be the first of those two for the next; that overlap does no harm
    // because each text is searched for on its own.
    const char* const functions[] = {
        "\n\nfunction addAnEvent( target, eventName, functionName ) {\n"
        "\tif ( browser.isIE ) {\n"
        "\t\t//target.attachEvent( 'on'+eventName, functionName ); // dont work properly with this\n"
        "\t\teval('target.on'+eventName+'=functionName');\n"
        "\t}\n"
        "\telse {\n"
        "\t\ttarget.addEventListener( eventName , functionName , true ); // true is important for Opera7\n"
        "\t}\n"
        "}\n",
        "\n\n/* show the first ul element of the current element */\n"
        "function visible() {\n"
        "\t/* setAttribute dont work correctly with IE */\n"
        "\tthis.getElementsByTagName('ul')[0].style.visibility = \"visible\";\n"
        "}\n",
        "\n\n/* used to improve keyboard navigation with IE */\n"
        "function hiddenUl( ul ) {\n"
        "\tif ( browser.isIE ) {\n"
        "\t\tvar uls = ul.getElementsByTagName('ul');\n"
        "\t\tfor ( var i=0; i<uls.length; i++ ) {\n"
        "\t\t\tuls.item(i).style.visibility = \"hidden\";\n"
        "\t\t}\n"
        "\t\tul.style.visibility = \"hidden\";\n"
        "\t}\n"
        "}\n",
        "\n\nfunction hideload () {\n"
        "if (document.getElementById('navi')) {\n"
        " var div_obj = document.getElementById('navi');\n"
        "div_obj.style.display = \"block\";\n"
        "}\n"
        "return true;\n"
        "}\n",
    };
    size_t previous = 0;
    for (const char* function : functions) {
        // A single changed byte makes the whole function not found, and the message then prints
        // the expected text in full.
        const size_t at = text.find(function);
        ASSERT_NE(at, std::string::npos) << function;
        EXPECT_GT(at, previous) << function;
        previous = at;
    }
}

TEST(MenuScript, HiddenStillHidesTheFirstListOfItsItem)
{
    const std::string& text = MenuScriptText();
    const size_t start = text.find("\n\n/* hide the first ul element of the current element */\nfunction hidden(");
    ASSERT_NE(start, std::string::npos);
    // The function ends at the first closing brace that stands alone at the start of a line;
    // braces of inner blocks are indented and do not match.
    const size_t end = text.find("\n}\n", start);
    ASSERT_NE(end, std::string::npos);
    // Cut down to this one function, because hiddenUl sets the same style value and must not be
    // able to satisfy the check.
    const std::string hidden = text.substr(start, end - start);
    EXPECT_NE(hidden.find("\n\t/* setAttribute dont work correctly with IE */\n"
                          "\tthis.getElementsByTagName('ul')[0].style.visibility = \"hidden\";"),
              std::string::npos)
        << hidden;
}

// Every line is indented with tabs; the one exception is hideload's div_obj line.
TEST(MenuScript, IndentsWithTabs)
{
    for (const std::string& line : SplitLines(MenuScriptText())) {
        // Compared as a whole line, so any change to that line, even behind its blank, loses the
        // exemption.
        if (line == " var div_obj = document.getElementById('navi');")
            continue;
        const size_t text = line.find_first_not_of('\t');
        // Looks at the first character after the leading tabs: a tab followed by a blank fails,
        // while blanks later in the line pass. The test for npos must come first, since an empty
        // line or one of tabs alone has no such character to index.
        EXPECT_TRUE(text == std::string::npos || line[text] != ' ') << line;
    }
}

// The first group of every match of the pattern in the text.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        names.insert((*match)[1]);
    return names;
}

// The names one file uses of another, taken from the files as Orrelis writes them: a handler
// that the page calls or a browser property that dynMenu.js reads must be defined by the
// script it is looked up in, so renaming it on one side only fails here.
TEST(ScriptContract, EveryLoadHandlerOfThePageIsAFunctionOfTheMenuScript)
{
    const wxArrayString lines = DefaultItemLines();
    const std::string page = BuildIndexPage(ViewItemLines(lines), StyleSettings());
    std::smatch onload;
    ASSERT_TRUE(std::regex_search(page, onload, std::regex("<body onload=\"([^\"]*)\"")));
    const std::string calls = onload[1];
    const std::set<std::string> handlers = Matches(calls, std::regex("(\\w+)\\(\\);"));
    ASSERT_FALSE(handlers.empty()) << calls;
    const std::set<std::string> functions = Matches(MenuScriptText(), std::regex("\nfunction (\\w+) ?\\("));
    for (const std::string& handler : handlers)
        EXPECT_EQ(functions.count(handler), 1u) << handler << " is called by the page";
}

TEST(ScriptContract, EveryBrowserPropertyTheMenuScriptReadsIsSetByBrowserDetect)
{
    const std::set<std::string> read = Matches(MenuScriptText(), std::regex("\\bbrowser\\.(\\w+)"));
    ASSERT_FALSE(read.empty());
    const std::set<std::string> assigned = Matches(BrowserDetectScriptText(), std::regex("\n\tthis\\.(\\w+)\\s*="));
    for (const std::string& property : read)
        EXPECT_EQ(assigned.count(property), 1u) << "browser." << property << " is read by dynMenu.js";
}

TEST(MenuScript, EndsWithAnEmptyLine)
{
    const std::string& text = MenuScriptText();
    // The first of the last two line feeds ends the brace line and the second makes the empty
    // line, so hideload is the last function in the script.
    const std::string ending = "\nreturn true;\n}\n\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

}  // namespace
