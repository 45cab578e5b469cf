// ProjectConfig::parseCommandLine on any list of arguments (the input split at zero bytes),
// followed by what the host does with the record: the dump, the real paths, the command line.
#include <string>
#include <vector>

#include "ProjectConfig.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args{"/opt/stonewake/stonewake"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    args.push_back(word);

    ProjectConfig config;
    config.parseCommandLine(args);
    config.dump();
    config.getWritableRealPath();
    config.getDebugLogFilePath();
    config.makeCommandLine();
    fuzz::require(config.getFrameSize().width > 0 && config.getFrameSize().height > 0, "the frame size stays positive");
    fuzz::require(config.getFrameScale() > 0, "the frame scale stays positive");
    return 0;
}
