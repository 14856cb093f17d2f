// The menu written into the pages of a user's own site: only the bytes between the markers
// change, each page gets its links and its current entry, a page that cannot take the menu
// keeps the whole site unwritten, and what was written reads back as the menu it came from.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "generator/page/current_page.h"
#include "generator/page/page_charset.h"
#include "generator/page/page_markers.h"
#include "generator/page/site_links.h"
#include "generator/site/into_site_run.h"
#include "generator/site/site_reader.h"
#include "generator/site/site_run.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/settings_difference.h"
#include "support/temp_folder.h"

namespace {

StyleSettings ModernSettings()
{
    StyleSettings settings;
    settings.pageStyle = PageStyle::Modern;
    return settings;
}

struct RunLines {
    std::vector<std::string> results;
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
};

IntoSiteOutcome RunInto(const std::string& site, const std::vector<ItemLine>& entries, RunLines* lines = nullptr,
                        std::function<void()> betweenPasses = nullptr, const StyleSettings& settings = ModernSettings())
{
    static RunLines ignored;
    RunLines& kept = lines ? *lines : ignored;
    const auto into = [](std::vector<std::string>& list) {
        return [&list](const wxString& line) { list.push_back(line.utf8_string()); };
    };
    IntoSiteSinks sinks;
    sinks.result = into(kept.results);
    sinks.summary = into(kept.results);
    sinks.problem = into(kept.problems);
    sinks.warning = into(kept.warnings);
    sinks.betweenPasses = std::move(betweenPasses);
    IntoSiteRequest request;
    request.site = wxString::FromUTF8(site);
    return RunIntoSite(ViewEntries(entries), settings, request, sinks);
}

// The page without what its markers enclose: what must never change.
std::string OutsideMarkers(const std::string& page)
{
    const PageMarkers markers = FindPageMarkers(page);
    std::string outside;
    size_t at = 0;
    for (const std::optional<MarkedPart>& part : {markers.head, markers.nav}) {
        if (!part)
            continue;
        outside += page.substr(at, part->begin - at) + "|";
        at = part->end;
    }
    return outside + page.substr(at);
}

std::string NavBlock(const std::string& page)
{
    const PageMarkers markers = FindPageMarkers(page);
    return markers.nav ? page.substr(markers.nav->begin, markers.nav->end - markers.nav->begin) : std::string();
}

struct Link {
    std::string href;
    bool current;
};

std::vector<Link> MenuLinks(const std::string& block)
{
    std::vector<Link> links;
    const std::regex entry("<li><a [^>]*?href=\"([^\"]*)\"( aria-current=\"page\")?>");
    for (std::sregex_iterator at(block.begin(), block.end(), entry), end; at != end; ++at)
        links.push_back({(*at)[1].str(), (*at)[2].matched});
    return links;
}

std::timespec ModifiedAt(const std::string& path)
{
    struct stat status {};
    lstat(path.c_str(), &status);
    return status.st_mtim;
}

// A small site of the user's own: three folder levels, pages with and without markers, a
// byte-order mark, CRLF line ends, a windows-1252 page, head markers, a page no entry links
// to, and what a run must not touch (a hidden folder, a symbolic link).
class IntoSiteFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        mkdir(site.Child("products").c_str(), 0777);
        mkdir(site.Child("products/cakes").c_str(), 0777);
        mkdir(site.Child(".git").c_str(), 0777);
        Put("index.html", "\xEF\xBB\xBF<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Home</title>\n<!-- orrelis:head --><!-- /orrelis:head -->\n</head>\n<body>\n"
                          "<header id=\"top\">Bakery</header>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n"
                          "<main id=\"content\"><h1>Home</h1></main>\n</body>\n</html>\n");
        Put("products/index.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Products"
                                   "</title></head>\n<body><!-- orrelis:nav -->old menu<!-- /orrelis:nav --><main>P</main>"
                                   "</body></html>");
        Put("products/bread.html", "<!DOCTYPE html>\n<html><head><meta http-equiv=\"Content-Type\" "
                                   "content=\"text/html; charset=windows-1252\"><title>Bread</title></head><body>\n"
                                   "<!-- orrelis:nav -->\n<!-- /orrelis:nav -->\n<p>Caf\xE9</p></body></html>\n");
        Put("products/cakes/index.html", "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head><title>Cakes</title></head>\r\n"
                                         "<body>\r\n<!-- orrelis:nav -->\r\n<!-- /orrelis:nav -->\r\n</body>\r\n</html>\r\n");
        Put("products/cakes/Lemon.HTM", "<!DOCTYPE html>\n<title>Lemon</title>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n");
        Put("about.html", "<!DOCTYPE html>\n<title>About</title><p>No menu here.</p>\n");
        Put(".git/kept.html", "<!-- orrelis:nav --><!-- /orrelis:nav -->");
        ASSERT_EQ(symlink("index.html", site.Child("linked.html").c_str()), 0);
    }

    void Put(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(site.Child(name), bytes));
        before[name] = bytes;
    }

    const std::vector<ItemLine> entries = {
        {0, "Home", "./"},
        {0, "Products", "products/index.html"},
        {1, "Bread", "products/bread.html?x=1#top"},
        {1, "Cakes", "products/cakes/"},
        {2, wxString::FromUTF8("Cr\xC3\xA8me"), "./products/cakes/../cakes/index.html"},
        {0, "About", "about.html"},
        {0, "Away", "https://example.org/"},
        {0, "Out", "../outside.html"},
    };
    // Where each entry leads from the site's root; none for links that lead to no page of it.
    const std::vector<const char*> destinations = {"index.html", "products/index.html", "products/bread.html",
                                                   "products/cakes/index.html", "products/cakes/index.html",
                                                   "about.html", nullptr, nullptr};
    // The entry that is each marked page's current one, -1 for none.
    const std::map<std::string, int> currentEntry = {{"index.html", 0},
                                                     {"products/index.html", 1},
                                                     {"products/bread.html", 2},
                                                     {"products/cakes/index.html", 3},
                                                     {"products/cakes/Lemon.HTM", -1}};
    TempFolder site;
    std::map<std::string, std::string> before;
};

