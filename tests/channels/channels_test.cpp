// The four channels: what a launch needs to start, what each action calls back, the 2144 JSON.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdkChannel2144.h"
#include "SdkChannel360.h"
#include "SdkChannelQQ.h"
#include "SdkChannelQQDWK.h"
#include "channels_support.h"
#include "cocos2d.h"
#include "cocos2d/test_seams.h"
#include "gbk.h"

using channels_test::countingCallback;
using channels_test::launchWith;

namespace {

// Channels have no public destructor through the interface: each kind is made and owned here.
struct ChannelKind
{
    const char* name;
    // Makes a new channel on each call, so a test can set the launch words first.
    std::function<std::shared_ptr<ISdkChannel>()> make;
    // Whether quit runs the callback it is given; the other four actions do so for every kind.
    bool quitCallsBack;
};

template <class Channel>
ChannelKind kind(const char* name, bool quitCallsBack)
{
    // The shared_ptr is made from the concrete type and keeps that type's deleter through the
    // conversion, so the channel is destroyed properly although the interface offers no public
    // destructor.
    return {name, [] { return std::shared_ptr<ISdkChannel>(std::make_shared<Channel>()); }, quitCallsBack};
}

const ChannelKind kQQ = kind<SdkChannelQQ>("QQ", false);
const ChannelKind kQQDWK = kind<SdkChannelQQDWK>("QQDWK", false);
const ChannelKind k360 = kind<SdkChannel360>("360", false);
const ChannelKind k2144 = kind<SdkChannel2144>("2144", true);

// One launch: the words given, whether the channel counts as started, and the parameter string it
// then reports.
struct GateCase
{
    const char* name;
    ChannelKind channel;
    std::vector<std::string> words;
    bool initSdk;
    std::string instanceParams;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gate : public testing::TestWithParam<GateCase> {};

TEST_P(Gate, StartsOnlyWithTheMandatoryParameter)
{
    const GateCase& c = GetParam();
    // The words are set before the channel is made, so the result does not hang on when the
    // channel reads them.
    launchWith(c.words);
    const auto channel = c.channel.make();
    EXPECT_EQ(c.initSdk, channel->isInitSdk());
    EXPECT_EQ(c.instanceParams, channel->getSDKInstanceParams());
}

// The order is the reverse of the one in the parameter string "42_k_pf_8000", so a channel that
// just joined the words as they come would fail.
const std::vector<std::string> kAllQQ = {"port=8000", "pfkey=pf", "key=k", "id=42"};

// QQ and QQDWK need a non-empty id, 360 a non-empty uid, and 2144 nothing. The QQDWK string joins
// id, key, pfkey and port with three underscores that stay when a value is missing: id:42 alone
// gives "42___". It is built even when the channel does not start, as "_k_pf_8000" shows. The
// UTF-8 row expects the bytes of both characters unchanged, not their ANSI form.
INSTANTIATE_TEST_SUITE_P(Launches, Gate, testing::Values(
    GateCase{"QQAllFour", kQQ, kAllQQ, true, ""},
    GateCase{"QQWithoutId", kQQ, {"key=k", "pfkey=pf", "port=8000"}, false, ""},
    GateCase{"QQEmptyId", kQQ, {"id="}, false, ""},
    GateCase{"QQDWKAllFour", kQQDWK, kAllQQ, true, "42_k_pf_8000"},
    GateCase{"QQDWKOnlyId", kQQDWK, {"id:42"}, true, "42___"},
    GateCase{"QQDWKWithoutId", kQQDWK, {"key=k", "pfkey=pf", "port=8000"}, false, "_k_pf_8000"},
    GateCase{"QQDWKNothing", kQQDWK, {}, false, "___"},
    GateCase{"QQDWKUtf8Values", kQQDWK, {"id=中", "key=文"}, true, "\xe4\xb8\xad_\xe6\x96\x87__"},
    GateCase{"360Uid", k360, {"uid=7", "auth_key=a", "extraInfo=x"}, true, ""},
    GateCase{"360EmptyUid", k360, {"uid=", "auth_key=a"}, false, ""},
    GateCase{"360QQWords", k360, kAllQQ, false, ""},
    GateCase{"2144Nothing", k2144, {}, true, ""}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

void PrintTo(const ChannelKind& c, std::ostream* os) { *os << c.name; }

class Callbacks : public testing::TestWithParam<ChannelKind>
{
protected:
    // No frames run here, so the callbacks made by a test would otherwise stay in the autorelease
    // pool.
    void TearDown() override { channels_test::drainPool(); }
};

TEST_P(Callbacks, RunOnceBeforeTheActionReturns)
{
    // The one launch serves every kind: id is what the two QQ channels need, uid what 360 needs.
    launchWith({"id=1", "uid=1"});
    const auto channel = GetParam().make();
    using Action = void (ISdkChannel::*)(cocos2d::CallFunc*);
    // Pointers to members let the four actions share one body. quit stands apart because its
    // outcome depends on the kind.
    for (Action action : {&ISdkChannel::init, &ISdkChannel::login, &ISdkChannel::logout, &ISdkChannel::pay})
    {
        int runs = 0;
        (channel.get()->*action)(countingCallback(runs));
        // The count is read straight after the call, so a callback put off to a later frame would
        // show as 0 and a doubled one as 2. The null callback that follows must simply be
        // accepted.
        EXPECT_EQ(1, runs);
        (channel.get()->*action)(nullptr);
    }
    int quitRuns = 0;
    channel->quit(countingCallback(quitRuns));
    EXPECT_EQ(GetParam().quitCallsBack ? 1 : 0, quitRuns);
    channel->quit(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Channels, Callbacks, testing::Values(kQQ, kQQDWK, k360, k2144),
    [](const testing::TestParamInfo<ChannelKind>& info) { return std::string("Channel") + info.param.name; });

TEST(InitResult, IsPrettyJsonOfTheFourParametersWithEscapes)
{
    launchWith({"--winid=1234", "--token=a\"b\\c", "--source=s\tx\n\x01\x1f", "--serverid=中文", "--other=1"});
    SdkChannel2144 channel;
    const std::string expected = "{\n"
                                 "    \"winid\": \"1234\",\n"
                                 "    \"token\": \"a\\\"b\\\\c\",\n"
                                 "    \"source\": \"s\\tx\\n\\u0001\\u001F\",\n"
                                 "    \"serverid\": \"" + swtest::utf8ToGbk("中文") + "\"\n"
                                 "}";
    EXPECT_EQ(expected, channel.getInitResult());
}

TEST(InitResult, HoldsFourEmptyStringsWithoutParameters)
{
    // Missing parameters keep their keys with empty values, so a reader of the JSON finds the same
    // four members after any launch.
    launchWith({});
    SdkChannel2144 channel;
    EXPECT_EQ("{\n    \"winid\": \"\",\n    \"token\": \"\",\n    \"source\": \"\",\n    \"serverid\": \"\"\n}",
              channel.getInitResult());
}

}  // namespace
