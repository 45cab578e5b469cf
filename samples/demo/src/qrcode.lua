-- A QR code in the demo scene's top right corner, above the wall and the ember.
local M = {}

function M.show(scene)
    local size = cc.Director:getInstance():getWinSize()
    local qr = cc.QrNode:createQrNode("https://stonewake.example.com/demo", 150)
    if qr == nil then
        print("demo: no QR code")
        return nil
    end
    -- The code is centred on the node's position.
    qr:setPosition(size.width - 100, size.height - 100)
    scene:addChild(qr, 1)
    return qr
end

return M
