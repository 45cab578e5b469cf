#pragma once
// One Lua call checked under pcall: the exact error text ("" when it must run through, its own
// asserts included) and the exact log lines it writes. The calls of an error row stand on the
// chunk's first line, where Lua's error call says the error was raised ("test:1: ").

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding_lua.h"
#include "cocos2d/test_seams.h"

namespace binding_test {

struct LuaCall {
    const char* name;
    std::string code;
    std::string error;
    std::vector<std::string> logLines;
};

inline void PrintTo(const LuaCall& call, std::ostream* os)
{
    *os << call.name;
}

inline std::string callName(const testing::TestParamInfo<LuaCall>& info)
{
    return info.param.name;
}

inline void expectCall(BindingLua& lua, const LuaCall& call)
{
    cocos2d::seams::LogCapture log;
    const std::string expected = call.error.empty() ? "" : "test:1: " + call.error;
    EXPECT_EQ(lua.errorOf(call.code), expected) << call.code;
    EXPECT_EQ(log.lines(), call.logLines) << call.code;
}

// The engine's log line for a failed conversion.
inline std::string conversionLine(const std::string& methodText, int index, const std::string& given,
                                  const std::string& expected)
{
    return "error:\n     " + methodText + " argument #" + std::to_string(index) + " is '" + given + "'; '" +
           expected + "' expected.\n";
}

// tolua++'s argument error for value 1.
inline std::string receiverError(const std::string& function, const std::string& given, const std::string& expected)
{
    return "error in function '" + function + "'.\n     argument #1 is '" + given + "'; '" + expected +
           "' expected.\n";
}

}  // namespace binding_test
