/*
 * Puts a small two-colour hero on disk and runs each test inside a window with a Lua engine. SetUp
 * opens the window before it creates the engine, and TearDown goes the other way: cached skeletons
 * and pooled objects go first, then the engine, then the window. The Lua helpers work on the state
 * that SetUp stores, so they need a SetUp that ran to its end.
 */
#include "skeleton_fixture.h"

#include "LuaScriptHandlerMgr.h"
#include "SpineFileCache.h"
#include "base/CCAutoreleasePool.h"
#include "lua_module_register.h"
#include "lua_run_chunk.h"
#include "spine/SkeletonAnimation.h"

namespace spinetest {

const char* const kHeroJson = R"({
  "skeleton": {"hash": "hero", "spine": "3.6.53", "width": 56, "height": 40},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 40, "y": 10, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "red"},
    {"name": "hand", "bone": "arm", "attachment": "blue", "color": "ffffffff"}
  ],
  "skins": {
    "default": {
      "body": {"red": {"width": 16, "height": 16}},
      "hand": {"blue": {"type": "region", "width": 16, "height": 16, "scaleX": 2}}
    }
  },
  "events": {"step": {"int": 1}},
  "animations": {
    "walk": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}, {"time": 1.25, "angle": 0}]}},
      "slots": {"hand": {"attachment": [{"time": 0.75, "name": null}]}}
    },
    "idle": {"events": [{"time": 2, "name": "step"}]},
    "empty": {}
  }
})";

// The raw string opens with a line break, so the atlas begins with an empty line before the page
// name.
const char* const kHeroAtlas = R"(
hero.png
size: 32,16
format: RGBA8888
filter: Linear,Linear
repeat: none
red
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
blue
  rotate: false
  xy: 16, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
)";

// The name changes only the atlas and skeleton files. The page stays hero.png because the atlas
// text names it, so several heroes in one directory share it.
HeroFiles writeHero(const swtest::TempDir& dir, const std::string& name)
{
    // 32 x 16: the left half red, the right half blue.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) pixels.push_back(x < 16 ? 0xFF0000FF : 0x0000FFFF);
    }
    HeroFiles files;
    files.page = dir.write("hero.png", swtest::encodePng(rendertest::rgbaImage(32, 16, pixels)));
    files.atlas = dir.write(name + ".atlas", kHeroAtlas);
    files.json = dir.write(name + ".json", kHeroJson);
    return files;
}

void SkeletonFixture::SetUp()
{
    WindowFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it has to be
    // checked before anything is built on the window.
    if (IsSkipped() || HasFatalFailure()) return;
    engine = cocos2d::LuaEngine::getInstance();
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    stack = engine->getLuaStack();
    L = stack->getLuaState();
    // As the application delegate does right after creating the engine.
    lua_module_register(L);
    quick_module_register(L);
}

void SkeletonFixture::TearDown()
{
    // The cached data holds page textures: gone while the window's GL context still exists.
    spine::SkeletonAnimation::removeAllSkData();
    clearSpineFileCache();
    // Autoreleased nodes are let go while the script engine still exists. The second clear takes
    // what the engine's own end left in the pool.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    cocos2d::ScriptEngineManager::destroyInstance();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    cocos2d::ScriptHandlerMgr::destroyInstance();
    WindowFixture::TearDown();
    // Search paths that a test added go with the instance.
    cocos2d::FileUtils::destroyInstance();
}

// Runs the code under pcall and returns its error text, or an empty string if it ran through. An
// error such as "chunk:2: boom" comes back as "boom".
std::string SkeletonFixture::script(const std::string& code)
{
    // The error text, without the position Lua puts in front, reaches a global.
    lua_pushnil(L);
    lua_setglobal(L, "__spine_test_error");
    const std::string wrapped = "local ok, err = pcall(function()\n" + code +
                                "\nend)\nif not ok then __spine_test_error = (tostring(err):gsub('^[^\\n]-:%d+: ', '')) end";
    stack->executeString(wrapped.c_str());
    lua_getglobal(L, "__spine_test_error");
    const char* text = lua_tostring(L, -1);
    // Copied before the pop, since Lua owns the characters and may free them once the value is off
    // the stack.
    std::string error = text ? text : "";
    lua_pop(L, 1);
    return error;
}

std::string SkeletonFixture::protectedCall(const std::string& code)
{
    // The equals sign makes Lua use "test" as it stands for the chunk name in messages.
    return luatest::runChunk(L, code, "=test");
}

}  // namespace spinetest
