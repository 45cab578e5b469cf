#pragma once
// An asset manager that updates in steps: its version file is JSON naming the newest version and
// the chain of packages that lead to it, each holding only what changed since the version before.
// A client at a version of the chain downloads and unpacks just the packages after it, in order;
// any other client (none stored yet, or a version the chain no longer lists) takes the whole
// package of the package URL. Each step's version is stored once its package is unpacked.
//
//   {"version": "1.2", "packages": [{"version": "1.1", "url": "patch-1.1.zip"},
//                                   {"version": "1.2", "url": "patch-1.2.zip"}]}
//
// A package URL without a scheme is taken relative to the version file's folder.

#include "extensions/assets-manager/AssetsManager.h"

NS_CC_BEGIN
namespace extension {

class AssetsManagerIncrement : public AssetsManager {
public:
    explicit AssetsManagerIncrement(const char* packageUrl = nullptr, const char* versionFileUrl = nullptr,
                                    const char* storagePath = nullptr);

    static AssetsManagerIncrement* create(const char* packageUrl, const char* versionFileUrl,
                                          const char* storagePath, const ErrorCallback& errorCallback,
                                          const ProgressCallback& progressCallback,
                                          const SuccessCallback& successCallback,
                                          const ProgressFloatCallback& progressFloatCallback);

    // The settings of this class, as its scripts reach them.
    const char* getPackageUrl() const { return AssetsManager::getPackageUrl(); }
    void setPackageUrl(const char* packageUrl) { AssetsManager::setPackageUrl(packageUrl); }
    const char* getVersionFileUrl() const { return AssetsManager::getVersionFileUrl(); }
    void setVersionFileUrl(const char* versionFileUrl) { AssetsManager::setVersionFileUrl(versionFileUrl); }
    const char* getStoragePath() const { return AssetsManager::getStoragePath(); }
    void setStoragePath(const char* storagePath) { AssetsManager::setStoragePath(storagePath); }
    std::string getVersion() { return AssetsManager::getVersion(); }
    void deleteVersion() { AssetsManager::deleteVersion(); }
    void setConnectionTimeout(unsigned int timeout) { AssetsManager::setConnectionTimeout(timeout); }
    unsigned int getConnectionTimeout() const { return AssetsManager::getConnectionTimeout(); }
    void setDelegate(AssetsManagerDelegateProtocol* delegate) { AssetsManager::setDelegate(delegate); }
    AssetsManagerDelegateProtocol* getDelegate() const { return AssetsManager::getDelegate(); }

protected:
    bool planUpdate(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const override;
};

}  // namespace extension
NS_CC_END
