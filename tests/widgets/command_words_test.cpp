// The desktop launcher's split of the toolkit's open command into a program's arguments.
#include "hyperlink/desktop_launcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<wxString> Words(const wxString& command)
{
    const wxArrayString words = SplitCommandWords(command);
    return std::vector<wxString>(words.begin(), words.end());
}

TEST(SplitCommandWords, SplitsTheToolkitsOpenCommandIntoArguments)
{
    const struct {
        const char* command;
        std::vector<wxString> words;
    } cases[] = {
        {"/usr/bin/viewer \"/tmp/a b/help.chm\"", {"/usr/bin/viewer", "/tmp/a b/help.chm"}},
        {"viewer --new-window 'x y'", {"viewer", "--new-window", "x y"}},
        {"  viewer\targ  ", {"viewer", "arg"}},
        {"viewer \"a\\\"b\" c\\ d", {"viewer", "a\"b", "c d"}},
        {"viewer pre\"mid dle\"post", {"viewer", "premid dlepost"}},
        {"viewer ''", {"viewer", ""}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(c.command), c.words) << c.command;
}

}  // namespace