TEST_F(IntoSiteFixture, EachMarkedPageGetsItsMenuBetweenTheMarkersAndNothingElseChanges)
{
    RunLines lines;
    const IntoSiteOutcome outcome = RunInto(site.Path(), entries, &lines);
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.written, 5u);
    EXPECT_EQ(outcome.withoutMarkers, 1u);
    EXPECT_TRUE(lines.problems.empty()) << lines.problems[0];
    EXPECT_EQ(lines.results.back(), site.Path() + ": 5 pages written, 0 unchanged, 1 without markers.\n");
    EXPECT_EQ(ReadFileBytes(site.Child("about.html")), before["about.html"]);
    EXPECT_EQ(ReadFileBytes(site.Child(".git/kept.html")), before[".git/kept.html"]);
    EXPECT_EQ(RegularFileBytes(site.Child("linked.html")), "(no regular file)");
    EXPECT_NE(ReadFileBytes(site.Child("orrelis-nav.css")).find("--orrelis-menu"), std::string::npos);

    for (const auto& [path, current] : currentEntry) {
        SCOPED_TRACE(path);
        const std::string page = ReadFileBytes(site.Child(path));
        EXPECT_EQ(OutsideMarkers(page), OutsideMarkers(before[path]));
        const std::vector<Link> links = MenuLinks(NavBlock(page));
        ASSERT_EQ(links.size(), entries.size());
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (size_t index = 0; index < links.size(); ++index) {
            SCOPED_TRACE(links[index].href);
            EXPECT_EQ(links[index].current, static_cast<int>(index) == current);
            const std::optional<std::string> leadsTo = LinkedSitePath(links[index].href, folder, RootLinks::AtSiteFolder);
            if (destinations[index]) {
                EXPECT_EQ(leadsTo.value_or("(none)"), destinations[index]);
            }
        }
        // A link that leaves the site is written as it is everywhere.
        EXPECT_EQ(links.back().href, "../outside.html");
    }
    const std::string bread = NavBlock(ReadFileBytes(site.Child("products/bread.html")));
    EXPECT_NE(bread.find("Cr&#232;me"), std::string::npos);
    EXPECT_EQ(bread.find_first_of("\x80\xFF"), std::string::npos) << "the block of a windows-1252 page is ASCII";
    EXPECT_NE(bread.find("href=\"bread.html?x=1#top\""), std::string::npos);
    const std::string cakes = ReadFileBytes(site.Child("products/cakes/index.html"));
    EXPECT_EQ(std::regex_search(cakes, std::regex("[^\r]\n")), false) << "a line of the CRLF page ends in LF alone";
    EXPECT_NE(cakes.find("<link rel=\"stylesheet\" href=\"../../orrelis-nav.css\">"), std::string::npos);
    const std::string home = ReadFileBytes(site.Child("index.html"));
    EXPECT_NE(home.find("<!-- orrelis:head -->\n<link rel=\"stylesheet\" href=\"orrelis-nav.css\">\n<script "
                        "src=\"orrelis-nav.js\"></script>\n<!-- /orrelis:head -->"),
              std::string::npos);
    EXPECT_EQ(NavBlock(home).find("<link"), std::string::npos) << "the references stand in the head alone";
}

