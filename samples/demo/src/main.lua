-- Stonewake demo: this script and palette.lua are stored encrypted; the host decrypts them,
-- runs this entry script, and the frame loop then draws the scene every frame.
package.path = "src/?.lua;" .. package.path
local palette = require("palette")
require("profiler")

local director = cc.Director:getInstance()
local size = director:getWinSize()

local scene = cc.Scene:create()
local canvas = cc.DrawNode:create()
scene:addChild(canvas)
require("tilemap")(scene)
require("qrcode").show(scene)

local function rect(x, y, w, h, colour)
    canvas:drawSolidRect({ x = x, y = y }, { x = x + w, y = y + h }, colour)
end

local elapsed = 0
local function draw(dt)
    elapsed = elapsed + dt
    canvas:clear()
    rect(0, 0, size.width, size.height, palette.sky)
    rect(0, 0, size.width, size.height * 0.3, palette.ground)
    -- A wall of stones, and an ember that drifts over it.
    for row = 0, 3 do
        for col = 0, 7 do
            local offset = (row % 2) * 40
            rect(120 + col * 90 + offset, size.height * 0.3 + row * 50, 80, 42, palette.stone)
        end
    end
    local x = (size.width / 2) + math.sin(elapsed * 2) * size.width * 0.3
    rect(x - 20, size.height * 0.75, 40, 40, palette.ember)
end

draw(0)
director:getScheduler():scheduleScriptFunc(draw, 0, false)
director:runWithScene(scene)
require("touch_sprite")
print("demo: the scene is up")
require("skeleton")
