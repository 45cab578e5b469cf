/*
 * Finds files by name along the search paths, reads them whole and manages the writable folder.
 * Existence checks and reads go through fullPathForFilename(), which remembers the paths it found.
 * The instance's _mutex guards the path settings, shared for readers and exclusive for setters,
 * while s_cacheMutex guards the cache map. Where both are needed, _mutex is taken first; keep that
 * order to avoid a deadlock. Setters that change where files are looked up clear the cache before
 * they let go of _mutex.
 */
#include "platform/CCFileUtils.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/CCConsole.h"
#include "base/ccMacros.h"
#include "cocos2d/test_seams.h"
#include "platform/CCCommon.h"

namespace cocos2d {

namespace {

// Guards making and deleting the instance, not its use: a pointer from getInstance() is dead after
// destroyInstance().
std::mutex s_instanceMutex;
FileUtils* s_sharedFileUtils = nullptr;

// The lookup cache is filled by readers holding the shared lock; this guards the map itself.
std::mutex s_cacheMutex;

// An empty path stays empty; a slash added to it would make it the root folder.
std::string withTrailingSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

// stat follows symbolic links, so a link to a regular file counts, while folders and devices do
// not.
bool isRegularFile(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// HOME wins over the password database. The entry's strings live in the local buffer, so the
// result must be a copy.
std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::string();
}

// The per-user data folder: $XDG_DATA_HOME/stonewake/, else ~/.local/share/stonewake/.
std::string defaultWritablePath()
{
    // A relative XDG_DATA_HOME is treated as unset.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withTrailingSlash(xdg) + "stonewake/";
    std::string home = homeDirectory();
    if (home.empty()) return std::string();
    return withTrailingSlash(home) + ".local/share/stonewake/";
}

// One read takes at most this much, far above any real game file: a project file that links to
// an endless or huge source (a device, a /proc file of size 0) fails instead of eating memory.
constexpr size_t kDefaultReadLimit = size_t(512) << 20;
// Atomic because FileReadLimit may change it while other threads read; each read loads it once and
// keeps that value to its end.
std::atomic<size_t> s_readLimit{kDefaultReadLimit};

// Reads a whole stream into a malloc'd buffer (at least one byte allocated); null beyond the limit.
unsigned char* readStream(FILE* file, const std::string& fullPath, ssize_t* outSize)
{
    const size_t limit = s_readLimit.load();
    size_t capacity = 0;
    struct stat st;
    // The reported size is only a first guess for the buffer; the loop below reads until the
    // stream ends, whatever the size said.
    if (::fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        capacity = static_cast<size_t>(st.st_size);
    }
    if (capacity > limit) {
        log("FileUtils: %s is larger than %zu bytes, not read", fullPath.c_str(), limit);
        return nullptr;
    }
    // With a limit of 10 and an unknown size the buffer gets 11 bytes: a stream of 10 ends with
    // used at 10 and passes, while an eleventh byte makes used exceed the limit.
    if (capacity == 0) capacity = std::min<size_t>(4096, limit + 1);
    auto* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    if (!buffer) return nullptr;
    size_t used = 0;
    for (;;) {
        if (used > limit) {
            log("FileUtils: %s is larger than %zu bytes, not read", fullPath.c_str(), limit);
            std::free(buffer);
            return nullptr;
        }
        // An unchanged file comes through here too: 100 bytes fill a buffer of 100, which grows to
        // 200 before the next read returns 0 and shows the end. As used is at most the limit here,
        // the new size is larger than the old.
        if (used == capacity) {
            // The file grew while it was read, or its size was unknown; one byte past the
            // limit tells a file of exactly the limit from a longer one.
            size_t bigger = std::min(capacity * 2, limit + 1);
            auto* grown = static_cast<unsigned char*>(std::realloc(buffer, bigger));
            // A failed realloc leaves the old block allocated, so it still has to be freed.
            if (!grown) {
                std::free(buffer);
                return nullptr;
            }
            buffer = grown;
            capacity = bigger;
        }
        size_t n = std::fread(buffer + used, 1, capacity - used, file);
        used += n;
        if (n == 0) break;
    }
    // fread returns 0 both at the end and on an error; without this check a cut-off file would
    // pass as complete.
    if (std::ferror(file)) {
        std::free(buffer);
        return nullptr;
    }
    *outSize = static_cast<ssize_t>(used);
    // Not zero-terminated, so users need the size. An empty file gives a non-null buffer with size
    // 0, which keeps null for failures.
    return buffer;
}

// The whole file at a full path: a malloc'd buffer, null when it cannot be read.
unsigned char* readFile(const std::string& fullPath, const char* mode, ssize_t* outSize)
{
    FILE* file = std::fopen(fullPath.c_str(), mode);
    if (!file) return nullptr;
    unsigned char* bytes = readStream(file, fullPath, outSize);
    std::fclose(file);
    return bytes;
}

}  // namespace

namespace seams {
// Holds a different limit for its lifetime and puts the previous one back. Nested objects must end
// in reverse order to restore the right value.
FileReadLimit::FileReadLimit(size_t bytes) : _previous(s_readLimit.exchange(bytes)) {}
FileReadLimit::~FileReadLimit() { s_readLimit.store(_previous); }
size_t FileReadLimit::defaultLimit() { return kDefaultReadLimit; }
}  // namespace seams

FileUtils* FileUtils::getInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_sharedFileUtils) s_sharedFileUtils = new FileUtils();
    return s_sharedFileUtils;
}

