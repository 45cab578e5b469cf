#pragma once
// HTTP transfers of the asset manager, on libcurl: only http and https are fetched (redirects
// included), HTTP errors count as failures, a transfer slower than 1 KiB/s for the time-out is
// given up, a version file is read up to 256 KiB and a download never takes the free space of its
// file system below the margin of DiskSpace.h. libcurl's certificate checks stay on.

#include <cstddef>
#include <functional>
#include <string>

namespace cocos2d::extension::transfer {

constexpr size_t kTextLimitBytes = 256u << 10;

// Seconds; 0 keeps libcurl's connect time-out and gives up a transfer after 30 s below 1 KiB/s.
struct Limits {
    unsigned int timeout = 0;
};

// Percent of the body received, when its size is known.
using Progress = std::function<void(float percent)>;

// True for an http or https URL; the refusal of any other is logged.
bool accepts(const std::string& url);

// False on any failure, and for a body over kTextLimitBytes.
bool fetchText(const std::string& url, const Limits& limits, std::string& body);
// Writes the body to `path` (replaced); false when the file cannot be made or written, when the
// body would not leave the margin free, or when the transfer fails (the file is then removed).
// `fileError` tells the file's failures apart.
bool downloadFile(const std::string& url, const std::string& path, const Limits& limits, const Progress& progress,
                  bool& fileError);

}  // namespace cocos2d::extension::transfer
