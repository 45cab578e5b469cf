#pragma once
// The version files of the asset managers, read apart from their download so that any text the
// server sends can be checked on its own.

#include <string>
#include <vector>

namespace cocos2d::extension::versionfile {

// One package to download and unpack, and the version stored once it is unpacked.
struct Step {
    std::string url;
    std::string version;
};

enum class Verdict {
    Update,        // the plan holds the packages to apply, in order
    NoNewVersion,  // the stored version is the newest
    Invalid,       // the text is no version file
    Refused,       // a package to apply has a URL that is not fetchable (nothing is planned)
};

// An http:// or https:// URL (the scheme in any case): the only ones an update fetches.
bool isFetchable(const std::string& url);

// AssetsManager's file: the newest version as plain text (blanks around it ignored); an empty
// one means there is nothing new.
Verdict planPlain(const std::string& body, const std::string& packageUrl, const std::string& storedVersion,
                  std::vector<Step>& plan);

// AssetsManagerIncrement's JSON file: {"version": newest, "packages": [{"version", "url"}...]}.
// Only the packages after the stored version when the chain lists it and ends at the newest,
// else the whole package of packageUrl. A package URL without a scheme is taken relative to the
// version file's folder.
Verdict planIncremental(const std::string& body, const std::string& versionFileUrl, const std::string& packageUrl,
                        const std::string& storedVersion, std::vector<Step>& plan);

}  // namespace cocos2d::extension::versionfile
