-- A strip of shore read from res/maps/demo.tmx (stored encrypted like the scripts) through
-- cc.ZBMapLoader, each tile drawn as a sprite cut from the tileset image, flips included. The
-- function adds the map's node to the scene and returns it.
local TILESET = "res/maps/tiles.png"
local TILESET_COLUMNS = 4

-- Tile values carry the editor's flip bits in their top three bits (negative when the top one
-- is set); Lua 5.1 has no bit operations, so they are taken apart arithmetically.
local function split(value)
    local v = value % 4294967296
    local flipX = v >= 2147483648
    v = v % 2147483648
    local flipY = v >= 1073741824
    v = v % 1073741824
    return v % 536870912, flipX, flipY
end

return function(scene)
    local map = cc.ZBMapLoader:create("res/maps/demo.tmx")
    if not map then
        print("demo: the tile map could not be read")
        return
    end
    local size = map:getMapSize()
    local tile = map:getTileSize()
    local layer = cc.Node:create()
    layer:setPosition((cc.Director:getInstance():getWinSize().width - size.width * tile.width) / 2, 0)
    scene:addChild(layer)
    for _, name in ipairs({ "ground", "marks" }) do
        for y = 0, size.height - 1 do
            for x = 0, size.width - 1 do
                local gid, flipX, flipY = split(map:getGIDAt(name, { x = x, y = y }))
                if gid > 0 then
                    local index = gid - 1
                    local sprite = cc.Sprite:create(TILESET, {
                        x = (index % TILESET_COLUMNS) * tile.width, y = math.floor(index / TILESET_COLUMNS) * tile.height,
                        width = tile.width, height = tile.height })
                    sprite:setAnchorPoint({ x = 0, y = 0 })
                    sprite:setFlippedX(flipX)
                    sprite:setFlippedY(flipY)
                    -- Rows run downwards in the map, upwards on the screen.
                    sprite:setPosition(x * tile.width, (size.height - 1 - y) * tile.height)
                    layer:addChild(sprite)
                end
            end
        end
    end
    local water = map:getPropertiesForGID(3)
    print(string.format("demo: tile map \"%s\", %dx%d tiles, tile 3 is %s", map:getProperties().title,
        size.width, size.height, type(water) == "table" and water.kind or "plain"))
    return layer
end
