-- Ends the game once its first frame has been presented.
local director = cc.Director:getInstance()
director:getScheduler():scheduleScriptFunc(function()
    director:endToLua()
end, 0, false)
