#pragma once
// A small skeleton of our own (JSON, atlas and page image written per test), and a real window
// with the Lua engine of the program, for the skeleton node, cache and binding tests.

#include <string>

#include "CCLuaEngine.h"
#include "renderer_fixture.h"

namespace spinetest {

// Window pixels (counted from the bottom left) of the page's two regions.
constexpr uint32_t RED = 0xFF0000, BLUE = 0x0000FF, BLACK = 0;

// The hero skeleton: a red 16 x 16 region on the root bone, centred on the skeleton's origin,
// and a blue 16 x 16 region scaled to 32 x 16 on an "arm" bone at (40, 10) turned 90 degrees
// (so it stands 16 wide and 32 high around (40, 10)). Animations: "walk" (last key at 1.25 s),
// "idle" (an event at 2 s) and "empty" (no keys: 0 s).
struct HeroFiles {
    std::string json;
    std::string atlas;
    std::string page;
};

extern const char* const kHeroJson;
extern const char* const kHeroAtlas;

// Writes hero.png, <name>.atlas and <name>.json into dir (the atlas naming hero.png).
HeroFiles writeHero(const swtest::TempDir& dir, const std::string& name = "hero");

class SkeletonFixture : public rendertest::WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the chunk as the game's scripts run (a Lua function called from native code); ""
    // when it ran through, else the error text without its position.
    std::string script(const std::string& code);
    // Runs the chunk (named "test") in a plain protected call, no script function running:
    // native assertions are only logged.
    std::string protectedCall(const std::string& code);

    cocos2d::LuaEngine* engine = nullptr;
    cocos2d::LuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

}  // namespace spinetest
