#include "UpdateTransfer.h"

#include <cstdio>
#include <mutex>

#include <curl/curl.h>

#include "base/CCConsole.h"

namespace cocos2d::extension::transfer {

namespace {

constexpr long kStallSecondsByDefault = 30;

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

void applyOptions(CURL* curl, const std::string& url, const Limits& limits)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    // A server must not send the client to file://, ftp:// or any other scheme.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (limits.timeout > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.timeout));
    // A server that accepts the connection and then says nothing is given up as well.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     limits.timeout > 0 ? static_cast<long>(limits.timeout) : kStallSecondsByDefault);
}

bool perform(CURL* curl, const std::string& url)
{
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) return true;
    cocos2d::log("AssetsManager: %s: %s", url.c_str(), curl_easy_strerror(code));
    return false;
}

size_t appendText(char* data, size_t size, size_t count, void* userdata)
{
    static_cast<std::string*>(userdata)->append(data, size * count);
    return size * count;
}

size_t writeFile(char* data, size_t size, size_t count, void* userdata)
{
    return std::fwrite(data, size, count, static_cast<FILE*>(userdata)) * size;
}

int reportProgress(void* userdata, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const auto* progress = static_cast<const Progress*>(userdata);
    if (total > 0 && *progress) (*progress)(100.0f * static_cast<float>(received) / static_cast<float>(total));
    return 0;
}

}  // namespace

bool fetchText(const std::string& url, const Limits& limits, std::string& body)
{
    Easy easy;
    if (easy.handle == nullptr) return false;
    body.clear();
    applyOptions(easy.handle, url, limits);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, appendText);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, &body);
    return perform(easy.handle, url);
}

bool downloadFile(const std::string& url, const std::string& path, const Limits& limits, const Progress& progress,
                  bool& fileError)
{
    fileError = false;
    Easy easy;
    if (easy.handle == nullptr) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        cocos2d::log("AssetsManager: cannot create %s", path.c_str());
        fileError = true;
        return false;
    }
    applyOptions(easy.handle, url, limits);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(easy.handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFODATA, &progress);
    bool ok = perform(easy.handle, url);
    if (std::fclose(file) != 0 && ok) {
        cocos2d::log("AssetsManager: cannot write %s", path.c_str());
        fileError = true;
        ok = false;
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace cocos2d::extension::transfer