TEST_F(IntoSiteFixture, ASecondRunChangesNoFileAndTheSiteReadsBackAsItsMenu)
{
    ASSERT_TRUE(RunInto(site.Path(), entries).Complete());
    std::map<std::string, std::timespec> times;
    for (const char* name : {"index.html", "products/index.html", "products/bread.html", "products/cakes/index.html",
                             "products/cakes/Lemon.HTM", "orrelis-nav.css", "orrelis-nav.js"})
        times[name] = ModifiedAt(site.Child(name));
    sleep(1);
    RunLines lines;
    const IntoSiteOutcome again = RunInto(site.Path(), entries, &lines);
    EXPECT_EQ(again.written, 0u);
    EXPECT_EQ(again.unchanged, 5u);
    EXPECT_EQ(lines.results.size(), 1u) << "the summary alone";
    for (const auto& [name, time] : times) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ModifiedAt(site.Child(name)).tv_sec, time.tv_sec);
        EXPECT_EQ(ModifiedAt(site.Child(name)).tv_nsec, time.tv_nsec);
    }

    const SiteReading read = ReadSiteFolder(site.WxPath());
    ASSERT_FALSE(read.problem) << read.problem->file << ":" << read.problem->line << ": " << read.problem->reason;
    ASSERT_TRUE(read.intoSiteAssets);
    EXPECT_EQ(*read.intoSiteAssets, "");
    EXPECT_EQ(SettingsDifference(read.settings, ModernSettings()), "");
    ASSERT_EQ(read.entries.size(), entries.size());
    // The links come back in their normal form from the root.
    EXPECT_EQ(read.entries[4].link, "products/cakes/index.html");
    EXPECT_EQ(read.entries[0].link, "./");
    EXPECT_EQ(read.entries[7].link, "../outside.html");
    EXPECT_EQ(read.entries[4].title, entries[4].title);
    EXPECT_EQ(RunInto(site.Path(), read.entries).written, 0u) << "what was read writes the same bytes";

    // A block edited by hand is not the menu's any more.
    const std::string edited = std::regex_replace(ReadFileBytes(site.Child("products/cakes/Lemon.HTM")),
                                                  std::regex(">About<"), ">Abut<");
    ASSERT_TRUE(WriteFileBytes(site.Child("products/cakes/Lemon.HTM"), edited));
    const SiteReading refused = ReadSiteFolder(site.WxPath());
    ASSERT_TRUE(refused.problem);
    EXPECT_EQ(refused.problem->file, "products/cakes/Lemon.HTM");
}

