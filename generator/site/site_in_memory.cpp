#include "generator/site/site_in_memory.h"

#include "generator/site/page_styles.h"

namespace {
// Pieces only ever go into a string here, so their size matters little.
const size_t kPieceSize = 64 * 1024;
}  // namespace

std::vector<SiteFileBytes> BuildSiteInMemory(const ItemLineViews& entries, const StyleSettings& settings)
{
    std::vector<SiteFileBytes> site;
    for (const StyleFile& file : PageStyleOf(settings.pageStyle).files) {
        SiteFileBytes built{file.name, {}};
        if (file.produce) {
            file.produce(entries, settings,
                         [&built](std::string_view piece) {
                             built.bytes.append(piece);
                             return true;
                         },
                         kPieceSize);
        } else {
            built.bytes = file.build(entries, settings);
        }
        site.push_back(std::move(built));
    }
    return site;
}
