/*
 * Unpacks a ZIP package in two stages, so that problems in the archive show up before the storage
 * folder is touched. unpackPackage() checks the entry names first, then stage() writes the entries
 * to a staging folder within a budget of free space, and moveIntoPlace() renames the results into
 * the storage folder. The names list runs parallel to the archive's indices, which ties the
 * checked name to the entry being extracted. The outcome travels back as an Unpacked value, and
 * the staging folder is cleared on either result.
 */
#include "PackageUnpacker.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <zip.h>

#include "DiskSpace.h"
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace cocos2d::extension {

namespace {

namespace fs = std::filesystem;

// Discarding closes the archive without writing anything back, which suits one opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Never more than the entry's stated size: the free space was checked against that.
bool extractEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t statedSize, const std::string& target)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return false;
    std::unique_ptr<FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out) return false;
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    zip_int64_t got = 0;
    while ((got = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
        total += static_cast<zip_uint64_t>(got);
        // Tested before the write, so the chunk that goes over never reaches the disk. With a
        // stated size of 100000, a first chunk of 65536 passes and a second full one is refused.
        if (total > statedSize) {
            cocos2d::log("AssetsManager: refused the package: an entry inflates past its stated size");
            return false;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get()) != static_cast<size_t>(got)) return false;
    }
    // A negative count is a read or decompression error, as opposed to zero at the end of the
    // entry.
    if (got < 0) return false;
    // Closing flushes the last buffered bytes and can still fail, for instance on a full disk, so
    // its result counts. release() keeps the deleter from closing the file a second time.
    return std::fclose(out.release()) == 0;
}

// Keeps the trailing slash: "a/b/c.png" gives "a/b/", and a name without a slash gives an empty
// string.
std::string parentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Every entry written under the staging folder, each checked against the free space first.
Unpacked stage(zip_t* archive, const std::vector<std::string>& names, const std::string& stagingPath)
{
    FileUtils* files = FileUtils::getInstance();
    uint64_t budget = diskspace::budget(stagingPath);
    for (size_t i = 0; i < names.size(); ++i) {
        // Plain concatenation, so stagingPath has to end with a slash.
        const std::string target = stagingPath + names[i];
        if (target.back() == '/') {
            if (!files->createDirectory(target)) return Unpacked::Refused;
            continue;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Without a stated size there is nothing to hold against the budget or to limit the
        // extraction by.
        if (zip_stat_index(archive, i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return Unpacked::Refused;
        const uint64_t needed = diskspace::blocksFor(stat.size);
        if (needed > budget) {
            cocos2d::log("AssetsManager: too little free space to unpack \"%s\"", names[i].c_str());
            return Unpacked::CannotWrite;
        }
        // The budget is measured once and counted down here. An entry of 5000 bytes takes (5000 /
        // 4096 + 2) * 4096 = 12288 from it.
        budget -= needed;
        const std::string folder = parentOf(target);
        if ((!folder.empty() && !files->createDirectory(folder)) || !extractEntry(archive, i, stat.size, target)) {
            cocos2d::log("AssetsManager: cannot unpack \"%s\"", names[i].c_str());
            return Unpacked::Refused;
        }
    }
    return Unpacked::Whole;
}

// What the staging folder holds, moved over the storage folder. A file where the package has a
// folder, or the other way round, refuses the package before anything is moved.
Unpacked moveIntoPlace(const std::string& stagingPath, const std::string& storagePath)
{
    std::error_code error;
    // The whole tree is listed before the first rename, so a clash found late in the walk still
    // leaves the storage folder alone, and the walk does not run over a folder that is being
    // emptied.
    std::vector<std::pair<fs::path, bool>> staged;  // relative path, is a folder
    for (auto it = fs::recursive_directory_iterator(stagingPath, error); !error && it != fs::end(it);
         it.increment(error)) {
        std::error_code unknown;
        const bool folder = it->is_directory(unknown);
        const fs::path relative = it->path().lexically_relative(stagingPath);
        // A target that does not exist yet yields a "not found" status, which passes the check
        // below.
        const fs::file_status target = fs::status(storagePath / relative, unknown);
        if (fs::exists(target) && fs::is_directory(target) != folder) {
            cocos2d::log("AssetsManager: refused the package: \"%s\" is a %s in the storage path",
                         relative.c_str(), folder ? "file" : "folder");
            return Unpacked::Refused;
        }
        staged.emplace_back(relative, folder);
    }
    if (error) return Unpacked::CannotWrite;
    // The walk lists a folder ahead of its contents, so the folder exists by the time its files
    // arrive. A rename replaces an existing file, but cannot cross file systems.
    for (const auto& [relative, folder] : staged) {
        const fs::path target = storagePath / relative;
        if (folder) {
            fs::create_directories(target, error);
        } else {
            fs::rename(stagingPath / relative, target, error);
        }
        if (error) {
            cocos2d::log("AssetsManager: cannot move \"%s\" into the storage path", relative.c_str());
            return Unpacked::CannotWrite;
        }
    }
    return Unpacked::Whole;
}

}  // namespace

std::string safeEntryName(const std::string& name)
{
    std::string normal = name;
    // Backslashes become slashes first, so that "..\\x" is caught by the same component check as
    // "../x".
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    if (normal.empty() || normal[0] == '/') return "";
    if (normal.size() >= 2 && normal[1] == ':') return "";
    size_t start = 0;
    while (start <= normal.size()) {
        size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        // Whole components are compared: "a/../b" is refused, while "a..b" is an ordinary name.
        if (normal.compare(start, end - start, "..") == 0 && end - start == 2) return "";
        start = end + 1;
    }
    return normal;
}

Unpacked unpackPackage(const std::string& zipPath, const std::string& stagingPath, const std::string& storagePath)
{
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        cocos2d::log("AssetsManager: %s is no ZIP archive (libzip error %d)", zipPath.c_str(), error);
        return Unpacked::Refused;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw flag returns the name's bytes as stored, without conversion. A missing name is
        // treated as empty and so refuses the package.
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string name = safeEntryName(raw ? raw : "");
        if (name.empty()) {
            cocos2d::log("AssetsManager: refused the package: entry \"%s\" leaves the storage path", raw ? raw : "");
            return Unpacked::Refused;
        }
        names.push_back(name);
    }
    std::error_code ignored;
    // Leftovers of an interrupted run would otherwise be moved into the storage folder along with
    // this package.
    fs::remove_all(stagingPath, ignored);
    if (!FileUtils::getInstance()->createDirectory(stagingPath)) {
        cocos2d::log("AssetsManager: cannot make %s", stagingPath.c_str());
        return Unpacked::CannotWrite;
    }
    Unpacked result = stage(archive.get(), names, stagingPath);
    if (result == Unpacked::Whole) result = moveIntoPlace(stagingPath, storagePath);
    fs::remove_all(stagingPath, ignored);
    return result;
}

}  // namespace cocos2d::extension