void FileUtils::destroyInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

FileUtils::FileUtils() = default;
FileUtils::~FileUtils() = default;

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// With the root "/game/", "ui/" becomes "/game/ui/". Without a root a relative entry stays
// relative to the working directory.
std::string FileUtils::resolveSearchPath(const std::string& entry) const
{
    if (isAbsolutePath(entry) || _defaultResRootPath.empty()) return entry;
    return _defaultResRootPath + entry;
}

// The first match wins: search paths in order, then the resource root, then the working directory.
// An absolute name is tried only as it stands. Takes no lock itself, so the caller must hold
// _mutex.
std::string FileUtils::lookUp(const std::string& filename) const
{
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    for (const std::string& dir : _searchPaths) {
        std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    if (!_defaultResRootPath.empty()) {
        std::string candidate = _defaultResRootPath + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return isRegularFile(filename) ? filename : std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) return std::string();
    std::shared_lock<std::shared_mutex> lock(_mutex);
    {
        std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
        auto it = _fullPathCache.find(filename);
        // A hit is returned without looking at the disk again, so a file deleted since then keeps
        // its path until the cache is cleared.
        if (it != _fullPathCache.end()) return it->second;
    }
    std::string found = lookUp(filename);
    // Only hits are kept: a file that appears later must still be found. The shared lock is
    // still held, so no change of the search paths can slip in between lookup and insert.
    if (!found.empty()) {
        std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
        _fullPathCache[filename] = found;
    }
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    struct stat st;
    return !dirPath.empty() && ::stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::createDirectory(const std::string& dirPath) const
{
    if (dirPath.empty()) return false;
    if (isDirectoryExist(dirPath)) return true;
    std::string partial;
    size_t pos = 0;
    // Makes each missing parent in turn: "/a/b" gives "/a", then "/a/b" when no slash is left.
    // Starting at pos + 1 steps over the leading slash.
    while (pos != std::string::npos) {
        pos = dirPath.find('/', pos + 1);
        partial = dirPath.substr(0, pos);
        if (partial.empty() || isDirectoryExist(partial)) continue;
        // EEXIST is no failure, as another thread or process may have made the folder since the
        // check. If a plain file has that name, the final check returns false.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return isDirectoryExist(dirPath);
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char* mode, ssize_t* size)
{
    // Cleared before the lookup, so a failed call reports 0. The returned buffer comes from malloc
    // and is the caller's to free.
    if (size) *size = 0;
    unsigned char* buffer = nullptr;
    const std::string fullPath = fullPathForFilename(filename);
    ssize_t readSize = 0;
    if (!fullPath.empty()) buffer = readFile(fullPath, (mode && *mode) ? mode : "rb", &readSize);
    if (buffer && size) *size = readSize;
    if (!buffer && isPopupNotify()) {
        std::string msg = "Get data from file(" + filename + ") failed!";
        log("%s", msg.c_str());
        MessageBox(msg.c_str(), "Notification");
    }
    return buffer;
}

// Both hooks get the resolved path and are not called for a file that was not found. The contents
// hook only observes, its result being dropped, while the data hook replaces the read.
Data FileUtils::readContents(const std::string& filename)
{
    std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return Data();
    if (FileDataHook contents = _getContentsHook.load()) contents(fullPath);
    // Loaded once into a local, so the hook cannot become null between the test and the call.
    if (FileDataHook dataHook = _getDataHook.load()) return dataHook(fullPath);
    Data data;
    ssize_t size = 0;
    if (unsigned char* bytes = readFile(fullPath, "rb", &size)) data.fastSet(bytes, size);
    return data;
}

Data FileUtils::getDataFromFile(const std::string& filename) { return readContents(filename); }

std::string FileUtils::getStringFromFile(const std::string& filename)
{
    Data data = readContents(filename);
    if (data.isNull()) return std::string();
    // The explicit length keeps zero bytes inside the file, where a plain C string would stop.
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

// Keeps two lists in step: the entries as given and the same entries resolved against the root.
// The first is what a later change of root resolves again.
void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    std::unique_lock<std::shared_mutex> lock(_mutex);
    _originalSearchPaths.clear();
    _searchPaths.clear();
    for (const std::string& path : searchPaths) {
        if (path.empty()) continue;
        std::string dir = withTrailingSlash(path);
        _originalSearchPaths.push_back(dir);
        _searchPaths.push_back(resolveSearchPath(dir));
    }
    // Cleared while the exclusive lock is still held, so no lookup can put a path from the old
    // list back.
    std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
    _fullPathCache.clear();
}

// An entry at the front takes precedence over the others. Duplicates are not removed.
void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (path.empty()) return;
    std::unique_lock<std::shared_mutex> lock(_mutex);
    std::string dir = withTrailingSlash(path);
    if (front) {
        _originalSearchPaths.insert(_originalSearchPaths.begin(), dir);
        _searchPaths.insert(_searchPaths.begin(), resolveSearchPath(dir));
    } else {
        _originalSearchPaths.push_back(dir);
        _searchPaths.push_back(resolveSearchPath(dir));
    }
    std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
    _fullPathCache.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::shared_lock<std::shared_mutex> lock(_mutex);
    // A copy of the resolved list, so relative entries come back with the root in front.
    return _searchPaths;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    std::unique_lock<std::shared_mutex> lock(_mutex);
    _defaultResRootPath = withTrailingSlash(path);
    // Relative search paths hang off the root.
    _searchPaths.clear();
    // Built from the entries as given, not the resolved ones: when the root goes from "/a/" to
    // "/b/", "ui/" moves from "/a/ui/" to "/b/ui/" and absolute entries stay.
    for (const std::string& dir : _originalSearchPaths) _searchPaths.push_back(resolveSearchPath(dir));
    std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
    _fullPathCache.clear();
}

void FileUtils::setWritablePath(const std::string& writablePath)
{
    std::unique_lock<std::shared_mutex> lock(_mutex);
    _writablePath = withTrailingSlash(writablePath);
}

// A folder that was set is returned as it is, without being created. The default is worked out on
// each call after the lock is released, so disk work does not hold up setters.
std::string FileUtils::getWritablePath() const
{
    {
        std::shared_lock<std::shared_mutex> lock(_mutex);
        if (!_writablePath.empty()) return _writablePath;
    }
    std::string path = defaultWritablePath();
    // A failure is only logged and the path still returned, so callers learn of it when they
    // write. Without a home folder the path is empty.
    if (!path.empty() && !createDirectory(path.substr(0, path.size() - 1))) {
        log("FileUtils: cannot create the writable folder %s", path.c_str());
    }
    return path;
}

void FileUtils::setPopupNotify(bool notify) { _popupNotify.store(notify); }
bool FileUtils::isPopupNotify() const { return _popupNotify.load(); }

void FileUtils::registFileUtilsGetDataFunc(FileDataHook hook) { _getDataHook.store(hook); }
void FileUtils::registFileUtilsGetContentsFunc(FileDataHook hook) { _getContentsHook.store(hook); }

void FileUtils::purgeCachedEntries()
{
    // The shared lock is enough, as the path settings do not change; s_cacheMutex is what protects
    // the map from concurrent lookups.
    std::shared_lock<std::shared_mutex> lock(_mutex);
    std::lock_guard<std::mutex> cacheLock(s_cacheMutex);
    _fullPathCache.clear();
}

}  // namespace cocos2d
