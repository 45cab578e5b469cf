#include "PackageUnpacker.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <zip.h>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace cocos2d::extension {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

bool extractEntry(zip_t* archive, zip_uint64_t index, const std::string& target)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return false;
    std::unique_ptr<FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
    if (!out) return false;
    std::vector<char> buffer(64 * 1024);
    zip_int64_t got = 0;
    while ((got = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) {
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get()) != static_cast<size_t>(got)) return false;
    }
    if (got < 0) return false;
    return std::fclose(out.release()) == 0;
}

std::string parentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string safeEntryName(const std::string& name)
{
    std::string normal = name;
    for (char& c : normal) {
        if (c == '\\') c = '/';
    }
    if (normal.empty() || normal[0] == '/') return "";
    if (normal.size() >= 2 && normal[1] == ':') return "";
    size_t start = 0;
    while (start <= normal.size()) {
        size_t end = normal.find('/', start);
        if (end == std::string::npos) end = normal.size();
        if (normal.compare(start, end - start, "..") == 0 && end - start == 2) return "";
        start = end + 1;
    }
    return normal;
}

bool unpackPackage(const std::string& zipPath, const std::string& storagePath)
{
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        cocos2d::log("AssetsManager: %s is no ZIP archive (libzip error %d)", zipPath.c_str(), error);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const std::string name = safeEntryName(raw ? raw : "");
        if (name.empty()) {
            cocos2d::log("AssetsManager: refused the package: entry \"%s\" leaves the storage path", raw ? raw : "");
            return false;
        }
        names.push_back(name);
    }
    FileUtils* files = FileUtils::getInstance();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string target = storagePath + names[i];
        if (target.back() == '/') {
            if (!files->createDirectory(target)) return false;
            continue;
        }
        const std::string folder = parentOf(target);
        if (!folder.empty() && !files->createDirectory(folder)) return false;
        if (!extractEntry(archive.get(), static_cast<zip_uint64_t>(i), target)) {
            cocos2d::log("AssetsManager: cannot unpack \"%s\"", names[i].c_str());
            return false;
        }
    }
    return true;
}

}  // namespace cocos2d::extension
