/*
 * Fetches the version file into a string and packages into a file, both over libcurl's blocking
 * easy interface. The two entry points share applyOptions(), which limits schemes, redirects and
 * stalls, and perform(), which logs failures. They differ in the write callback, which receives
 * its state through a pointer and ends the transfer by returning fewer bytes than it was given.
 * For packages, the budget of free disk space is taken before the transfer and enforced as data
 * arrives, and a separate flag tells disk trouble from network trouble.
 */
#include "UpdateTransfer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include <curl/curl.h>

#include "DiskSpace.h"
#include "VersionFile.h"
#include "base/CCConsole.h"

namespace cocos2d::extension::transfer {

namespace {

constexpr long kStallSecondsByDefault = 30;
constexpr long kLowestBytesPerSecond = 1024;

// Owns one curl handle for the length of a transfer. Global initialisation runs once, even with
// several threads starting transfers, and comes before the first handle. The handle may be null
// and must be tested; copying is barred because two owners would both clean it up.
struct Easy {
    Easy()
    {
        static std::once_flag globalInit;
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        handle = curl_easy_init();
    }
    ~Easy()
    {
        if (handle) curl_easy_cleanup(handle);
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle = nullptr;
};

// False for a URL of another scheme: libcurl's protocol options refuse it as well, and redirects
// to one.
bool applyOptions(CURL* curl, const std::string& url, const Limits& limits)
{
    if (!accepts(url)) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A server must not send the client to file://, ftp:// or any other scheme.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which do not mix well with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An HTTP status of 400 or above becomes a failure, so an error page is not taken for a
    // version file or a package.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    if (limits.timeout > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.timeout));
    // A server that says nothing, or trickles, is given up as well.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowestBytesPerSecond);
    // The transfer is given up after staying below 1024 bytes per second for this long: a timeout
    // of 10 means 10 seconds, and 0 falls back to 30. Total time has no limit, so a large package
    // may take as long as it keeps flowing.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     limits.timeout > 0 ? static_cast<long>(limits.timeout) : kStallSecondsByDefault);
    return true;
}

CURLcode perform(CURL* curl, const std::string& url)
{
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) cocos2d::log("AssetsManager: %s: %s", url.c_str(), curl_easy_strerror(code));
    return code;
}

struct Text {
    std::string& body;
    bool tooLong = false;
};

size_t appendText(char* data, size_t size, size_t count, void* userdata)
{
    auto* text = static_cast<Text*>(userdata);
    const size_t bytes = size * count;
    // Compares with the room left instead of adding up sizes. The subtraction cannot wrap, as the
    // body never grows past the limit.
    if (bytes > kTextLimitBytes - text->body.size()) {
        text->tooLong = true;
        return 0;  // ends the transfer
    }
    text->body.append(data, bytes);
    return bytes;
}

struct Download {
    FILE* file = nullptr;
    uint64_t budget = 0;
    uint64_t written = 0;
    bool fileError = false;
};

size_t writeFile(char* data, size_t size, size_t count, void* userdata)
{
    auto* download = static_cast<Download*>(userdata);
    const size_t bytes = size * count;
    // With a budget of 1000 and 900 already written, a chunk of 200 exceeds the remaining 100 and
    // is refused whole.
    if (bytes > download->budget - download->written) {
        cocos2d::log("AssetsManager: the package would leave too little free space");
        download->fileError = true;
        return 0;  // ends the transfer
    }
    const size_t written = std::fwrite(data, 1, bytes, download->file);
    download->written += written;
    if (written != bytes) download->fileError = true;
    return written;
}

int reportProgress(void* userdata, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const auto* progress = static_cast<const Progress*>(userdata);
    // The total is 0 while the server has not stated a length, and then nothing is reported.
    // Otherwise 50 of 200 bytes gives 25.0.
    if (total > 0 && *progress) (*progress)(100.0f * static_cast<float>(received) / static_cast<float>(total));
    return 0;
}

}  // namespace

bool accepts(const std::string& url)
{
    if (versionfile::isFetchable(url)) return true;
    cocos2d::log("AssetsManager: refused \"%s\": only http and https are fetched", url.c_str());
    return false;
}

bool fetchText(const std::string& url, const Limits& limits, std::string& body)
{
    Easy easy;
    if (easy.handle == nullptr) return false;
    body.clear();
    if (!applyOptions(easy.handle, url, limits)) return false;
    Text text{body};
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, appendText);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &text);
    const bool ok = perform(easy.handle, url) == CURLE_OK;
    if (text.tooLong) cocos2d::log("AssetsManager: %s: the version file is over %zu KiB", url.c_str(), kTextLimitBytes >> 10);
    // Part of a version file must not be parsed as if it were complete.
    if (!ok) body.clear();
    return ok;
}

bool downloadFile(const std::string& url, const std::string& path, const Limits& limits, const Progress& progress,
                  bool& fileError)
{
    fileError = false;
    Easy easy;
    if (easy.handle == nullptr || !applyOptions(easy.handle, url, limits)) return false;
    Download download;
    // The folder is asked, since the file itself does not exist yet; a bare file name yields an
    // empty folder, which budget() reads as the current one.
    download.budget = diskspace::budget(std::filesystem::path(path).parent_path().string());
    if (download.budget == 0) {
        cocos2d::log("AssetsManager: too little free space for %s", path.c_str());
        fileError = true;
        return false;
    }
    download.file = std::fopen(path.c_str(), "wb");
    if (download.file == nullptr) {
        cocos2d::log("AssetsManager: cannot create %s", path.c_str());
        fileError = true;
        return false;
    }
    // A stated length past the budget is refused before any of the body comes.
    curl_easy_setopt(easy.handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<uint64_t>(download.budget, INT64_MAX)));
    // This check on the running count also covers a server that states no length.
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(easy.handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFODATA, &progress);
    const CURLcode code = perform(easy.handle, url);
    bool ok = code == CURLE_OK;
    // Exceeding the size limit means too little disk space here, so it counts as a file error
    // although libcurl reports it.
    fileError = download.fileError || code == CURLE_FILESIZE_EXCEEDED;
    // The file is closed whatever the outcome, but a failed close matters only after a good
    // transfer: the last buffered bytes may not have reached the disk.
    if (std::fclose(download.file) != 0 && ok) {
        cocos2d::log("AssetsManager: cannot write %s", path.c_str());
        fileError = true;
        ok = false;
    }
    // Removed after closing, so no partial package is left behind.
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace cocos2d::extension::transfer
