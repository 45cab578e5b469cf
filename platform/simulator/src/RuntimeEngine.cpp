#include "RuntimeEngine.h"

#include "platform/CCFileUtils.h"

RuntimeEngine* RuntimeEngine::getInstance()
{
    static RuntimeEngine* instance = new RuntimeEngine();
    return instance;
}

void RuntimeEngine::setProjectConfig(const std::string& projectDir, const std::vector<std::string>& firstSearchPaths)
{
    _projectDir = projectDir;
    _firstSearchPaths = firstSearchPaths;

    cocos2d::FileUtils* fileUtils = cocos2d::FileUtils::getInstance();
    // The writable path of this moment: the host changes it only afterwards.
    std::vector<std::string> searchPaths;
    searchPaths.push_back(fileUtils->getWritablePath() + "debugruntime/");
    searchPaths.insert(searchPaths.end(), firstSearchPaths.begin(), firstSearchPaths.end());
    searchPaths.push_back(projectDir);
    for (const std::string& existing : fileUtils->getSearchPaths()) searchPaths.push_back(existing);
    fileUtils->setSearchPaths(searchPaths);
}
