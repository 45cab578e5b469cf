// An update package (ZIP) unpacked into a storage folder: whatever the archive holds, nothing
// may be written outside the storage folder (the staging folder beside it is gone at the end), an
// unpacked package has each of its files there, and a refused one leaves the storage empty.
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PackageUnpacker.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

// The storage folder lies a few levels down, so that a name climbing out of it lands in a folder
// the check below sees.
const fs::path& root()
{
    static const fs::path folder = fs::path(fuzz::scratchFolder()) / "outer";
    return folder;
}

const fs::path& storage()
{
    static const fs::path folder = root() / "a" / "b" / "c" / "storage";
    return folder;
}

const fs::path& staging()
{
    static const fs::path folder = root() / "a" / "b" / "c" / ".storage.unpacking";
    return folder;
}

bool inside(const fs::path& path, const fs::path& folder)
{
    const std::string p = path.lexically_normal().string();
    const std::string f = folder.lexically_normal().string() + "/";
    return p.compare(0, f.size(), f) == 0;
}

// Everything under root() other than the folders leading to the storage folder.
void checkNothingOutside()
{
    for (auto it = fs::recursive_directory_iterator(root()); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (inside(path, storage())) {
            fuzz::require(!it->is_symlink(), "nothing unpacked is a symbolic link");
            continue;
        }
        const bool onTheWay = path == storage() || inside(storage(), path);
        fuzz::require(onTheWay && it->is_directory(), "nothing is written outside the storage folder");
    }
}

// The names of the archive's entries.
std::vector<std::string> entryNames(const std::string& zipPath)
{
    std::vector<std::string> names;
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (!archive) return names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        names.push_back(name ? name : "");
    }
    zip_discard(archive);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string zipPath = fuzz::writeScratch("package.zip", data, size);
    std::error_code ignored;
    fs::remove_all(root(), ignored);
    fs::create_directories(storage());

    const bool unpacked = cocos2d::extension::unpackPackage(zipPath, staging().string() + "/",
                                                            storage().string() + "/") ==
                          cocos2d::extension::Unpacked::Whole;
    checkNothingOutside();
    if (!unpacked) fuzz::require(fs::is_empty(storage()), "a refused package leaves nothing in the storage folder");
    if (unpacked) {
        for (const std::string& name : entryNames(zipPath)) {
            const std::string safe = cocos2d::extension::safeEntryName(name);
            fuzz::require(!safe.empty(), "an unpacked package names no entry outside the storage folder");
            fuzz::require(inside(storage() / safe, storage()), "an entry name stays inside the storage folder");
            // A name ending in a separator ('/' or '\\') is a folder.
            const bool folder = safe.back() == '/';
            fuzz::require(folder ? fs::is_directory(storage() / safe) : fs::exists(storage() / safe),
                          "an unpacked package has each of its entries");
        }
    }
    fs::remove_all(root(), ignored);
    return 0;
}
