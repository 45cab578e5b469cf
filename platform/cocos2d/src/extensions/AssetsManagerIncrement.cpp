/*
 * Plans an update that walks through a chain of versions, from the stored one to the newest the
 * version file offers, rather than one jump. The planning override fetches the version file's
 * text, lets versionfile::planIncremental turn it into steps, and hands those back as packages in
 * the same order. It neither downloads packages nor stores anything.
 */
#include "extensions/assets-manager/AssetsManagerIncrement.h"

#include "VersionFile.h"
#include "base/CCConsole.h"

NS_CC_BEGIN
namespace extension {

AssetsManagerIncrement::AssetsManagerIncrement(const char* packageUrl, const char* versionFileUrl,
                                               const char* storagePath)
    : AssetsManager(packageUrl, versionFileUrl, storagePath)
{
}

AssetsManagerIncrement* AssetsManagerIncrement::create(const char* packageUrl, const char* versionFileUrl,
                                                       const char* storagePath, const ErrorCallback& errorCallback,
                                                       const ProgressCallback& progressCallback,
                                                       const SuccessCallback& successCallback,
                                                       const ProgressFloatCallback& progressFloatCallback)
{
    return createManager<AssetsManagerIncrement>(packageUrl, versionFileUrl, storagePath, errorCallback,
                                                 progressCallback, successCallback, progressFloatCallback);
}

bool AssetsManagerIncrement::planUpdate(const Settings& settings, std::vector<Package>& plan, ErrorCode& error) const
{
    // NETWORK is set up front and stands for the failed fetch, an unreadable version file and a
    // refused package URL alike; NoNewVersion is the one verdict that replaces it. On success the
    // caller must go by the return value, since error still holds NETWORK.
    error = ErrorCode::NETWORK;
    std::string body;
    if (settings.versionFileUrl.empty() || !fetchText(settings, settings.versionFileUrl, body)) return false;
    std::vector<versionfile::Step> steps;
    const versionfile::Verdict verdict =
        versionfile::planIncremental(body, settings.versionFileUrl, settings.packageUrl, settings.storedVersion, steps);
    if (verdict == versionfile::Verdict::Invalid) {
        cocos2d::log("AssetsManagerIncrement: %s is no version file", settings.versionFileUrl.c_str());
        return false;
    }
    if (verdict == versionfile::Verdict::Refused) {
        cocos2d::log("AssetsManagerIncrement: %s names a package that is not http or https",
                     settings.versionFileUrl.c_str());
        return false;
    }
    if (verdict == versionfile::Verdict::NoNewVersion) {
        error = ErrorCode::NO_NEW_VERSION;
        return false;
    }
    // Packages are appended, so whatever the caller already had in plan stays in front.
    for (versionfile::Step& step : steps) plan.push_back(Package{std::move(step.url), std::move(step.version)});
    return true;
}

}  // namespace extension
NS_CC_END
