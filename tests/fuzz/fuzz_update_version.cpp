// The asset managers' version files: the plain text of AssetsManager and the JSON chain of
// AssetsManagerIncrement, read as they come from the server. The input is the stored version,
// a zero byte, then the file (no zero byte: no stored version). Whatever the file names, every
// URL planned is http or https.
#include <cstring>
#include <string>
#include <vector>

#include "VersionFile.h"
#include "fuzz_support.h"

using namespace cocos2d::extension::versionfile;

namespace {

const std::string kVersionUrl = "http://127.0.0.1:1/updates/version.json";
const std::string kPackageUrl = "http://127.0.0.1:1/updates/full.zip";

void checkPlan(Verdict verdict, const std::vector<Step>& plan, const std::string& stored)
{
    if (verdict != Verdict::Update) {
        fuzz::require(plan.empty(), "no update plans nothing");
        return;
    }
    fuzz::require(!plan.empty(), "an update plans a package");
    for (const Step& step : plan) fuzz::require(isFetchable(step.url), "every URL planned is http or https");
    fuzz::require(!plan.back().version.empty() && plan.back().version != stored,
                  "the plan ends at a newest version that is not the stored one");
    if (plan.size() == 1 && plan[0].url == kPackageUrl) return;
    // A chain of steps: only when the stored version is known to it.
    fuzz::require(!stored.empty(), "a chain of steps starts at a stored version");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(data, 0, size);
    const size_t split = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : 0;
    const std::string stored = zero ? std::string(text, split) : std::string();
    const std::string body = zero ? std::string(text + split + 1, size - split - 1) : std::string(text, size);

    std::vector<Step> plan;
    checkPlan(planPlain(body, kPackageUrl, stored, plan), plan, stored);
    if (!plan.empty()) fuzz::require(plan.size() == 1 && plan[0].url == kPackageUrl, "a plain file names one package");
    plan.clear();
    checkPlan(planIncremental(body, kVersionUrl, kPackageUrl, stored, plan), plan, stored);
    return 0;
}
