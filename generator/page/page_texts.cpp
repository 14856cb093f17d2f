#include "generator/page/page_texts.h"

#include "generator/base/site_files.h"
#include "menu/item_line.h"
#include "menu/menu_check.h"
#include "menu/menu_depth.h"

#include <cstring>

const std::string& ClassicPageHead()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    // The file names come from SiteFileName, which keeps the page's references in step with it.
    static const std::string head =
        std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                    "<html>\n<head>\n<link rel=\"stylesheet\" href=\"") +
        SiteFileName(SiteFile::StyleSheet) + "\" />\n<script type=\"text/javascript\" src=\"" +
        SiteFileName(SiteFile::MenuScript) + "\"></script>\n<script type=\"text/javascript\" src=\"" +
        SiteFileName(SiteFile::BrowserDetectScript) + "\"></script>\n"
        "<title>Generated CSS Menu</title>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />\n"
        "</head>\n<body onload=\"initMenu(); hideload(); \">\n\n";
    return head;
}

const char kMenuStart[] = "<div id=\"navi\">\n<ul id=\"menu\">";

// The reader splits link from title at this text and refuses an entry that holds it more than
// once, since the split would then be ambiguous.
const char kAfterLink[] = "\">";

const char kDummyText[] =
    "<div id=\"content\">\n"
    "Lorem ipsum dolor sit amet, consectetuer adipiscing elit. Cras ultricies, eros et<br>\n"
    "tincidunt mattis, lorem arcu porttitor quam, at accumsan mi pede et lacus.<br>\n"
    "In hac habitasse platea dictumst. Class aptent taciti sociosqu ad litora torquent<br>\n"
    "per conubia nostra, per inceptos hymenaeos. Sed nonummy. Praesent imperdiet fermentum<br>\n"
    "tellus. Sed ullamcorper malesuada orci. Duis libero. Vestibulum id enim in ligula<br>\n"
    "pulvinar ultricies. In pharetra, mauris eu tempus lacinia, pede enim interdum neque,<br>\n"
    "at lobortis sapien augue nec wisi. Suspendisse dignissim dolor ut nunc.<br>\n"
    "Duis mattis mi bibendum wisi porta eleifend. Nullam cursus vestibulum ipsum.<br>\n"
    "Donec ultrices, mi a adipiscing pretium, ante sapien tempor odio, sed lacinia massa<br>\n"
    "elit ut velit. Fusce consequat viverra odio. Vestibulum ultricies dui. Vestibulum enim.<br>\n"
    "</div>\n";

const char kPageEnd[] = "</body>\n</html>\n";

namespace {

// Opening pieces indexed by [previous depth][depth]; nullptr where the pair writes nothing
// (a step more than one level deeper). A top-level entry after a top-level entry gets no
// "</li>" in front: the earlier item stays open.
const char* const kOpeningPieces[kDeepestDepth + 1][kDeepestDepth + 1] = {
    {
        "\n<li><div id=\"top\"><a href=\"",
        "\n\t<ul>\n\t\t<li><a href=\"",
        nullptr,
        nullptr,
    },
    {
        "</li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"",
        "</li>\n\t\t<li><a href=\"",
        "\n\t\t<ul>\n\t\t\t<li><a href=\"",
        nullptr,
    },
    {
        "</li>\n\t\t</ul></li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"",
        "</li>\n\t\t</ul></li>\n\t\t<li><a href=\"",
        "</li>\n\t\t\t<li><a href=\"",
        "\n\t\t\t<ul>\n\t\t\t\t<li><a href=\"",
    },
    {
        "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t</ul></li>\n<li><div id=\"top\"><a href=\"",
        "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t\t<li><a href=\"",
        "</li>\n\t\t\t</ul></li>\n\t\t\t<li><a href=\"",
        "</li>\n\t\t\t<li><a href=\"",
    },
};

// Also closes the division that the top-level opening pieces start, so the two must change
// together.
const char kTopLevelEntryEnd[] = "</a></div>";
const char kNestedEntryEnd[] = "</a>";

// Closing texts indexed by the depth of the last line; an empty list closes as depth 0.
const char* const kMenuClosings[kDeepestDepth + 1] = {
    "</li>\n</ul>\n</div>\n",
    "</li>\n\t</ul></li>\n</ul>\n</div>\n",
    "</li>\n\t\t</ul></li>\n\t</ul></li>\n</ul>\n</div>\n",
    "</li>\n\t\t\t</ul></li>\n\t\t</ul></li>\n\t</ul></li>\n</ul>\n</div>\n",
};

}  // namespace

const char* OpeningPiece(int previousDepth, int depth)
{
    // Tested before the table is indexed, so a depth beyond its rows yields nullptr. From 2 to 0
    // the piece closes two lists before it opens the entry; from 0 to 2 there is none.
    if (!EntryFollows(previousDepth, depth))
        return nullptr;
    return kOpeningPieces[previousDepth][depth];
}

const char* EntryEnd(int depth)
{
    // The depth is not checked: anything but 0 gets the nested end.
    return depth == 0 ? kTopLevelEntryEnd : kNestedEntryEnd;
}

const char* MenuClosing(int lastDepth)
{
    // Callers must allow for nullptr, which the builder meets when the last entry was too deep and
    // was skipped.
    return IsWrittenDepth(lastDepth) ? kMenuClosings[lastDepth] : nullptr;
}

size_t LongestOpeningPiece()
{
    // The longest piece climbs from the deepest level back to the top.
    return std::strlen(kOpeningPieces[kDeepestDepth][0]);
}
