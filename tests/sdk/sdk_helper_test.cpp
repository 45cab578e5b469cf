// SdkHelper: the channel id from version.json, building the channel, the reflection registration.
#include <gtest/gtest.h>

#include <rapidjson/error/error.h>
#include <rttr/type>

#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "SdkHelper.h"
#include "cocos2d.h"
#include "cocos2d/test_seams.h"
#include "gbk.h"
#include "temp_dir.h"
#include "win32/test_seams.h"

namespace {

// The box that the engine makes of the missing-id message, written in GBK by iconv.
win32::testing::MessageBoxRecord missingIdBox()
{
    // Records are cleared before and after, so the box made here is the only one read and does not
    // count in the caller's own checks.
    win32::testing::clearRecords();
    cocos2d::MessageBox(swtest::utf8ToGbk("version.json 缺少 winSdkChannel 字段").c_str(),
                        swtest::utf8ToGbk("错误提示").c_str());
    const auto boxes = win32::testing::messageBoxes();
    win32::testing::clearRecords();
    // ASSERT macros cannot be used in a function that returns a value; throwing fails the test
    // before boxes[0] would read past an empty list.
    if (boxes.size() != 1) throw std::runtime_error("MessageBox records no box");
    return boxes[0];
}

bool sameBox(const win32::testing::MessageBoxRecord& a, const win32::testing::MessageBoxRecord& b)
{
    return a.title == b.title && a.text == b.text && a.wide == b.wide;
}

struct VersionCase
{
    const char* name;
    // No value and an empty string are separate cases, a missing file and an empty one, though
    // both end in the same parse error.
    std::optional<std::string> json;  // no file at all when empty
    int expectedId;                   // the helper held 101 before the read
    bool messageBox;
    // Set only where parsing fails; its numeric value is part of the expected log line.
    std::optional<rapidjson::ParseErrorCode> parseError;
};

// Three outcomes: a 32-bit integer is stored, whatever its value; JSON that parses but holds no
// such integer keeps the old id and shows the box; text that does not parse sets the id to 0 and
// writes a log line without a box. The 200000 nested brackets would risk exhausting the stack in a
// parser that recurses for each level.
const VersionCase kVersionCases[] = {
    {"2144", R"({"winSdkChannel": 102})", 102, false, {}},
    {"zero", R"({"winSdkChannel": 0})", 0, false, {}},
    {"unknown id", R"({"winSdkChannel": 104})", 104, false, {}},
    {"negative", R"({"winSdkChannel": -3, "other": "x"})", -3, false, {}},
    {"largest 32-bit id", R"({"winSdkChannel": 2147483647})", 2147483647, false, {}},
    {"empty object", "{}", 101, true, {}},
    {"other keys only", R"({"version": "1.0.3"})", 101, true, {}},
    {"root an array", "[102]", 101, true, {}},
    {"root a number", "102", 101, true, {}},
    {"deeply nested root", std::string(200000, '[') + std::string(200000, ']'), 101, true, {}},
    {"deeply nested id", R"({"winSdkChannel": )" + std::string(200000, '[') + std::string(200000, ']') + "}", 101, true, {}},
    {"id a string", R"({"winSdkChannel": "102"})", 101, true, {}},
    {"id a fraction", R"({"winSdkChannel": 102.5})", 101, true, {}},
    {"id a boolean", R"({"winSdkChannel": true})", 101, true, {}},
    {"id beyond 32 bits", R"({"winSdkChannel": 1099511627776})", 101, true, {}},
    {"id one past 32 bits", R"({"winSdkChannel": 2147483648})", 101, true, {}},
    {"missing file", std::nullopt, 0, false, rapidjson::kParseErrorDocumentEmpty},
    {"empty file", "", 0, false, rapidjson::kParseErrorDocumentEmpty},
    {"not JSON", "winSdkChannel=102", 0, false, rapidjson::kParseErrorValueInvalid},
    {"cut short", R"({"winSdkChannel": 10)", 0, false, rapidjson::kParseErrorObjectMissCommaOrCurlyBracket},
};

}  // namespace

TEST(sdk, VersionJsonGivesTheChannelId)
{
    // Made before the loop because it clears the box records.
    const win32::testing::MessageBoxRecord expectedBox = missingIdBox();
    swtest::TempDir base;
    // Gives each case a starting id of 101. A fresh helper holds 0, which could not tell an id
    // that was kept from one that was set to 0.
    const std::string earlier = base.write("earlier/version.json", R"({"winSdkChannel": 101})");

    for (const VersionCase& c : kVersionCases)
    {
        SCOPED_TRACE(c.name);
        swtest::TempDir dir;
        if (c.json) dir.write("version.json", *c.json);

        SdkHelper helper;
        helper.initVersionChannelId(base.path() + "/earlier");
        ASSERT_EQ(helper.getWinSdkChannelId(), 101);

        // Cleared, and the log capture started, only after the preparing read, so that the checks
        // see the second read alone.
        win32::testing::clearRecords();
        cocos2d::seams::LogCapture capture;
        helper.initVersionChannelId(dir.path());
        EXPECT_EQ(helper.getWinSdkChannelId(), c.expectedId);

        const auto boxes = win32::testing::messageBoxes();
        // Fatal on a mismatch, because boxes[0] is read next.
        ASSERT_EQ(boxes.size(), c.messageBox ? 1u : 0u);
        if (c.messageBox)
        {
            EXPECT_TRUE(sameBox(boxes[0], expectedBox));
        }

        std::vector<std::string> expectedLog;
        if (c.parseError)
            expectedLog.push_back("read json file " + dir.path() + "/version.json failed because of " +
                                  std::to_string(static_cast<int>(*c.parseError)));
        // Compared for every case, so a file that parses must log nothing at all.
        EXPECT_EQ(capture.lines(), expectedLog);
    }
}

