// A project's config.json through ConfigParser::readConfig: whatever the file, the values stay
// within their ranges and the read ends (no recursion on nesting, no wrap on numbers).
#include <climits>

#include "ConfigParser.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::writeScratch("config.json", data, size);
    ConfigParser parser;
    parser.readConfig(path);
    const cocos2d::Size view = parser.getInitViewSize();
    fuzz::require(view.width >= view.height && view.height >= 0 && view.width <= static_cast<float>(INT_MAX),
                  "the view size is wide and within range");
    for (int port : {parser.getConsolePort(), parser.getUploadPort(), parser.getDebugPort()})
        fuzz::require(port >= 1 && port <= 65535, "ports are port numbers");
    for (int i = 0; i < parser.getScreenSizeCount(); ++i)
        fuzz::require(parser.getScreenSize(i).width >= 0 && parser.getScreenSize(i).height >= 0,
                      "screen sizes do not wrap");
    return 0;
}
