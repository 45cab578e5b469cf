/*
 * Updates a folder of game assets: it fetches a version file, downloads the packages it calls for,
 * unpacks them and records the version reached. update() starts a worker thread on a snapshot of
 * the settings, while checkUpdate() only plans, on the calling thread. Results travel through
 * post() to the scheduler, so delegate and callbacks run where it performs its functions.
 * _updating allows one update at a time, and a reference taken in update() keeps the manager alive
 * until the last notification has run.
 */
#include "extensions/assets-manager/AssetsManager.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "PackageUnpacker.h"
#include "UpdateTransfer.h"
#include "VersionFile.h"
#include "base/CCConsole.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"

NS_CC_BEGIN
namespace extension {

namespace {

// The files of a storage path's updates (its stored version, the package being downloaded) lie
// under the writable path, named by a hash of the storage path, so that what a package unpacks
// can never overwrite them.
std::string updateFile(const std::string& storagePath, const char* suffix)
{
    // The stored version is found again by this name in later runs, so changing the arithmetic
    // would lose track of it.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : storagePath) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "assets-manager-%016llx%s", static_cast<unsigned long long>(hash), suffix);
    return FileUtils::getInstance()->getWritablePath() + name;
}

// A package is unpacked next to the storage path, on its file system, and moved into it once whole.
std::string stagingFolder(const std::string& storagePath)
{
    // Needs a path ending in '/', as setStoragePath() makes it: "/data/res/" gives
    // "/data/.res.unpacking/".
    const std::string folder = storagePath.substr(0, storagePath.size() - 1);  // without its '/'
    const auto slash = folder.find_last_of('/');
    const auto name = slash == std::string::npos ? 0 : slash + 1;
    return folder.substr(0, name) + "." + folder.substr(name) + ".unpacking/";
}

std::string storedVersionPath(const std::string& storagePath)
{
    return updateFile(storagePath, ".version");
}

std::string readStoredVersion(const std::string& storagePath)
{
    // A missing file reads as an empty version, which is also the state after deleteVersion().
    std::string version;
    if (FILE* file = std::fopen(storedVersionPath(storagePath).c_str(), "rb")) {
        char buffer[256];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) version.append(buffer, got);
        std::fclose(file);
    }
    return version;
}

// Written next to its place and renamed over it, so a crash leaves the old version or the new.
bool writeStoredVersion(const std::string& storagePath, const std::string& version)
{
    const std::string path = storedVersionPath(storagePath);
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(version.data(), 1, version.size(), file) == version.size();
    // fclose comes first so the file is closed in any case, and its result counts because buffered
    // bytes may only be written then.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

AssetsManager::AssetsManager(const char* packageUrl, const char* versionFileUrl, const char* storagePath)
{
    _packageUrl.set(packageUrl);
    _versionFileUrl.set(versionFileUrl);
    setStoragePath(storagePath);
    init();
}

AssetsManager::~AssetsManager()
{
    // What the user-object slot holds may be our delegate: let it go while this manager is whole.
    setUserObject(nullptr);
    // The worker holds a reference until its last notification has run, so it is finishing.
    if (_worker.joinable()) _worker.join();
}

AssetsManager* AssetsManager::create(const char* packageUrl, const char* versionFileUrl, const char* storagePath,
                                     const ErrorCallback& errorCallback, const ProgressCallback& progressCallback,
                                     const SuccessCallback& successCallback,
                                     const ProgressFloatCallback& progressFloatCallback)
{
    return createManager<AssetsManager>(packageUrl, versionFileUrl, storagePath, errorCallback, progressCallback,
                                        successCallback, progressFloatCallback);
}

void AssetsManager::setStoragePath(const char* storagePath)
{
    if (storagePath == nullptr || *storagePath == '\0') {
        _storagePath.set(storagePath);
        return;
    }
    std::string path = storagePath;
    // One spelling for a folder: without it "res" and "res/" would hash to different version
    // files, and stagingFolder() would cut off a letter.
    if (path.back() != '/') path += '/';
    _storagePath.set(path.c_str());
}

std::string AssetsManager::getVersion()
{
    return readStoredVersion(_storagePath.value());
}

void AssetsManager::deleteVersion()
{
    std::remove(storedVersionPath(_storagePath.value()).c_str());
}

AssetsManager::Settings AssetsManager::snapshot()
{
    // Copied on the caller's thread, so setters used during an update don't reach the worker.
    Settings settings;
    settings.packageUrl = _packageUrl.value();
    settings.versionFileUrl = _versionFileUrl.value();
    settings.storagePath = _storagePath.value();
    settings.storedVersion = getVersion();
    settings.timeout = _connectionTimeout;
    return settings;
}

bool AssetsManager::fetchText(const Settings& settings, const std::string& url, std::string& body)
{
    return transfer::fetchText(url, transfer::Limits{settings.timeout}, body);
}

bool AssetsManager::planUpdate(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const
{
    std::string body;
    if (settings.versionFileUrl.empty() || !fetchText(settings, settings.versionFileUrl, body)) {
        error = ErrorCode::NETWORK;
        return false;
    }
    std::vector<versionfile::Step> steps;
    const versionfile::Verdict verdict = versionfile::planPlain(body, settings.packageUrl, settings.storedVersion, steps);
    if (verdict == versionfile::Verdict::Refused) {
        cocos2d::log("AssetsManager: no http or https package URL");
        error = ErrorCode::NETWORK;
        return false;
    }
    // Any other verdict means there is nothing to install, which is reported as an error code too.
    if (verdict != versionfile::Verdict::Update) {
        error = ErrorCode::NO_NEW_VERSION;
        return false;
    }
    for (versionfile::Step& step : steps) plan.push_back(Package{std::move(step.url), std::move(step.version)});
    return true;
}

bool AssetsManager::planFetchable(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const
{
    for (const std::string* url : {&settings.versionFileUrl, &settings.packageUrl}) {
        // Both URLs are checked before anything is fetched; empty ones pass here and are left to
        // planUpdate().
        if (!url->empty() && !transfer::accepts(*url)) {
            error = ErrorCode::NETWORK;
            return false;
        }
    }
    return planUpdate(settings, plan, error);
}

bool AssetsManager::checkUpdate()
{
    // Returns false without a notification while an update runs; otherwise false comes with an
    // error notification, and the fetch blocks the caller.
    if (_updating) return false;
    std::vector<Package> plan;
    ErrorCode error = ErrorCode::NETWORK;
    if (planFetchable(snapshot(), plan, error)) return true;
    notifyError(error, From::MainThread);
    return false;
}

void AssetsManager::update()
{
    // exchange() tests and claims in one step, so two calls can't both start a worker.
    if (_updating.exchange(true)) return;
    // A finished thread stays joinable, and assigning over a joinable std::thread ends the
    // program.
    if (_worker.joinable()) _worker.join();
    if (_storagePath.value().empty()) {
        cocos2d::log("AssetsManager: no storage path");
        // Released by hand, since a MainThread notification doesn't clear the flag.
        _updating = false;
        notifyError(ErrorCode::CREATE_FILE, From::MainThread);
        return;
    }
    retain();  // released by the worker's last notification
    _worker = std::thread(&AssetsManager::runUpdate, this, snapshot());
}

void AssetsManager::runUpdate(Settings settings)
{
    // What a game that quit in the middle of an update left behind.
    std::error_code ignored;
    std::filesystem::remove(updateFile(settings.storagePath, ".download"), ignored);
    std::filesystem::remove_all(stagingFolder(settings.storagePath), ignored);

    std::vector<Package> plan;
    ErrorCode error = ErrorCode::NETWORK;
    bool ok = planFetchable(settings, plan, error);
    // Stops at the first failure; packages applied before it stay, with their version stored, so
    // the next update plans from there.
    for (size_t i = 0; ok && i < plan.size(); ++i) ok = applyPackage(settings, plan[i], error);
    // Exactly one closing notification is posted on either path; it clears _updating and drops the
    // reference taken in update().
    if (ok) {
        notifySuccess(settings.storagePath);
    } else {
        notifyError(error, From::WorkersLast);
    }
}

bool AssetsManager::applyPackage(const Settings& settings, const Package& package, ErrorCode& error)
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->createDirectory(settings.storagePath)) {
        error = ErrorCode::CREATE_FILE;
        return false;
    }
    const std::string download = updateFile(settings.storagePath, ".download");
    // Starts below zero so that 0 percent is reported too; after 12.3, a 12.9 is dropped and 13.0
    // goes out.
    int lastPercent = -1;
    auto progress = [this, &lastPercent](float percent) {
        // One notification per whole percent is plenty for a progress bar.
        if (static_cast<int>(percent) == lastPercent) return;
        lastPercent = static_cast<int>(percent);
        notifyProgress(percent);
    };
    bool fileError = false;
    if (package.url.empty() ||
        !transfer::downloadFile(package.url, download, transfer::Limits{settings.timeout}, progress, fileError)) {
        error = fileError ? ErrorCode::CREATE_FILE : ErrorCode::NETWORK;
        return false;
    }
    const Unpacked unpacked = unpackPackage(download, stagingFolder(settings.storagePath), settings.storagePath);
    // The archive goes whether or not it unpacked, so no later attempt meets it.
    std::remove(download.c_str());
    if (unpacked != Unpacked::Whole) {
        error = unpacked == Unpacked::Refused ? ErrorCode::UNCOMPRESS : ErrorCode::CREATE_FILE;
        return false;
    }
    // Only a package unpacked whole becomes the current version.
    if (!writeStoredVersion(settings.storagePath, package.version)) {
        // The files are already in place, but the old version still stands, so the next update is
        // planned from that one.
        error = ErrorCode::CREATE_FILE;
        return false;
    }
    return true;
}

void AssetsManager::addStorageToSearchPaths(const std::string& storagePath)
{
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& path : files->getSearchPaths()) {
        if (path == storagePath) {
            // The path is known already, but cached lookups may still point at files from before
            // the update.
            files->purgeCachedEntries();
            return;
        }
    }
    files->addSearchPath(storagePath, true);
}

void AssetsManager::post(std::function<void()> notification, From from)
{
    // A MainThread notification takes its own reference; the worker's run under the one from
    // update(), which only the last gives back.
    if (from == From::MainThread) retain();
    _scheduler->performFunctionInCocosThread([this, from, notification = std::move(notification)] {
        // Cleared before the notification, so a callback may call update() again at once.
        if (from == From::WorkersLast) _updating = false;
        notification();
        // Comes last because it may destroy the manager.
        if (from != From::Worker) release();
    });
}

void AssetsManager::notifyError(ErrorCode code, From from)
{
    post([this, code] {
        const int value = static_cast<int>(code);
        // The delegate is read when the notification runs, not when it is posted.
        if (_delegate) _delegate->onError(value);
        if (_errorCallback) _errorCallback(value);
    }, from);
}

void AssetsManager::notifyProgress(float percent)
{
    post([this, percent] {
        const int whole = static_cast<int>(percent);
        if (_delegate) {
            _delegate->onProgress(whole);
            _delegate->onProgressFloat(percent);
        }
        if (_progressCallback) _progressCallback(whole);
        if (_progressFloatCallback) _progressFloatCallback(percent);
    }, From::Worker);
}

void AssetsManager::notifySuccess(const std::string& storagePath)
{
    // The path is captured by value, since the worker's settings may be gone by the time this
    // runs.
    post([this, storagePath] {
        // Done before the callbacks, so they can already load the new files.
        addStorageToSearchPaths(storagePath);
        if (_delegate) _delegate->onSuccess();
        if (_successCallback) _successCallback();
    }, From::WorkersLast);
}

}  // namespace extension
NS_CC_END
