// The atlas text of the texture packer: pages (an image name, then unindented "key: value"
// lines), each followed by its regions (a name, then indented "key: value" lines); a blank line
// starts the next page.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "NameIndex.h"
#include "spine/spine.h"

// The keys are views of the regions' own names, so a name must stay unchanged and allocated while
// the atlas is in use.
struct spAtlasRegionIndex : NameIndex<spAtlasRegion> {};

namespace {

// Strips '\r' too, so files with CRLF line ends read the same as LF ones. Text made only of blanks
// gives an empty string.
std::string trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The comma-separated values after "key:", trimmed.
std::vector<std::string> tupleOf(const std::string& value)
{
    // Always yields at least one item, and empty places are kept: "2, 4" gives "2" and "4", while
    // "1," gives "1" and an empty item that toInt later refuses.
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        items.push_back(trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

bool toInt(const std::string& text, int* out)
{
    // strtol would accept an empty text as 0 with nothing left over, so it is refused here.
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number, so "12px" fails. The limit of one billion keeps the cast to
    // int exact and also lets finishRegion add a position and a size: at most 2000000000, still
    // within a 32-bit int.
    if (*end != '\0' || errno != 0 || value < -1000000000L || value > 1000000000L) return false;
    *out = static_cast<int>(value);
    return true;
}

// Exactly `count` integers.
bool toInts(const std::string& value, size_t count, int* out)
{
    const std::vector<std::string> items = tupleOf(value);
    if (items.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        // A failure part way leaves earlier items already written to `out`, which is why callers
        // read into a local array and copy only on success.
        if (!toInt(items[i], &out[i])) return false;
    }
    return true;
}

// The position of a name in its table becomes the enum value, so "Linear", at position 2 of
// kFilters, yields 2. The tables must keep the order of their enums, and the match is
// case-sensitive.
template <class Enum>
bool lookUp(const std::string& name, const char* const* names, size_t count, Enum* out)
{
    for (size_t i = 0; i < count; ++i) {
        if (name == names[i]) {
            *out = static_cast<Enum>(i);
            return true;
        }
    }
    return false;
}

const char* const kFormats[] = {"", "Alpha", "Intensity", "LuminanceAlpha", "RGB565", "RGBA4444", "RGB888", "RGBA8888"};
const char* const kFilters[] = {"",
                                "Nearest",
                                "Linear",
                                "MipMap",
                                "MipMapNearestNearest",
                                "MipMapLinearNearest",
                                "MipMapNearestLinear",
                                "MipMapLinearLinear"};

// Returns false for an unknown key or a malformed value, and that makes spAtlas_create give up the
// whole atlas.
bool readPageField(spAtlasPage* page, const std::string& key, const std::string& value)
{
    if (key == "size") {
        int size[2];
        if (!toInts(value, 2, size)) return false;
        page->width = size[0];
        page->height = size[1];
        return true;
    }
    if (key == "format") return lookUp(value, kFormats, sizeof kFormats / sizeof *kFormats, &page->format);
    if (key == "filter") {
        const std::vector<std::string> items = tupleOf(value);
        const size_t n = sizeof kFilters / sizeof *kFilters;
        // Minification comes first: "Nearest,Linear" sets minFilter to 1 and magFilter to 2.
        return items.size() == 2 && lookUp(items[0], kFilters, n, &page->minFilter) &&
               lookUp(items[1], kFilters, n, &page->magFilter);
    }
    if (key == "repeat") {
        // Each axis repeats only if its letter occurs, so "x" repeats u and clamps v, and "none"
        // clamps both. The value is checked after the fields are set, which is harmless as a false
        // result discards the page.
        page->uWrap = value.find('x') != std::string::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
        page->vWrap = value.find('y') != std::string::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
        return value == "none" || value == "x" || value == "y" || value == "xy";
    }
    // A "pma" line is accepted but its value is not stored.
    return key == "pma";
}

// Fills one field of a region from one line, with the same contract as readPageField: false
// rejects the atlas. Derived values wait for finishRegion, since the lines may come in any order.
bool readRegionField(spAtlasRegion* region, const std::string& key, const std::string& value)
{
    if (key == "rotate") {
        if (value == "true" || value == "90") {
            region->rotate = 1;
            region->degrees = 90;
            return true;
        }
        // Nothing to store: the region was allocated zeroed, so rotate and degrees are already 0.
        if (value == "false" || value == "0") return true;
        return false;
    }
    // The pairs: "xy", "size" (not negative), "orig", "offset".
    struct Pair {
        const char* key;
        int* first;
        int* second;
        bool signedValues;
    };
    // Each row points straight into this region, so a key with two integers needs only another row
    // here.
    const Pair pairs[] = {
        {"xy", &region->x, &region->y, true},
        {"size", &region->width, &region->height, false},
        {"orig", &region->originalWidth, &region->originalHeight, true},
        {"offset", &region->offsetX, &region->offsetY, true},
    };
    for (const Pair& pair : pairs) {
        if (key != pair.key) continue;
        int values[2];
        if (!toInts(value, 2, values) || (!pair.signedValues && (values[0] < 0 || values[1] < 0))) return false;
        *pair.first = values[0];
        *pair.second = values[1];
        return true;
    }
    if (key == "index") return toInt(value, &region->index);
    if (key == "split" || key == "pad") {
        // A reference to the pointer itself, so the code below serves both keys. A second "split"
        // or "pad" line in one region is refused, as overwriting the pointer would leak the first
        // array.
        int*& target = key == "split" ? region->splits : region->pads;
        int values[4];
        if (target || !toInts(value, 4, values)) return false;
        target = MALLOC(int, 4);
        std::memcpy(target, values, sizeof values);
        return true;
    }
    return false;
}

// Needs the page's final width and height, so it runs after the textures are created.
void finishRegion(spAtlasRegion* region)
{
    // Absent orig means the region was not trimmed.
    if (region->originalWidth == 0 && region->originalHeight == 0) {
        region->originalWidth = region->width;
        region->originalHeight = region->height;
    }
    const spAtlasPage* page = region->page;
    // A page whose size is still unknown divides by 1, which avoids a division by zero and leaves
    // the coordinates in pixels.
    const float width = page->width > 0 ? static_cast<float>(page->width) : 1.0f;
    const float height = page->height > 0 ? static_cast<float>(page->height) : 1.0f;
    // width and height describe the upright image, so a rotated region covers them swapped in the
    // page. A rotated 64 by 32 region at 0,0 of a 128 by 128 page covers 32 by 64, giving u2 =
    // 0.25 and v2 = 0.5.
    const int packedWidth = region->rotate ? region->height : region->width;
    const int packedHeight = region->rotate ? region->width : region->height;
    region->u = region->x / width;
    region->v = region->y / height;
    region->u2 = (region->x + packedWidth) / width;
    region->v2 = (region->y + packedHeight) / height;
}

void disposeRegion(spAtlasRegion* region)
{
    FREE(region->name);
    FREE(region->splits);
    FREE(region->pads);
    FREE(region);
}

}  // namespace

// Returns null for null data, a negative length, malformed text or text without a page. Otherwise
// the caller owns the atlas and releases it with spAtlas_dispose.
spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject)
{
    if (!data || length < 0) return nullptr;
    spAtlas* atlas = CALLOC(spAtlas, 1);
    atlas->rendererObject = rendererObject;
    spAtlasPage* lastPage = nullptr;
    spAtlasRegion* lastRegion = nullptr;
    spAtlasPage* page = nullptr;      // the page being read; null after a blank line
    spAtlasRegion* region = nullptr;  // the region being read
    bool ok = true;

    // Copies by length, so `data` need not end in a null character and may be freed once this
    // returns.
    const std::string text(data, static_cast<size_t>(length));
    size_t start = 0;
    // Text ending in a newline gives one last empty line, after which `start` passes the size and
    // the loop ends.
    while (ok && start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string raw = text.substr(start, end - start);
        start = end + 1;
        const std::string line = trim(raw);
        if (line.empty()) {
            region = nullptr;
            page = nullptr;
            continue;
        }
        // Tested on the untrimmed line, which has at least one character because its trimmed form
        // is not empty.
        const bool indented = raw[0] == ' ' || raw[0] == '\t';
        const size_t colon = line.find(':');
        if (!page) {
            // Pages and regions join the atlas's lists as soon as they are made, so disposing of
            // the atlas after a later error frees them too.
            page = CALLOC(spAtlasPage, 1);
            page->atlas = atlas;
            page->name = _spStrdup(line.c_str());
            page->uWrap = page->vWrap = SP_ATLAS_CLAMPTOEDGE;
            (lastPage ? lastPage->next : atlas->pages) = page;
            lastPage = page;
            continue;
        }
        // Before a page's first region, a line with a colon is a page field. After that only
        // indented ones are fields, so an unindented "a:b" starts a region of that name.
        if (colon != std::string::npos && (indented || !region)) {
            const std::string key = trim(line.substr(0, colon));
            const std::string value = trim(line.substr(colon + 1));
            ok = region ? readRegionField(region, key, value) : readPageField(page, key, value);
            continue;
        }
        if (indented) {
            ok = false;
            break;
        }
        region = CALLOC(spAtlasRegion, 1);
        region->name = _spStrdup(line.c_str());
        region->page = page;
        // Stays -1 unless an "index" line sets it, which tells a region without an index from one
        // with index 0.
        region->index = -1;
        (lastRegion ? lastRegion->next : atlas->regions) = region;
        lastRegion = region;
    }
    if (!ok || !atlas->pages) {
        // No texture has been created yet, so this frees only the parsed text and structures.
        spAtlas_dispose(atlas);
        return nullptr;
    }
    // The textures once the text is known good; a page without a size takes its texture's.
    for (spAtlasPage* p = atlas->pages; p; p = p->next) {
        const std::string path = dir && *dir ? std::string(dir) + "/" + p->name : std::string(p->name);
        _spAtlasPage_createTexture(p, path.c_str());
    }
    atlas->regionIndex = new spAtlasRegionIndex();
    for (spAtlasRegion* r = atlas->regions; r; r = r->next) {
        finishRegion(r);
        // Added in file order, so of several regions with one name the first is found.
        atlas->regionIndex->add(r);
    }
    return atlas;
}

spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject)
{
    if (!path) return nullptr;
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    // The later separator wins: "a/b\c.atlas" gives the directory "a/b". Without a separator the
    // directory is empty and page names are used as they stand.
    if (backslash > slash) slash = backslash;
    const std::string dir = slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string();

    int length = 0;
    char* data = _spUtil_readFile(path, &length);
    if (!data) return nullptr;
    spAtlas* atlas = spAtlas_create(data, length, dir.c_str(), rendererObject);
    FREE(data);
    return atlas;
}

// Also cleans up a partly built atlas from spAtlas_create, whose regionIndex is still null; delete
// accepts that.
void spAtlas_dispose(spAtlas* self)
{
    if (!self) return;
    for (spAtlasPage* page = self->pages; page;) {
        spAtlasPage* next = page->next;
        // A page has a rendererObject only if a texture was attached to it.
        if (page->rendererObject) _spAtlasPage_disposeTexture(page);
        FREE(page->name);
        FREE(page);
        page = next;
    }
    for (spAtlasRegion* region = self->regions; region;) {
        spAtlasRegion* next = region->next;
        disposeRegion(region);
        region = next;
    }
    delete self->regionIndex;
    FREE(self);
}

// Returns null when no region has this name. The region still belongs to the atlas.
spAtlasRegion* spAtlas_findRegion(const spAtlas* self, const char* name)
{
    return self->regionIndex->find(name);
}
