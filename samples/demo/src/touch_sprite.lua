-- A ring that answers touches only where it is drawn: the hit test reads the sprite frame's
-- pixels, so the clear middle of the ring is no hit.
local director = cc.Director:getInstance()
local size = director:getWinSize()
local scene = director:getRunningScene()

local ring = cc.Sprite:create("res/ring.png")
ring:setPosition(size.width * 0.7, size.height * 0.75)
ring:setScale(4)
scene:addChild(ring, 10)

-- What a touch handler asks: is the point (in the scene) on a visible pixel of the ring?
local function touched(x, y)
    local p = ring:convertToNodeSpace({ x = x, y = y })
    return cc.ZbSpriteUtil:isSelected(ring, p)
end

local cx, cy = ring:getPosition()
local onRing = touched(cx + 6 * 4, cy)  -- 6 texels right of the centre: on the ring
local inHole = touched(cx, cy)          -- the centre: clear
print(string.format("demo: touch on the ring %s, in its hole %s", tostring(onRing), tostring(inHole)))
if onRing then ring:setColor({ r = 255, g = 255, b = 255 }) end
