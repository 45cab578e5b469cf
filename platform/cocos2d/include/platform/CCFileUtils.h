#pragma once
#include <atomic>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>
#include "base/CCData.h"
#include "base/CCValue.h"

NS_CC_BEGIN

// File lookup and whole-file reads. Every operation may be called from several threads at once
// (the engine's loading threads): the search paths and the lookup cache sit behind a shared
// mutex, and the two hooks are read atomically.
class FileUtils {
public:
    using FileDataHook = Data (*)(const std::string& fullPath);

    static FileUtils* getInstance();
    static void destroyInstance();

    virtual ~FileUtils();

    // Full path of a name: an absolute name (leading '/') as it is when the file exists; a
    // relative one under each search path in order, then under the default resource root, then
    // as given (relative to the working directory). "" when no such file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    bool createDirectory(const std::string& dirPath) const;  // with every missing parent

    // Content reads: through the data hook when one is set (it gets the full path); the
    // contents hook hears the full path of every such read.
    std::string getStringFromFile(const std::string& filename);
    Data getDataFromFile(const std::string& filename);

    // Raw whole-file read of the named file (looked up as above): a malloc'd buffer the caller
    // frees, null when the file cannot be read. Never through the hooks.
    unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size);

    // Directories get a trailing '/'. A relative entry is taken under the default resource root.
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;  // a snapshot, in lookup order

    void setDefaultResourceRootPath(const std::string& path);

    // Default: $XDG_DATA_HOME/stonewake/ (or ~/.local/share/stonewake/), created when asked for.
    void setWritablePath(const std::string& writablePath);
    std::string getWritablePath() const;

    void setPopupNotify(bool notify);
    bool isPopupNotify() const;

    void registFileUtilsGetDataFunc(FileDataHook hook);      // null removes it
    void registFileUtilsGetContentsFunc(FileDataHook hook);  // null removes it; result ignored

    void purgeCachedEntries();

protected:
    FileUtils();

private:
    std::string resolveSearchPath(const std::string& entry) const;  // caller holds the lock
    std::string lookUp(const std::string& filename) const;          // caller holds the lock
    Data readContents(const std::string& filename);

    mutable std::shared_mutex _mutex;
    std::vector<std::string> _originalSearchPaths;  // as set, with trailing '/'
    std::vector<std::string> _searchPaths;          // resolved against the resource root
    std::string _defaultResRootPath;
    std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;

    std::atomic<bool> _popupNotify{true};
    std::atomic<FileDataHook> _getDataHook{nullptr};
    std::atomic<FileDataHook> _getContentsHook{nullptr};
};

NS_CC_END
