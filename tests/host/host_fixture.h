#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"

namespace swtest {

// A small game project on disk: config.json, version.json and an entry script.
struct ProjectFiles
{
    std::string configJson = R"({"init_cfg":{"isLandscape":true,"width":960,"height":640}})";
    std::string versionJson = R"({"winSdkChannel":0})";
    std::string mainLua = "print('main.lua ran')\n";
};

class TestProject
{
public:
    explicit TestProject(const ProjectFiles& files = {});
    const std::string& dir() const { return _dir.path(); }
    std::string write(const std::string& relative, const std::string& content) const { return _dir.write(relative, content); }

private:
    TempDir _dir;
};

// Starts the program with `args` after the program path.
ChildProcess::Options programOptions(std::vector<std::string> args,
                                     std::map<std::string, std::optional<std::string>> env = {});

// Lines of `output` that contain one of `needles`, in order, each trimmed of its line end.
std::vector<std::string> linesContaining(const std::string& output, const std::vector<std::string>& needles);

} // namespace swtest
