#pragma once
#include <string>
#include <vector>

// The simulator runtime: keeps the run's project settings and puts them into the engine's
// search paths.
class RuntimeEngine {
public:
    static RuntimeEngine* getInstance();

    // Search paths become: writable path + "debugruntime/", the first search paths, the
    // project directory, then the paths there were before.
    void setProjectConfig(const std::string& projectDir, const std::vector<std::string>& firstSearchPaths);

    const std::string& getProjectDir() const { return _projectDir; }
    const std::vector<std::string>& getFirstSearchPaths() const { return _firstSearchPaths; }

private:
    RuntimeEngine() = default;
    std::string _projectDir;
    std::vector<std::string> _firstSearchPaths;
};
