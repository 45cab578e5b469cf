#include "extensions/assets-manager/AssetsManagerIncrement.h"

#include <rapidjson/document.h>

#include "base/CCConsole.h"

NS_CC_BEGIN
namespace extension {

namespace {

// A package URL of the version file: absolute as it is, else next to the version file.
std::string resolveUrl(const std::string& versionFileUrl, const std::string& url)
{
    if (url.find("://") != std::string::npos) return url;
    const auto slash = versionFileUrl.find_last_of('/');
    return (slash == std::string::npos ? std::string() : versionFileUrl.substr(0, slash + 1)) + url;
}

const char* stringMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : nullptr;
}

}  // namespace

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
    error = ErrorCode::NETWORK;
    std::string body;
    if (settings.versionFileUrl.empty() || !fetchText(settings, settings.versionFileUrl, body)) return false;
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    const char* newest = document.HasParseError() ? nullptr : stringMember(document, "version");
    if (newest == nullptr || *newest == '\0') {
        cocos2d::log("AssetsManagerIncrement: %s is no version file", settings.versionFileUrl.c_str());
        return false;
    }
    if (settings.storedVersion == newest) {
        error = ErrorCode::NO_NEW_VERSION;
        return false;
    }

    // The packages after the stored version, when the chain lists it and leads to the newest.
    std::vector<Package> steps;
    bool afterStored = false;
    const auto packages = document.IsObject() ? document.FindMember("packages") : document.MemberEnd();
    if (!settings.storedVersion.empty() && packages != document.MemberEnd() && packages->value.IsArray()) {
        for (const auto& entry : packages->value.GetArray()) {
            const char* version = stringMember(entry, "version");
            const char* url = stringMember(entry, "url");
            if (version == nullptr || url == nullptr) {
                steps.clear();
                afterStored = false;
                break;
            }
            if (afterStored) steps.push_back(Package{resolveUrl(settings.versionFileUrl, url), version});
            if (settings.storedVersion == version) afterStored = true;
        }
    }
    if (afterStored && !steps.empty() && steps.back().version == newest) {
        plan = std::move(steps);
    } else {
        plan.push_back(Package{settings.packageUrl, newest});
    }
    return true;
}

}  // namespace extension
NS_CC_END
