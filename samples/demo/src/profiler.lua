-- The Lua profiler over the demo: on from the start; its tab-separated report (one row per Lua
-- function) goes to "profiler-report.tsv" under the writable path. With STONEWAKE_DEMO_SECONDS
-- set (the headless run of tools/run-demo.sh) the demo ends itself after that many seconds and
-- writes the report as it ends. In a window it rewrites the report every two seconds, so the
-- last one is there when the window is closed.
local HelperFunc = cc.HelperFunc
local director = cc.Director:getInstance()
local reportPath = cc.FileUtils:getInstance():getWritablePath() .. "profiler-report.tsv"
local endAfter = tonumber(os.getenv("STONEWAKE_DEMO_SECONDS") or "")

HelperFunc:enableProfiler(true)

local elapsed, sinceDump, told, ended = 0, 0, false, false
local function watch(dt)
    if ended then return end
    elapsed = elapsed + dt
    sinceDump = sinceDump + dt
    if endAfter and elapsed >= endAfter then
        ended = true
        HelperFunc:enableProfiler(false)
        if HelperFunc:profilerDump(reportPath) then
            print("demo: profiler report written to " .. reportPath)
        end
        director:endToLua()
    elseif sinceDump >= 2 then
        sinceDump = 0
        if HelperFunc:profilerDump(reportPath) and not told then
            told = true
            print("demo: profiler report (rewritten every 2 s) in " .. reportPath)
        end
    end
end
director:getScheduler():scheduleScriptFunc(watch, 0, false)
