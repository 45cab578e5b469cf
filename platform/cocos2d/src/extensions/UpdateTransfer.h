#pragma once
// HTTP transfers of the asset manager, on libcurl: redirects are followed only to http and https,
// HTTP errors count as failures, and a transfer that stalls for the time-out is given up.

#include <functional>
#include <string>

namespace cocos2d::extension::transfer {

// Seconds; 0 keeps libcurl's connect time-out and gives up a transfer after 30 s without data.
struct Limits {
    unsigned int timeout = 0;
};

// Percent of the body received, when its size is known.
using Progress = std::function<void(float percent)>;

bool fetchText(const std::string& url, const Limits& limits, std::string& body);
// Writes the body to `path` (replaced); false when the file cannot be made or the transfer fails
// (the file is then removed). `fileError` tells the two apart.
bool downloadFile(const std::string& url, const std::string& path, const Limits& limits, const Progress& progress,
                  bool& fileError);

}  // namespace cocos2d::extension::transfer
