// The real program on a project stored encrypted by the build's tool: the demo's tile-map
// module reads the demo's map (the .tmx itself encrypted) through cc.ZBMapLoader into sprites.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_fixture.h"
#include "script_key.h"

namespace {

// Applies to the encryption tool and to the game separately, so the test can take up to twice as
// long.
const int kTimeoutMs = 30000;
// Ends in a slash because file names are appended to it directly.
const std::string kDemo = SW_SOURCE_DIR "/samples/demo/";

// The plain files are gathered in source, the build's tool writes them encrypted to project, and
// the program is started on the latter. What the script prints is the evidence that the map was
// decrypted, parsed and turned into sprites.
TEST(TileMapProgram, TheDemoMapIsReadEncryptedIntoSprites)
{
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    swtest::TempDir source;
    swtest::TempDir project;
    source.write("config.json", R"({"init_cfg":{"isLandscape":true,"width":480,"height":320}})");
    source.write("version.json", R"({"winSdkChannel":0})");
    for (const char* file : {"src/tilemap.lua", "res/maps/demo.tmx", "res/maps/tiles.png"}) {
        source.write(file, swtest::readFile(kDemo + file));
    }
    // The search path makes require find src/tilemap.lua. The script ends the director itself;
    // otherwise the game would run on until the timeout.
    source.write("src/main.lua",
                 "package.path = 'src/?.lua;' .. package.path\n"
                 "local scene = cc.Scene:create()\n"
                 "local map = require('tilemap')(scene)\n"
                 "print('sprites ' .. map:getChildrenCount())\n"
                 "cc.Director:getInstance():endToLua()\n");
    std::string output;
    ASSERT_EQ(swtest::runToEnd({{SW_ENCRYPT_TOOL, "--zip", source.path(), project.path()}, {}, "", ""}, kTimeoutMs,
                               &output),
              0)
        << output;
    // Without this check the test would also pass if the tool had copied the map unencrypted, and
    // would say nothing about reading encrypted maps.
    ASSERT_EQ(swtest::readFile(project.path() + "/res/maps/demo.tmx").compare(0, 8, makeXxteaSign()), 0)
        << "the map is stored signed";

    swtest::ChildProcess game(swtest::programOptions({project.path()}));
    const auto code = game.wait(kTimeoutMs);
    // Must hold before the exit code is dereferenced; the game's output is shown on failure.
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(*code, 0) << game.output();
    // 33 ground tiles and 3 marks of the 15 x 4 cells.
    EXPECT_EQ(swtest::linesContaining(game.output(), {"[LUA-print]"}),
              (std::vector<std::string>{
                  "[LUA-print] demo: tile map \"Stonewake shore\", 15x4 tiles, tile 3 is water",
                  "[LUA-print] sprites 36",
              }))
        << game.output();
}

}  // namespace
