/*
 * Compares the newest version a server names with the stored one and plans the packages to apply.
 * Both planners reduce the text to a version first and return early when there is nothing to do.
 * Otherwise they fill the caller's plan and pass it through checked(), so Update comes only with
 * fetchable URLs. A single whole package is appended to `plan`, so callers hand in an empty one.
 */
#include "VersionFile.h"

#include <cctype>

#include <rapidjson/document.h>

namespace cocos2d::extension::versionfile {

namespace {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A relative URL replaces what follows the last slash: "p1.zip" listed by "dir/v.json" becomes
// "dir/p1.zip".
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

// Update, or Refused (with nothing planned) when a step could not be fetched.
Verdict checked(std::vector<Step>& plan)
{
    for (const Step& step : plan) {
        if (!isFetchable(step.url)) {
            plan.clear();
            return Verdict::Refused;
        }
    }
    return Verdict::Update;
}

}  // namespace

bool isFetchable(const std::string& url)
{
    const auto end = url.find("://");
    if (end == std::string::npos) return false;
    std::string scheme = url.substr(0, end);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

Verdict planPlain(const std::string& body, const std::string& packageUrl, const std::string& storedVersion,
                  std::vector<Step>& plan)
{
    const std::string newest = trimmed(body);
    if (newest.empty() || newest == storedVersion) return Verdict::NoNewVersion;
    plan.push_back(Step{packageUrl, newest});
    return checked(plan);
}

Verdict planIncremental(const std::string& body, const std::string& versionFileUrl, const std::string& packageUrl,
                        const std::string& storedVersion, std::vector<Step>& plan)
{
    rapidjson::Document document;
    // Iterative: a deeply nested text must not exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    const char* newest = document.HasParseError() ? nullptr : stringMember(document, "version");
    if (newest == nullptr || *newest == '\0') return Verdict::Invalid;
    if (storedVersion == newest) return Verdict::NoNewVersion;

    std::vector<Step> steps;
    bool afterStored = false;
    // FindMember needs an object; that the version was found above proves the document is one.
    const auto packages = document.FindMember("packages");
    if (!storedVersion.empty() && packages != document.MemberEnd() && packages->value.IsArray()) {
        for (const auto& entry : packages->value.GetArray()) {
            const char* version = stringMember(entry, "version");
            const char* url = stringMember(entry, "url");
            // One malformed entry gives up the whole chain, since skipping it would leave out a
            // step.
            if (version == nullptr || url == nullptr) {
                steps.clear();
                afterStored = false;
                break;
            }
            // Pushed before the comparison, so the stored version's own package stays out: stored
            // 1.1 in 1.0, 1.1, 1.2, 1.3 plans 1.2 and 1.3.
            if (afterStored) steps.push_back(Step{resolveUrl(versionFileUrl, url), version});
            if (storedVersion == version) afterStored = true;
        }
    }
    // A chain that stops short of the newest version is not used: with newest 1.4, that list gives
    // the whole package instead.
    if (afterStored && !steps.empty() && steps.back().version == newest) {
        plan = std::move(steps);
    } else {
        plan.push_back(Step{packageUrl, newest});
    }
    return checked(plan);
}

}  // namespace cocos2d::extension::versionfile
