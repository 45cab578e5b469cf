// The static form of the bindings, on cc.AppHepler, and what its calls give the scripts.
#include <sys/types.h>
#include <sys/wait.h>
#include <netdb.h>
#include <arpa/inet.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "AppHepler.h"
#include "DeviceEx.h"
#include "LuaBasicConversions.h"
#include "gauge.h"
#include "lua_AppHepler_auto.hpp"
#include "lua_call_table.h"

namespace binding_test {
namespace {

class StaticForm : public testing::TestWithParam<LuaCall> {
protected:
    StaticForm()
    {
        register_all_AppHepler(lua.state());
        register_all_BindingTest(lua.state());
    }
    BindingLua lua;
};

TEST_P(StaticForm, Call)
{
    expectCall(lua, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Errors, StaticForm, testing::Values(
    LuaCall{"CalledWithADot", "cc.AppHepler.getDeviceIPAddress()",
            receiverError("lua_AppHepler_AppHepler_getDeviceIPAddress", "[no object]", "AppHepler"), {}},
    LuaCall{"CalledOnAnotherClassTable", "cc.AppHepler.getMacAddress(cc.Gauge)",
            receiverError("lua_AppHepler_AppHepler_getMacAddress", "class cc.Gauge", "AppHepler"), {}},
    LuaCall{"OneArgumentTooMany", "cc.AppHepler:getMacAddress(1)",
            "AppHepler:getMacAddress has wrong number of arguments: 1, was expecting 0\n ", {}},
    LuaCall{"OneArgumentTooFew", "cc.AppHepler:base_encode('x')",
            "AppHepler:base_encode has wrong number of arguments: 1, was expecting 2\n ", {}},
    LuaCall{"TableAsText", "cc.AppHepler:base_encode({}, false)",
            "invalid arguments in function 'lua_AppHepler_AppHepler_base_encode'",
            {conversionLine("AppHepler:base_encode", 2, "table", "string")}},
    LuaCall{"TwoBadArgumentsBothLogged", "cc.AppHepler:base_decode({}, {})",
            "invalid arguments in function 'lua_AppHepler_AppHepler_base_decode'",
            {conversionLine("AppHepler:base_decode", 2, "table", "string"),
             conversionLine("AppHepler:base_decode", 3, "table", "boolean")}},
    LuaCall{"NonNumericShowCommand", "cc.AppHepler:showSimulatorWin('abc')",
            "invalid arguments in function 'lua_AppHepler_AppHepler_showSimulatorWin'",
            {conversionLine("AppHepler:showSimulatorWin", 2, "string", "number")}}),
    callName);

INSTANTIATE_TEST_SUITE_P(Calls, StaticForm, testing::Values(
    LuaCall{"NilFlagDoesNotEscape", "assert(cc.AppHepler:base_encode('\\251\\255\\191\\255', nil) == '+/+//w==')", "", {}},
    LuaCall{"NilTextEncodesToEmpty", "assert(cc.AppHepler:base_encode(nil, true) == '')", "", {}},
    LuaCall{"NumberTextIsItsDigits", "assert(cc.AppHepler:base_encode(12, false) == 'MTI=')", "", {}},
    LuaCall{"EscapedRoundTrip",
            "local t = cc.AppHepler:base_encode('\\251\\255\\191\\255', true); assert(t == '_b_a_b_a_aw_c_c', t)"
            " assert(cc.AppHepler:base_decode(t, true) == '\\251\\255\\191\\255')", "", {}},
    LuaCall{"DecodedZeroBytesReachTheScript",
            "local s = cc.AppHepler:base_decode('AAEAAA==', false); assert(#s == 4 and s == '\\0\\1\\0\\0')", "", {}},
    LuaCall{"WindowCallsWithoutWindowGiveTheClassTable",
            "assert(rawequal(cc.AppHepler:topSimulatorWin(), cc.AppHepler))"
            " assert(rawequal(cc.AppHepler:showSimulatorWin(5), cc.AppHepler))"
            " assert(rawequal(cc.AppHepler:showSimulatorWin(2^40), cc.AppHepler))", "", {}}),
    callName);

TEST(AppHeplerBinding, RegistersItsTypeUnderItsBareName)
{
    BindingLua lua;
    register_all_AppHepler(lua.state());
    EXPECT_EQ(g_luaType[typeid(AppHepler).name()], "AppHepler");
    EXPECT_EQ(g_typeCast["AppHepler"], "AppHepler");
    EXPECT_EQ(lua.valueOf("return tolua.type(cc.AppHepler)"), "class AppHepler");
}

TEST(AppHeplerBinding, MacAddressIsTheDeviceIdentifier)
{
    BindingLua lua;
    register_all_AppHepler(lua.state());
    EXPECT_EQ(lua.valueOf("return cc.AppHepler:getMacAddress()"), player::DeviceEx::getInstance()->getUserGUID());
}

// Every IPv4 address of the host's own name, by an independent look-up.
std::set<std::string> hostAddresses()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    std::set<std::string> addresses;
    if (getaddrinfo(name, nullptr, &hints, &list) != 0) return addresses;
    for (addrinfo* entry = list; entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text);
        addresses.insert(text);
    }
    freeaddrinfo(list);
    return addresses;
}

TEST(AppHeplerBinding, DeviceIpAddressPrintsEveryAddressAndGivesTheLast)
{
    BindingLua lua;
    register_all_AppHepler(lua.state());
    testing::internal::CaptureStdout();
    const std::string result = lua.valueOf("return cc.AppHepler:getDeviceIPAddress()");
    const std::string printed = testing::internal::GetCapturedStdout();

    const std::string prefix = "本机IP地址： ";
    std::istringstream lines(printed);
    std::set<std::string> listed;
    std::string line, last;
    while (std::getline(lines, line)) {
        ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        ASSERT_EQ(line.back(), ' ') << line;
        last = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        listed.insert(last);
    }
    EXPECT_EQ(listed, hostAddresses());
    EXPECT_EQ(result, last);
}

// A host name that nothing resolves, in a UTS namespace of a child process: no address, no line.
TEST(AppHeplerBinding, UnresolvableHostNameGivesEmptyAddress)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char name[] = "no-such-host.invalid";
        if (unshare(CLONE_NEWUTS) != 0 || sethostname(name, sizeof name - 1) != 0) _exit(77);
        std::FILE* sink = std::tmpfile();
        if (sink == nullptr || dup2(fileno(sink), STDOUT_FILENO) < 0) _exit(3);
        const std::string address = AppHepler::getDeviceIPAddress();
        std::fflush(stdout);
        const long printed = lseek(STDOUT_FILENO, 0, SEEK_END);
        _exit(address.empty() ? (printed == 0 ? 0 : 2) : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no UTS namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: an address came back, 2: a line was printed";
}

}  // namespace
}  // namespace binding_test
