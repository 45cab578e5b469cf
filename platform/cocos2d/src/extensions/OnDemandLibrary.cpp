/*
 * Wraps dlopen and dlsym so that callers need no null checks, because a failure is logged and
 * aborts.
 */
#include "OnDemandLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

#include "base/CCConsole.h"

namespace cocos2d::ondemand {

void* openLibrary(const char* soname)
{
    // RTLD_LOCAL keeps the library's symbols out of the global scope, so look-ups go through the
    // handle.
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        log("cannot load %s: %s", soname, dlerror());
        std::abort();
    }
    return handle;
}

void* findSymbol(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        log("cannot find %s: %s", name, dlerror());
        std::abort();
    }
    return symbol;
}

}  // namespace cocos2d::ondemand
