#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace cocos2d {
namespace seams {

// While alive, every cocos2d::log line is recorded here (and still printed). The namespace is
// not "testing": that would clash with GoogleTest's under USING_NS_CC.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;  // without the trailing newline
    bool contains(const std::string& text) const;  // some line contains the text
    void clear();

private:
    friend void recordLogLine(const std::string& line);
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

// While alive, one whole-file read of FileUtils takes at most `bytes` (the default is 512 MiB).
class FileReadLimit {
public:
    explicit FileReadLimit(size_t bytes);
    ~FileReadLimit();
    FileReadLimit(const FileReadLimit&) = delete;
    FileReadLimit& operator=(const FileReadLimit&) = delete;
    static size_t defaultLimit();

private:
    size_t _previous;
};

}  // namespace seams
}  // namespace cocos2d
