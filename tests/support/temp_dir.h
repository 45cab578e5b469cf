#pragma once

#include <string>

namespace swtest {

// A fresh directory under /tmp, removed with everything in it at the end of the scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }
    // Writes `content` to path()/relative, creating folders; returns the full path.
    std::string write(const std::string& relative, const std::string& content) const;

private:
    std::string _path;
};

std::string readFile(const std::string& path);

} // namespace swtest