TEST_F(IntoSiteFixture, APageChangedBetweenThePassesIsLeftAsItIsAndNamed)
{
    RunLines lines;
    const IntoSiteOutcome outcome = RunInto(site.Path(), entries, &lines, [this] {
        ASSERT_TRUE(WriteFileBytes(site.Child("products/index.html"), before["products/index.html"] + "\n<!-- mine -->"));
    });
    EXPECT_FALSE(outcome.Complete());
    EXPECT_EQ(outcome.notWritten, 1u);
    EXPECT_EQ(outcome.written, 4u);
    EXPECT_EQ(ReadFileBytes(site.Child("products/index.html")), before["products/index.html"] + "\n<!-- mine -->");
    ASSERT_EQ(lines.problems.size(), 1u);
    EXPECT_EQ(lines.problems[0].rfind(site.Child("products/index.html") + ": changed while", 0), 0u) << lines.problems[0];
    // The next run completes the site.
    EXPECT_TRUE(RunInto(site.Path(), entries).Complete());
}

TEST_F(IntoSiteFixture, AWriteThatFailsLeavesThatPageWholeAndNamesIt)
{
    // One page large enough to pass the limit that the shared files and the other pages stay under.
    const std::string large = "<!DOCTYPE html>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n" +
                              std::string(300 * 1024, 'x') + "\n";
    Put("products/large.html", large);
    std::unique_ptr<FileSizeLimit> limit;
    RunLines lines;
    const IntoSiteOutcome outcome =
        RunInto(site.Path(), entries, &lines, [&limit] { limit = std::make_unique<FileSizeLimit>(200 * 1024); });
    limit.reset();
    EXPECT_EQ(outcome.notWritten, 1u);
    EXPECT_EQ(outcome.written, 5u);
    EXPECT_EQ(ReadFileBytes(site.Child("products/large.html")), large);
    ASSERT_FALSE(lines.problems.empty());
    EXPECT_NE(lines.problems.back().find("products/large.html: has not been written"), std::string::npos);
    std::vector<std::string> left;
    for (const char* folder : {"", "products/", "products/cakes/"})
        for (const std::string& name : {std::string("large.html"), std::string("index.html")})
            if (access(site.Child(std::string(folder) + name + ".part").c_str(), F_OK) == 0)
                left.push_back(name);
    EXPECT_TRUE(left.empty());
}

// Pages that cannot take the menu: each is named with its line, and no file of the site is
// written, not even the pages that could.
struct RefusedCase {
    const char* name;
    const char* page;  // products/page.html
    size_t line;
    const char* reason;  // a part of it
};

const RefusedCase kRefusedCases[] = {
    {"StartWithoutEnd", "<html>\n<body>\n<!-- orrelis:nav -->\n", 3, "without \"<!-- /orrelis:nav -->\" after it"},
    {"EndWithoutStart", "<html>\n<!-- /orrelis:nav -->\n", 2, "without \"<!-- orrelis:nav -->\" before it"},
    {"WrongOrder", "<!-- /orrelis:nav -->\n<!-- orrelis:nav -->\n", 1, "the wrong order"},
    {"Twice", "<!-- orrelis:nav --><!-- /orrelis:nav -->\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n", 2,
     "a second time"},
    {"Nested", "<!-- orrelis:nav -->\n<!-- orrelis:nav -->\n<!-- /orrelis:nav -->\n<!-- /orrelis:nav -->\n", 2,
     "cannot be nested"},
    {"HeadMarkersAfterTheMenu", "<!-- orrelis:nav --><!-- /orrelis:nav -->\n<!-- orrelis:head --><!-- /orrelis:head -->\n",
     2, "must stand before"},
    {"AnIdTheMenuNeeds", "<html>\n<div class=\"x\" id=\"orrelis-menu\"></div>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n",
     2, "the id \"orrelis-menu\""},
    {"AnotherCharset", "<meta charset=\"shift_jis\">\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n", 1, "shift_jis"},
    {"BytesThatAreNotUtf8", "<html>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n<p>\xE9t\xE9</p>\n", 3,
     "not valid UTF-8"},
    {"AByteWindows1252LeavesUnassigned",
     "<meta charset=windows-1252>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n\n<p>\x81</p>\n", 4,
     "does not allow"},
};

class RefusedPageTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPageTest, IsNamedWithItsLineAndNothingIsWritten)
{
    const RefusedCase& example = GetParam();
    TempFolder site;
    mkdir(site.Child("products").c_str(), 0777);
    const std::string good = "<!-- orrelis:nav --><!-- /orrelis:nav -->\n";
    ASSERT_TRUE(WriteFileBytes(site.Child("index.html"), good));
    ASSERT_TRUE(WriteFileBytes(site.Child("products/page.html"), example.page));
    RunLines lines;
    const IntoSiteOutcome outcome = RunInto(site.Path(), {{0, "Home", "index.html"}}, &lines);
    EXPECT_TRUE(outcome.Refused());
    ASSERT_EQ(lines.problems.size(), 1u);
    const std::string expectedStart = site.Child("products/page.html") + ":" + std::to_string(example.line) + ": ";
    EXPECT_EQ(lines.problems[0].rfind(expectedStart, 0), 0u) << lines.problems[0];
    EXPECT_NE(lines.problems[0].find(example.reason), std::string::npos) << lines.problems[0];
    EXPECT_EQ(ReadFileBytes(site.Child("index.html")), good);
    EXPECT_EQ(ReadFileBytes(site.Child("products/page.html")), example.page);
    EXPECT_EQ(access(site.Child("orrelis-nav.css").c_str(), F_OK), -1);
    EXPECT_TRUE(lines.results.empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusedPageTest, ::testing::ValuesIn(kRefusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(IntoSiteTest, ASharedFileOfThatNameThatOrrelisDidNotWriteIsRefused)
{
    TempFolder site;
    ASSERT_TRUE(WriteFileBytes(site.Child("index.html"), "<!-- orrelis:nav --><!-- /orrelis:nav -->"));
    ASSERT_TRUE(WriteFileBytes(site.Child("orrelis-nav.js"), "alert(1);\n"));
    RunLines lines;
    EXPECT_TRUE(RunInto(site.Path(), {{0, "Home", "index.html"}}, &lines).Refused());
    ASSERT_EQ(lines.problems.size(), 1u);
    EXPECT_NE(lines.problems[0].find("orrelis-nav.js:1: a file of this name that Orrelis did not write"),
              std::string::npos);
    EXPECT_EQ(ReadFileBytes(site.Child("orrelis-nav.js")), "alert(1);\n");
}

TEST(IntoSiteTest, ADemonstrationRunRefusesAFolderWhosePagesHoldTheMarkers)
{
    TempFolder site;
    const std::string home = "<p>My home page</p>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n";
    mkdir(site.Child("deep").c_str(), 0777);
    ASSERT_TRUE(WriteFileBytes(site.Child("deep/index.html"), home));
    StyleSettings settings = ModernSettings();
    settings.outputDirectory = site.WxPath();
    std::vector<std::string> lines;
    const std::vector<ItemLine> entries = {{0, "Home", "index.html"}};
    const bool written =
        SiteRun(ViewEntries(entries), settings, [&lines](const wxString& line) { lines.push_back(line.utf8_string()); })
            .WriteAll();
    EXPECT_FALSE(written);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(site.Child("deep/index.html")), std::string::npos) << lines[0];
    EXPECT_EQ(access(site.Child("index.html").c_str(), F_OK), -1);
    EXPECT_EQ(ReadFileBytes(site.Child("deep/index.html")), home);
}

struct SiteLinkCase {
    const char* link;
    const char* normal;    // nullptr: leaves the site
    const char* fromPage;  // the page's folder
    const char* written;   // as that page writes it
};

const SiteLinkCase kSiteLinkCases[] = {
    {"products/bread.html", "products/bread.html", "products/cakes/", "../bread.html"},
    {"./a/./b/../c.html?q=1#f", "a/c.html?q=1#f", "a/", "c.html?q=1#f"},
    {"./", "./", "x/y/", "../../"},
    {"products/", "products/", "products/", "./"},
    {"products/#top", "products/#top", "", "products/#top"},
    {"caf%C3%A9/menu.html", "caf%C3%A9/menu.html", "caf\xC3\xA9/", "menu.html"},
    {"a/../../b.html", nullptr, "", nullptr},
};

TEST(SiteLinksTest, RelativeLinksTakeTheirNormalFormAndArePerPage)
{
    for (const SiteLinkCase& c : kSiteLinkCases) {
        SCOPED_TRACE(c.link);
        EXPECT_TRUE(IsRelativeSiteLink(c.link));
        const std::optional<std::string> normal = NormalSiteLink(c.link);
        if (!c.normal) {
            EXPECT_FALSE(normal);
            continue;
        }
        ASSERT_TRUE(normal);
        EXPECT_EQ(*normal, c.normal);
        const std::string written = LinkFromFolder(*normal, c.fromPage);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(LinkFromFolder(SiteLinkOfPageLink(written, c.fromPage).value_or("(none)"), c.fromPage), written);
    }
    for (const char* kept : {"/about/", "#top", "?page=2", "https://example.org/", "mailto:a@example.org", ""})
        EXPECT_FALSE(IsRelativeSiteLink(kept)) << kept;
}

TEST(PageMarkersTest, NearMissesAreFoundAndLineEndsAreThePagesOwn)
{
    const std::string page = "<html>\r\n<!--orrelis:nav-->\r\n<!-- Orrelis:Nav -->\r\n<!-- /orrelis : nav -->\r\n"
                             "<!-- orrelis:nav --><!-- /orrelis:nav -->\r\n<!-- other -->\r\n";
    const std::vector<PageFault> nearMisses = NearMissMarkers(page);
    ASSERT_EQ(nearMisses.size(), 3u);
    EXPECT_EQ(nearMisses[0].line, 2u);
    EXPECT_EQ(nearMisses[1].line, 3u);
    EXPECT_EQ(nearMisses[2].line, 4u);
    EXPECT_STREQ(LineEndOf(page), "\r\n");
    EXPECT_STREQ(LineEndOf("<p>\n"), "\n");
    EXPECT_TRUE(FindPageMarkers(page).nav);
}

TEST(PageCharsetTest, TheMenuGoesIntoWindows1252AsReferencesAndComesBack)
{
    const std::string block = "<a href=\"caf\xC3\xA9.html\">\xE2\x82\xAC &amp;#233; \xF0\x9F\x8D\xB0</a>";
    const std::string referenced = InPageEncoding(block, PageEncoding::Windows1252);
    EXPECT_EQ(referenced, "<a href=\"caf&#233;.html\">&#8364; &amp;#233; &#127856;</a>");
    EXPECT_EQ(FromPageEncoding(referenced, PageEncoding::Windows1252), block);
    EXPECT_EQ(CharsetOf("<meta charset='ISO-8859-1'>", 27).encoding, PageEncoding::Windows1252);
    EXPECT_EQ(CharsetOf("\xEF\xBB\xBF<meta charset=windows-1252>\xC3\xA9", 28).encoding, PageEncoding::Utf8)
        << "a byte-order mark says UTF-8 whatever the page declares";
    EXPECT_FALSE(CharsetOf("<p>caf\xC3\xA9</p>", 12).problem);
}

}  // namespace
