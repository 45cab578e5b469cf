#pragma once
// Updates a game's resources from a web server: fetches a version file, compares it with the
// version stored under the writable path, downloads the package (libcurl), unpacks it (libzip)
// into the storage path, stores the new version and puts the storage path first among the search
// paths. The network and unpacking work runs on a thread of its own; every notification reaches
// the delegate and the callables on the main thread, through the scheduler. Only http and https
// URLs are fetched; a package that fails leaves the storage path and the stored version as they
// were (see UpdateTransfer.h and PackageUnpacker.h for the bounds).

#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "2d/CCNode.h"

NS_CC_BEGIN
namespace extension {

class AssetsManagerDelegateProtocol {
public:
    virtual ~AssetsManagerDelegateProtocol() {}
    virtual void onError(int errorCode) { (void)errorCode; }
    virtual void onProgress(int percent) { (void)percent; }
    virtual void onSuccess() {}
    // The same progress as onProgress, not rounded.
    virtual void onProgressFloat(float percent) { (void)percent; }
};

class AssetsManager : public Node {
public:
    enum class ErrorCode {
        CREATE_FILE,     // the package or the version could not be written, or too little free space
        NETWORK,         // a download failed (unreachable, time-out, HTTP error, a URL or redirect
                         // that is not http or https, a version file over 256 KiB)
        NO_NEW_VERSION,  // the stored version is the newest
        UNCOMPRESS,      // the package is no ZIP archive, or an entry would land outside the storage path
    };

    using ErrorCallback = std::function<void(int errorCode)>;
    using ProgressCallback = std::function<void(int percent)>;
    using SuccessCallback = std::function<void()>;
    using ProgressFloatCallback = std::function<void(float percent)>;

    // Null leaves a setting unset (its getter then answers null).
    explicit AssetsManager(const char* packageUrl = nullptr, const char* versionFileUrl = nullptr,
                           const char* storagePath = nullptr);
    ~AssetsManager() override;

    static AssetsManager* create(const char* packageUrl, const char* versionFileUrl, const char* storagePath,
                                 const ErrorCallback& errorCallback, const ProgressCallback& progressCallback,
                                 const SuccessCallback& successCallback,
                                 const ProgressFloatCallback& progressFloatCallback);

    // Fetches the version file now (blocking): true when there is a newer version to download.
    virtual bool checkUpdate();
    // Checks and, when there is something new, downloads and unpacks it, off the main thread.
    // Does nothing while an update runs; the update is over when its last notification runs.
    virtual void update();
    using Node::update;  // the scheduler's update(float) stays reachable

    const char* getPackageUrl() const { return _packageUrl.get(); }
    void setPackageUrl(const char* packageUrl) { _packageUrl.set(packageUrl); }
    const char* getVersionFileUrl() const { return _versionFileUrl.get(); }
    void setVersionFileUrl(const char* versionFileUrl) { _versionFileUrl.set(versionFileUrl); }
    // Always with a trailing '/'.
    const char* getStoragePath() const { return _storagePath.get(); }
    void setStoragePath(const char* storagePath);

    // The version stored for this storage path; "" when none.
    std::string getVersion();
    // Forgets the stored version, so the next update downloads again.
    void deleteVersion();

    // Seconds; 0 keeps libcurl's connect time-out. Also how long a transfer may stay below 1 KiB/s
    // (30 s for 0).
    void setConnectionTimeout(unsigned int timeout) { _connectionTimeout = timeout; }
    unsigned int getConnectionTimeout() const { return _connectionTimeout; }

    // Not owned.
    void setDelegate(AssetsManagerDelegateProtocol* delegate) { _delegate = delegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return _delegate; }

    bool isUpdating() const { return _updating.load(); }

protected:
    // One package to download and unpack, and the version stored once it is unpacked.
    struct Package {
        std::string url;
        std::string version;
    };

    // What a check or an update works on: copied on the main thread, so the worker never reads
    // settings the scripts may change meanwhile.
    struct Settings {
        std::string packageUrl;
        std::string versionFileUrl;
        std::string storagePath;
        std::string storedVersion;
        unsigned int timeout = 0;
    };

    // The create of a manager class: autoreleased, with the callables.
    template <class Manager>
    static Manager* createManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath,
                                  const ErrorCallback& errorCallback, const ProgressCallback& progressCallback,
                                  const SuccessCallback& successCallback,
                                  const ProgressFloatCallback& progressFloatCallback)
    {
        auto* manager = new (std::nothrow) Manager(packageUrl, versionFileUrl, storagePath);
        if (manager == nullptr) return nullptr;
        manager->autorelease();
        manager->_errorCallback = errorCallback;
        manager->_progressCallback = progressCallback;
        manager->_successCallback = successCallback;
        manager->_progressFloatCallback = progressFloatCallback;
        return manager;
    }

    // Reads the version file and decides what to download, in order. Returns false with the
    // error to report when there is nothing to do. Called on the main thread or the worker.
    virtual bool planUpdate(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const;

    // The version file's body; false on any network failure.
    static bool fetchText(const Settings& settings, const std::string& url, std::string& body);

private:
    class OptionalText {
    public:
        void set(const char* text)
        {
            _isSet = text != nullptr;
            _text = text ? text : "";
        }
        const char* get() const { return _isSet ? _text.c_str() : nullptr; }
        std::string value() const { return _text; }

    private:
        std::string _text;
        bool _isSet = false;
    };

    Settings snapshot();
    // planUpdate, once the scripts' own URLs are known to be fetchable.
    bool planFetchable(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const;
    void runUpdate(Settings settings);
    bool applyPackage(const Settings& settings, const Package& package, ErrorCode& error);
    void addStorageToSearchPaths(const std::string& storagePath);

    // Delivery on the main thread. The worker holds a reference for its whole run, given up after
    // its last notification, which ends the update before it runs (so it may start another); a
    // check on the main thread takes one per notification.
    enum class From { MainThread, Worker, WorkersLast };
    void post(std::function<void()> notification, From from);
    void notifyError(ErrorCode code, From from);
    void notifyProgress(float percent);
    void notifySuccess(const std::string& storagePath);

    OptionalText _packageUrl;
    OptionalText _versionFileUrl;
    OptionalText _storagePath;
    unsigned int _connectionTimeout = 0;
    AssetsManagerDelegateProtocol* _delegate = nullptr;

    ErrorCallback _errorCallback;
    ProgressCallback _progressCallback;
    SuccessCallback _successCallback;
    ProgressFloatCallback _progressFloatCallback;

    std::atomic<bool> _updating{false};
    std::thread _worker;
};

}  // namespace extension
NS_CC_END
