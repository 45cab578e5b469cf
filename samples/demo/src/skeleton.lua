-- Two stone golems of the demo's own skeleton (res/golem.*, stored encrypted like the scripts):
-- its files preloaded into the skeleton file cache, its data loaded once into the skeleton-data
-- cache and shared by both nodes. Added once the scene is running.
local director = cc.Director:getInstance()
local scheduler = director:getScheduler()
local JSON, ATLAS = "res/golem.json", "res/golem.atlas"

local entry
entry = scheduler:scheduleScriptFunc(function()
    local scene = director:getRunningScene()
    if not scene then return end
    scheduler:unscheduleScriptEntry(entry)
    local size = director:getWinSize()
    sp.SkeletonRenderer:preloadSpineCfg(ATLAS, JSON)
    local duration
    for _, x in ipairs({ 0.12, 0.88 }) do
        local golem = sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1, false, "demo")
        if not golem then
            print("demo: the golem skeleton did not load")
            return
        end
        golem:setPosition(size.width * x, size.height * 0.3)
        scene:addChild(golem)
        duration = golem:getAnimationDuration("bob")
    end
    print(string.format("demo: two golems share one skeleton; their bob lasts %.1f s", duration))
end, 0, false)
