// libcurl for the asset updates, loaded on first use (see OnDemandLibrary.h).
#define CURL_DISABLE_TYPECHECK  // curl_easy_setopt is defined here, not wrapped in its checking macro
#include <curl/curl.h>

#include <cstdarg>

#include "OnDemandLibrary.h"

namespace {

void* curl()
{
    static void* const handle = cocos2d::ondemand::openLibrary("libcurl.so.4");
    return handle;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    SW_ON_DEMAND(curl, curl_global_init);
    return real(flags);
}

CURL* curl_easy_init(void)
{
    SW_ON_DEMAND(curl, curl_easy_init);
    return real();
}

// Every option takes one argument, whose kind the option's number range gives.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    SW_ON_DEMAND(curl, curl_easy_setopt);
    va_list args;
    // libcurl's own signature: its enum parameter before the '...' is what libcurl itself starts
    // the list from, well defined on the ABIs it runs on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wvarargs"
    va_start(args, option);
#pragma GCC diagnostic pop
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(handle, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = real(handle, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = real(handle, option, va_arg(args, void (*)(void)));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = real(handle, option, va_arg(args, curl_off_t));
    } else {
        result = real(handle, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* handle)
{
    SW_ON_DEMAND(curl, curl_easy_perform);
    return real(handle);
}

void curl_easy_cleanup(CURL* handle)
{
    SW_ON_DEMAND(curl, curl_easy_cleanup);
    real(handle);
}

const char* curl_easy_strerror(CURLcode code)
{
    SW_ON_DEMAND(curl, curl_easy_strerror);
    return real(code);
}

}  // extern "C"
