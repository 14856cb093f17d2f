#pragma once
// Reads index.html back into the entries it was written from and whether the dummy text was
// on. Only a page that reads wholly as the page builder's own output is read: anything else,
// a page that lost entries when it was written, or an entry that reads in more than one way
// gives a problem instead.
//
// A title or link never holds a line feed (an item line is one line), so every entry is read
// from one line of the page; its title runs up to the end that the line's last bytes show.

#include <optional>
#include <string_view>
#include <vector>

#include "generator/base/read_problem.h"
#include "menu/item_line.h"

struct PageReading {
    std::vector<ItemLine> entries;  // depth, title and link of each entry, in page order
    bool dummyText = false;
    std::optional<ReadProblem> problem;  // set when the page cannot be read; the rest is then empty
};

PageReading ReadIndexPage(std::string_view page);
