#pragma once
// Builds index.html, the demonstration page of the generated site: a fixed head that loads the
// style sheet and both scripts, the menu as nested lists made from the item lines, optional
// dummy text and the closing tags.

#include <string>
#include <vector>

#include "generator/files/safe_write.h"
#include "menu/item_line.h"

#include "style/style_settings.h"

// The whole page as the bytes to write. Only depths 0 to 3 and steps of at most one level
// deeper are written; other entries are left out without a message.
std::string BuildIndexPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings);
// The same bytes given to the sink in pieces of about pieceSize bytes (the last one shorter), so
// that a page of a million entries is written without being held whole. False when the sink
// refused a piece; nothing more is made then.
bool ProduceIndexPage(const std::vector<ItemLineView>& entries, const StyleSettings& settings, const ByteSink& sink,
                      size_t pieceSize);
