#include "RBFileMonitor.h"

#include <cctype>
#include <list>
#include <mutex>
#include <set>

#include "CCLuaEngine.h"
#include "HelperFunc.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"
#include "tolua_fix.h"

namespace {

// What the contents hook shares with the main thread. Loading threads may still read files while
// the process ends, so it is made once and never destroyed.
struct PendingFiles {
    std::mutex pendingFilesLock;
    std::list<std::string> pendingFiles;  // noted and not yet handled, in the order noted
    int monitorHandler = 0;               // 0: none, and nothing is noted
};

PendingFiles& shared()
{
    static PendingFiles* const pending = new PendingFiles();
    return *pending;
}

RBFileMonitor fileMonitor;
std::set<std::string> monitoredExtensions;  // main thread only

int currentHandler()
{
    PendingFiles& pending = shared();
    std::lock_guard<std::mutex> lock(pending.pendingFilesLock);
    return pending.monitorHandler;
}

// Sets the handler and releases the one it replaces, outside the lock.
void replaceHandler(int handler)
{
    PendingFiles& pending = shared();
    int previous = 0;
    {
        std::lock_guard<std::mutex> lock(pending.pendingFilesLock);
        previous = pending.monitorHandler;
        pending.monitorHandler = handler;
    }
    if (previous != 0) cocos2d::LuaEngine::getInstance()->removeScriptHandler(previous);
}

std::string lowerCaseExtension(const std::string& path)
{
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

RBFileMonitor::~RBFileMonitor() = default;

void RBFileMonitor::update(float /*dt*/)
{
    PendingFiles& pending = shared();
    std::list<std::string> tempList;
    {
        std::lock_guard<std::mutex> lock(pending.pendingFilesLock);
        if (pending.pendingFiles.empty()) return;
        tempList.swap(pending.pendingFiles);
    }

    cocos2d::LuaStack* stack = cocos2d::LuaEngine::getInstance()->getLuaStack();
    std::string lastName;
    for (auto it = tempList.begin(); it != tempList.end(); ++it) {
        if (*it == lastName) continue;
        // The handler may switch monitoring off or replace itself: read it for every path, and
        // keep the paths that no handler got for the next one, ahead of those noted since.
        const int handler = currentHandler();
        if (handler == 0) {
            std::lock_guard<std::mutex> lock(pending.pendingFilesLock);
            pending.pendingFiles.splice(pending.pendingFiles.begin(), tempList, it, tempList.end());
            return;
        }
        lastName = *it;
        if (it->size() < 4) continue;
        if (monitoredExtensions.find(lowerCaseExtension(*it)) == monitoredExtensions.end()) continue;
        stack->clean();
        stack->pushString(it->c_str(), static_cast<int>(it->size()));
        stack->executeFunctionByHandler(handler, 1);
    }
}

cocos2d::Data fileMonitorGetContentsHook(const std::string& path)
{
    PendingFiles& pending = shared();
    // Allocated before the lock is taken: the reading threads hold it only for the splice.
    std::list<std::string> noted{path};
    {
        std::lock_guard<std::mutex> lock(pending.pendingFilesLock);
        if (pending.monitorHandler != 0) pending.pendingFiles.splice(pending.pendingFiles.end(), noted);
    }
    return cocos2d::Data();
}

void HelperFunc::addMonitorFile(lua_State* L)
{
    if (!lua_isstring(L, 2)) return;
    // A copy, so that a number argument stays a number on the stack.
    lua_pushvalue(L, 2);
    size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    monitoredExtensions.emplace(text, size);
    lua_pop(L, 1);
}

void HelperFunc::clearAllMonitorFiles()
{
    monitoredExtensions.clear();
}

void HelperFunc::enableFileMonitor(lua_State* L)
{
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (lua_toboolean(L, 2)) {
        replaceHandler(toluafix_ref_function(L, 3, 0));
        files->registFileUtilsGetContentsFunc(fileMonitorGetContentsHook);
        // Once scheduled, however often it is switched on.
        scheduler->unschedule(CC_SCHEDULE_SELECTOR(RBFileMonitor::update), &fileMonitor);
        scheduler->schedule(CC_SCHEDULE_SELECTOR(RBFileMonitor::update), &fileMonitor, 0.0f, false);
    } else {
        scheduler->unschedule(CC_SCHEDULE_SELECTOR(RBFileMonitor::update), &fileMonitor);
        files->registFileUtilsGetContentsFunc(nullptr);
        replaceHandler(0);
    }
}
