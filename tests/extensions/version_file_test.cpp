// The asset managers' version files read on their own, as the server sends them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VersionFile.h"

using namespace cocos2d::extension::versionfile;

namespace {

// Relative package names are resolved against this URL by replacing its last part: "p-1.1.zip"
// ends up in the same up/ folder.
const std::string kVersionUrl = "http://127.0.0.1:1/up/version.json";
// The full package, expected as the single step where the chain cannot be followed.
const std::string kPackageUrl = "http://127.0.0.1:1/up/full.zip";
// The last entry has an absolute URL, which must come through unchanged.
const std::string kChain =
    R"({"version":"1.2","packages":[{"version":"1.0","url":"p-1.0.zip"},{"version":"1.1","url":"p-1.1.zip"},)"
    R"({"version":"1.2","url":"https://cdn.example/p-1.2.zip"}]})";

// Puts the verdict and the planned steps into one string, so a case checks both at once. Steps
// left in the plan beside "none" or "refused" would show up as a mismatch.
std::string describe(Verdict verdict, const std::vector<Step>& plan)
{
    std::string text = verdict == Verdict::Update         ? "update"
                       : verdict == Verdict::NoNewVersion ? "none"
                       : verdict == Verdict::Refused      ? "refused"
                                                          : "invalid";
    for (const Step& step : plan) text += " " + step.version + "@" + step.url;
    return text;
}

// White space around the version is dropped, so " 1.0.3\r\n" plans 1.0.3. A body of blanks counts
// as no new version, not as invalid.
TEST(VersionFile, PlainTextNamesTheNewestVersion)
{
    const struct {
        std::string body, stored, expected;
    } cases[] = {
        {" 1.0.3\r\n", "1.0.2", "update 1.0.3@" + kPackageUrl},
        {"1.0.3", "1.0.3", "none"},
        {" \n\t", "", "none"},
    };
    for (const auto& c : cases) {
        std::vector<Step> plan;
        const Verdict verdict = planPlain(c.body, kPackageUrl, c.stored, plan);
        EXPECT_EQ(describe(verdict, plan), c.expected) << c.body;
    }
}

// With 1.0 stored, the steps are 1.1 and 1.2. An empty or unlisted stored version, or a needed
// step without a url, gives the full package instead. A scheme matters only for a step that is
// planned: the file: entry belongs to the stored version and is passed over, while the gopher:
// entry refuses the whole plan.
TEST(VersionFile, JsonChainPlansTheStepsAfterTheStoredVersion)
{
    // The brackets are balanced, so depth is the only unusual thing here. Alone the text is
    // invalid; as the value of the unused member x it does not stop the update.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    const struct {
        std::string body, stored, expected;
    } cases[] = {
        {kChain, "1.0",
         "update 1.1@http://127.0.0.1:1/up/p-1.1.zip 1.2@https://cdn.example/p-1.2.zip"},
        {kChain, "", "update 1.2@" + kPackageUrl},
        {kChain, "0.9", "update 1.2@" + kPackageUrl},
        {kChain, "1.2", "none"},
        {R"({"version":"2","packages":[{"version":"1","url":"a.zip"},{"version":"2"}]})", "1",
         "update 2@" + kPackageUrl},
        {R"({"version":""})", "", "invalid"},
        {R"(["1.2"])", "", "invalid"},
        // Nested a million deep: refused without exhausting the stack.
        {deep, "1.0", "invalid"},
        {R"({"version":"3","x":)" + deep + "}", "1.0", "update 3@" + kPackageUrl},
        // Only http and https are planned, whatever the file names.
        {R"({"version":"2","packages":[{"version":"1","url":"file:///etc/passwd"},{"version":"2","url":"x.zip"}]})",
         "1", "update 2@http://127.0.0.1:1/up/x.zip"},
        {R"({"version":"2","packages":[{"version":"1","url":"a.zip"},{"version":"2","url":"gopher://127.0.0.1/_X"}]})",
         "1", "refused"},
        {R"({"version":"2","packages":[{"version":"1","url":"a.zip"},{"version":"2","url":"HTTPS://cdn/b.zip"}]})",
         "1", "update 2@HTTPS://cdn/b.zip"},
    };
    for (const auto& c : cases) {
        std::vector<Step> plan;
        const Verdict verdict = planIncremental(c.body, kVersionUrl, kPackageUrl, c.stored, plan);
        // The body is cut to 80 characters because two of them are about two million long.
        EXPECT_EQ(describe(verdict, plan), c.expected) << c.body.substr(0, 80);
    }
}

// Upper case passes and the scheme has to match as a whole, so "httpx" fails. A relative name has
// no scheme and fails too.
TEST(VersionFile, OnlyHttpAndHttpsAreFetchable)
{
    const struct {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"http://127.0.0.1/v.json", true}, {"HTTPS://cdn.example/p.zip", true}, {"file:///dev/zero", false},
        {"gopher://127.0.0.1:6379/_FLUSHALL", false}, {"dict://127.0.0.1/x", false}, {"ftp://a/p.zip", false},
        {"httpx://a/p.zip", false}, {"p.zip", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isFetchable(c.url), c.fetchable) << c.url;
    std::vector<Step> plan;
    // 1.1 is newer than 1.0, yet the package URL refuses the plan. describe takes the plan by
    // reference and so sees it as planPlain left it.
    EXPECT_EQ(describe(planPlain("1.1", "file:///tmp/p.zip", "1.0", plan), plan), "refused");
}

}  // namespace
