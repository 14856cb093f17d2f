#pragma once
// The fixed texts of index.html: the head, the start of the menu, the pieces that open and
// close each entry chosen by the depth step, the closings of the menu, the dummy text and the
// end of the page. The page builder writes them and the page reader recognises them.

#include <string>

// Everything before the menu: the head and the opening of the body, up to its blank line.
const std::string& ClassicPageHead();
// The start of the menu; the first entry's opening piece supplies the line feed after it.
extern const char kMenuStart[];
// Between an entry's link and its title.
extern const char kAfterLink[];
// The dummy text block written when the dummy text is on.
extern const char kDummyText[];
extern const char kPageEnd[];

// The piece that opens an entry of `depth` after one of `previousDepth`, or nullptr where the
// pair writes nothing (a step more than one level deeper, or either depth above the deepest).
const char* OpeningPiece(int previousDepth, int depth);

// What follows an entry's title: the link's end tag, and the division's for the top level.
const char* EntryEnd(int depth);

// The text that closes the menu after a last entry of this depth, or nullptr above the
// deepest depth (such a page has no closing at all).
const char* MenuClosing(int lastDepth);

// The longest text that OpeningPiece returns, for sizing a page before it is built.
size_t LongestOpeningPiece();
