// cc.HelperFunc as the start-up registration opens it: every function's results and error texts,
// called under pcall, on real files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

struct Call {
    const char* name;
    std::string code;      // a chunk that returns describe(...) of the call's results
    std::string expected;  // what describe made of them, or "error: <message>"
    std::vector<std::string> logLines;
};

class HelperFuncBindingTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        installKey();
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        files->setPopupNotify(false);
        files->setSearchPaths({dir.path()});
        dir.write("plain.txt", "abc");
        dir.write("123", "named by a number");
        sealedPath = dir.write("sealed.lua", encrypt("return 'secret'"));
        ASSERT_EQ(run("HF = cc.HelperFunc\n"
                      "function describe(...)\n"
                      "  local out = {tostring(select('#', ...))}\n"
                      "  for i = 1, select('#', ...) do\n"
                      "    local v = select(i, ...)\n"
                      "    out[#out + 1] = v == HF and 'class' or type(v) .. ':' .. tostring(v)\n"
                      "  end\n"
                      "  return table.concat(out, ' ')\n"
                      "end\n"
                      "local function finish(ok, ...)\n"
                      "  if not ok then return 'error: ' .. tostring((...)) end\n"
                      "  return describe(...)\n"
                      "end\n"
                      "function try(f, ...) return finish(pcall(f, ...)) end\n"),
                  "");
    }

    std::string call(const std::string& code)
    {
        const int top = lua_gettop(L);
        std::string result = "<chunk failed>";
        if (luaL_loadstring(L, code.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0 && lua_isstring(L, -1)) {
            result = lua_tostring(L, -1);
        } else if (lua_isstring(L, -1)) {
            result = "<chunk failed> " + std::string(lua_tostring(L, -1));
        }
        lua_settop(L, top);
        return result;
    }

    swtest::TempDir dir;
    std::string sealedPath;
};

TEST_F(HelperFuncBindingTest, FunctionsResultsAndTexts)
{
    std::string md5sum;
    ASSERT_EQ(swtest::runToEnd({{"/usr/bin/md5sum", sealedPath}, {}, "", ""}, 10000, &md5sum), 0);
    const std::string wrongCount = "error: cc.HelperFunc:getFileData has wrong number of arguments: ";
    const std::vector<Call> calls = {
        {"file data, plain", "return try(HF.getFileData, HF, 'plain.txt')", "1 string:abc", {}},
        {"file data, signed", "return try(HF.getFileData, HF, 'sealed.lua')", "1 string:return 'secret'", {}},
        {"file data, a number as the path", "return try(HF.getFileData, HF, 123)", "1 string:named by a number", {}},
        {"file data, missing", "return try(HF.getFileData, HF, 'missing')", "1 string:", {}},
        {"file data, no path", "return try(HF.getFileData, HF)", wrongCount + "0, was expecting 1\n ", {}},
        {"file data, two paths", "return try(HF.getFileData, HF, 'a', 'b')", wrongCount + "2, was expecting 1\n ", {}},
        {"file data, a table as the path", "return try(HF.getFileData, HF, {})",
         "error: invalid arguments in function 'tolua_HelperFunc_luabinding_HelperFunc_getFileData00'",
         {"error:\n     cc.HelperFunc:getFileData argument #2 is 'table'; 'string' expected.\n"}},
        {"file sign, plain (RFC 1321)", "return try(HF.getFileSign, HF, 'plain.txt')",
         "1 string:900150983cd24fb0d6963f7d28e17f72", {}},
        {"file sign, signed: of the stored bytes", "return try(HF.getFileSign, HF, 'sealed.lua')",
         "1 string:" + md5sum.substr(0, 32), {}},
        {"file sign, missing", "return try(HF.getFileSign, HF, 'missing')", "1 string:", {}},
        {"file sign, no path", "return try(HF.getFileSign, HF)",
         "error: cc.HelperFunc:getFileSign has wrong number of arguments: 0, was expecting 1\n ", {}},
        {"file sign, a boolean as the path", "return try(HF.getFileSign, HF, true)",
         "error: invalid arguments in function 'tolua_HelperFunc_luabinding_HelperFunc_getFileSign00'",
         {"error:\n     cc.HelperFunc:getFileSign argument #2 is 'boolean'; 'string' expected.\n"}},
        {"profiler query before any switch", "return try(HF.isEnableProfiler, HF)", "1 boolean:false", {}},
        {"profiler switch has no result", "return try(HF.enableProfiler, HF, true)", "0", {}},
        {"profiler query after the switch", "return try(HF.isEnableProfiler, HF)", "1 boolean:true", {}},
        {"profiler switched off", "return try(HF.enableProfiler, HF)", "0", {}},
        {"report written", "return try(HF.profilerDump, HF, '" + dir.path() + "/report.txt')", "1 boolean:true", {}},
        {"no report", "return try(HF.profilerDump, HF)", "0", {}},
        // The monitor functions give back their last argument.
        {"extension", "return try(HF.addMonitorFile, HF, '.png')", "1 string:.png", {}},
        {"extension as a number stays a number", "return try(HF.addMonitorFile, HF, 1234)", "1 number:1234", {}},
        {"extension of another kind", "return try(HF.addMonitorFile, HF, {})", "1 table:table:", {}},
        {"clear", "return try(HF.clearAllMonitorFiles, HF)", "1 class", {}},
        {"clear on an empty stack", "return try(HF.clearAllMonitorFiles)", "1 nil:nil", {}},
        {"monitor on", "return try(HF.enableFileMonitor, HF, true, print)", "1 function:function:", {}},
        {"monitor off", "return try(HF.enableFileMonitor, HF, false)", "1 boolean:false", {}},
        {"monitor on an empty stack", "return try(HF.enableFileMonitor)", "1 nil:nil", {}},
    };
    for (const Call& c : calls) {
        cocos2d::seams::LogCapture log;
        std::string result = call(c.code);
        // Addresses of tables and functions differ from run to run.
        for (const char* kind : {"table: ", "function: "}) {
            const size_t at = result.find(kind);
            if (at != std::string::npos) result = result.substr(0, at + std::string(kind).size() - 1);
        }
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(log.lines(), c.logLines) << c.name;
    }
}

}  // namespace
