#include "AppDelegate.h"

#include <string>

#include "CCLuaEngine.h"
#include "ConfigParser.h"
#include "FileDataHook.h"
#include "LaunchSecrets.h"
#include "SimulatorWin.h"
#include "lua_module_register.h"
#include "script_key.h"

USING_NS_CC;

namespace {

// The Lua stack's own line names only the script; this one says where it was looked for.
void logMissingProject(const std::string& entry)
{
    const std::string projectDir = SimulatorWin::getInstance()->getProjectConfig().getProjectDir();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isDirectoryExist(projectDir))
        log("project folder \"%s\" does not exist", launch_secrets::masked(projectDir).c_str());
    else if (!files->isFileExist(entry))
        log("project folder \"%s\" holds no entry script \"%s\"", launch_secrets::masked(projectDir).c_str(),
            launch_secrets::masked(entry).c_str());
}

} // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs()
{
    // The same attributes as the window host sets before it creates the GL view.
    SimulatorWin::initGLContextAttrs();
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // Built from the stored parts (script_key.h); live only for this step, never logged.
    std::string key = makeXxteaKey();
    std::string sign = makeXxteaSign();

    Director::getInstance()->setAnimationInterval(1.0f / 30.0f);

    LuaEngine* engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    lua_State* L = engine->getLuaStack()->getLuaState();
    lua_module_register(L);
    quick_module_register(L);
    register_all_packages();

    FileUtils::getInstance()->registFileUtilsGetDataFunc(fileUtilsGetDataHook);
    engine->getLuaStack()->setXXTEAKeyAndSign(key.c_str(), static_cast<int>(key.size()), sign.c_str(),
                                              static_cast<int>(sign.size()), ".lua");

    for (const auto& path : FileUtils::getInstance()->getSearchPaths())
        log("search path -> %s", launch_secrets::masked(path).c_str());

    std::string entry = ConfigParser::getInstance()->getEntryFile();
    if (entry.empty())
        entry = "src/main.lua";
    log(" startFile -> %s", launch_secrets::masked(entry).c_str());
    logMissingProject(entry);

    if (engine->executeScriptFile(entry.c_str()))
    {
        log("execute %s fail", launch_secrets::masked(entry).c_str());
        return false;
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
}