TEST(sdk, TheMissingIdBoxReadsItsTextsAsGbk)
{
    swtest::TempDir dir;
    dir.write("version.json", "{}");
    win32::testing::clearRecords();
    // Output stays captured until GetCapturedStdout, so nothing between the two calls may leave
    // the test early. The printed line is compared as UTF-8, while the recorded title keeps its
    // GBK bytes.
    testing::internal::CaptureStdout();
    SdkHelper().initVersionChannelId(dir.path());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("MessageBox: 错误提示: version.json 缺少 winSdkChannel 字段\n"), std::string::npos) << output;
    const auto boxes = win32::testing::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, swtest::utf8ToGbk("错误提示"));
}

TEST(sdk, MissingIdShowsTheBoxAtEveryCall)
{
    swtest::TempDir dir;
    dir.write("version.json", "{}");
    win32::testing::clearRecords();

    SdkHelper helper;
    helper.initVersionChannelId(dir.path());
    helper.initVersionChannelId(dir.path());
    // The second call must not be silenced by the first. The id is still 0 because this helper
    // never read a valid one.
    EXPECT_EQ(win32::testing::messageBoxes().size(), 2u);
    EXPECT_EQ(helper.getWinSdkChannelId(), 0);
}

TEST(sdk, TheFileNameIsJoinedWithASlashAsPlainText)
{
    swtest::TempDir dir;
    cocos2d::seams::LogCapture capture;
    SdkHelper helper;
    // No file exists yet, so the read fails and the log shows the path as it was joined, with both
    // slashes. The second read then proves that such a path still opens the file.
    helper.initVersionChannelId(dir.path() + "/");
    EXPECT_TRUE(capture.contains("read json file " + dir.path() + "//version.json failed because of"));

    dir.write("version.json", R"({"winSdkChannel": 103})");
    helper.initVersionChannelId(dir.path() + "/");
    EXPECT_EQ(helper.getWinSdkChannelId(), 103);
}

TEST(sdk, AnIdWithoutAChannelBuildsNothing)
{
    swtest::TempDir dir;
    dir.write("version.json", R"({"winSdkChannel": 104})");

    SdkHelper helper;
    EXPECT_EQ(helper.getSdkChannel(), nullptr);
    helper.initVersionChannelId(dir.path());
    // The list includes 104, the id just read: neither a stored id nor a foreign one leaves a
    // channel behind when none exists for it.
    for (int id : {104, 0, -1, 7})
    {
        EXPECT_EQ(helper.buildSdk(id), nullptr);
        EXPECT_EQ(helper.getSdkChannel(), nullptr);
    }
    // Building never stores the id it was given.
    EXPECT_EQ(helper.getWinSdkChannelId(), 104);
}

TEST(sdk, TheSingletonStaysTheSame)
{
    SdkHelper* helper = SdkHelper::getInstance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(SdkHelper::getInstance(), helper);
}

TEST(sdk, ReflectionReachesTheRegisteredMethodsByName)
{
    const rttr::type type = rttr::type::get_by_name("SdkHelper");
    ASSERT_TRUE(type.is_valid());

    win32::testing::clearRecords();
    const rttr::method testRTTR = type.get_method("testRTTR");
    ASSERT_TRUE(testRTTR.is_valid());
    // An empty instance is enough for testRTTR and getInstance, which need no object.
    testRTTR.invoke(rttr::instance(), std::string("hello"));
    const auto boxes = win32::testing::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "hello");
    EXPECT_EQ(boxes[0].title, "testRTTR");

    const rttr::variant instance = type.get_method("getInstance").invoke(rttr::instance());
    // Checked first, since get_value is only valid for the type the variant holds.
    ASSERT_TRUE(instance.is_type<SdkHelper*>());
    EXPECT_EQ(instance.get_value<SdkHelper*>(), SdkHelper::getInstance());

    SdkHelper* helper = instance.get_value<SdkHelper*>();
    // Unlike the two calls before, this method needs the object, so the helper is passed as the
    // instance.
    const rttr::variant channel = type.get_method("getSdkChannel").invoke(helper);
    ASSERT_TRUE(channel.is_type<ISdkChannel*>());
    EXPECT_EQ(channel.get_value<ISdkChannel*>(), helper->getSdkChannel());

    const rttr::variant created = type.create();
    // RTTR's default constructor policy wraps the new object in a shared_ptr; this is a separate
    // object, not the singleton.
    EXPECT_TRUE(created.is_type<std::shared_ptr<SdkHelper>>());
}
