// The texture packer's atlas text through spAtlas_create. Page images are looked for in a folder
// that does not exist, so no page gets a texture and the text alone is read.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "spine/spine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string nowhere = fuzz::scratchFolder() + "/no-such-folder";
    spAtlas* atlas = spAtlas_create(reinterpret_cast<const char*>(data), static_cast<int>(size), nowhere.c_str(), nullptr);
    if (!atlas) return 0;
    fuzz::require(atlas->pages != nullptr, "an atlas has a page");
    for (spAtlasRegion* region = atlas->regions; region; region = region->next) {
        bool known = false;
        for (spAtlasPage* page = atlas->pages; page && !known; page = page->next) known = page == region->page;
        fuzz::require(known, "a region lies on a page of its atlas");
        fuzz::require(region->width >= 0 && region->height >= 0, "a region's size is not negative");
        fuzz::require(std::isfinite(region->u) && std::isfinite(region->v) && std::isfinite(region->u2) &&
                          std::isfinite(region->v2),
                      "a region's texture coordinates are numbers");
        const spAtlasRegion* found = spAtlas_findRegion(atlas, region->name);
        fuzz::require(found && std::strcmp(found->name, region->name) == 0, "a region is found by its name");
    }
    spAtlas_dispose(atlas);
    return 0;
}
