// A QR node in the running scene of the real program: the window's screenshot shows the code
// the right way up, and zbarimg reads it there.
#include <gtest/gtest.h>

#include <string>

#include "QrEncoder.h"
#include "host_fixture.h"
#include "png_file.h"
#include "qr_images.h"
#include "qr_oracles.h"
#include "x_window.h"
#include "xvfb_server.h"

namespace {

const int kTimeoutMs = 30000;
const char kText[] = "https://stonewake.example/scene?id=42";

}  // namespace

TEST(QrNodeSceneTest, TheRunningSceneShowsTheCodeInTheWindow)
{
    // A server of its own: on a shared one another test's window may cover the game's.
    swtest::XvfbServer server(96);
    if (!server.started()) GTEST_SKIP() << "no Xvfb to open windows on";
    swtest::ProjectFiles files;
    files.configJson = R"({"init_cfg":{"isLandscape":true,"width":480,"height":320}})";
    // White behind the node, so that a reader finds quiet space around the code's one-module zone.
    files.mainLua = std::string("local text = '") + kText + "'\n" + R"lua(
        local director = cc.Director:getInstance()
        local size = director:getWinSize()
        local scene = cc.Scene:create()
        local backdrop = cc.DrawNode:create()
        backdrop:drawSolidRect({x = 0, y = 0}, {x = size.width, y = size.height}, {r = 1, g = 1, b = 1, a = 1})
        scene:addChild(backdrop)
        local qr = cc.QrNode:createQrNode(text, 230)
        qr:setPosition(size.width / 2, size.height / 2)
        scene:addChild(qr)
        director:runWithScene(scene)
        local frames = 0
        director:getScheduler():scheduleScriptFunc(function()
            frames = frames + 1
            if frames == 5 then print('qr on screen') end
        end, 0, false)
    )lua";
    swtest::TestProject project(files);
    swtest::ChildProcess game(swtest::programOptions({project.dir()}, {{"DISPLAY", server.display()}}));
    ASSERT_TRUE(game.waitForOutput("qr on screen", kTimeoutMs)) << game.output();

    swtest::XSession x(server.display());
    ASSERT_TRUE(x.connected());
    const auto window = x.findWindow("Stonewake", kTimeoutMs);
    ASSERT_TRUE(window) << game.output();
    const auto shot = x.capture(*window);
    game.kill();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 480);
    ASSERT_EQ(shot->height, 320);
    swtest::Pixels image;
    image.width = shot->width;
    image.height = shot->height;
    image.channels = 3;
    image.data = shot->rgb;
    EXPECT_EQ(qrtest::zbarDecode(project.write("shot.png", swtest::encodePng(image))), kText);

    // Every module's centre, read top-down: the symbol's row 0 is at the top.
    QrEncoder expected;
    ASSERT_TRUE(expected.encodeData(0, 0, true, -1, kText, 0));
    const int n = expected.symbolSize;
    const double module = 230.0 / (n + 2);
    const double left = 240 - 115, top = 160 - 115;
    int wrong = 0;
    for (int mx = 0; mx < n; ++mx) {
        for (int my = 0; my < n; ++my) {
            const uint8_t* p = qrnodetest::pixelAt(image, static_cast<int>(left + (mx + 1.5) * module),
                                                   static_cast<int>(top + (my + 1.5) * module));
            wrong += (p[0] < 128) != (expected.modules[mx][my] == 1);
        }
    }
    EXPECT_EQ(wrong, 0);
}
