/*
 * Formats log lines, writes them to stdout and copies each into every live LogCapture. Captures
 * join a shared list on construction and leave it on destruction; one mutex guards that list, and
 * each capture guards its own lines with another. recordLogLine() takes the list mutex first and
 * the capture's second, while the capture's own methods hold just one of them, so the order cannot
 * invert.
 */
#include "base/CCConsole.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "cocos2d/test_seams.h"

namespace cocos2d {
namespace seams {

namespace {
std::mutex& captureMutex()
{
    // A function-local static is built on first use, so logging also works during static
    // initialisation.
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& captures()
{
    static std::vector<LogCapture*> c;
    return c;
}
}  // namespace

void recordLogLine(const std::string& line)
{
    std::lock_guard<std::mutex> lock(captureMutex());
    for (LogCapture* capture : captures()) {
        std::lock_guard<std::mutex> own(capture->_mutex);
        capture->_lines.push_back(line);
    }
}

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(captureMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture()
{
    std::lock_guard<std::mutex> lock(captureMutex());
    auto& list = captures();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == this) {
            list.erase(it);
            break;
        }
    }
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

bool LogCapture::contains(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& line : _lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

}  // namespace seams

namespace {
std::mutex& outputMutex()
{
    static std::mutex m;
    return m;
}
}  // namespace

void log(const char* format, ...)
{
    if (!format) return;
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it runs on a copy and args stays fresh for the second
    // pass.
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    // A formatting error (negative length) or an empty text leaves the line empty; it is still
    // printed and recorded.
    if (length > 0) {
        // One extra byte holds the terminator that vsnprintf writes: "abc" measures 3, the buffer
        // grows to 4 and is then cut back to 3.
        line.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&line[0], line.size(), format, args);
        line.resize(static_cast<size_t>(length));
    }
    va_end(args);

    {
        std::lock_guard<std::mutex> lock(outputMutex());
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // Called once the output lock is gone, so that lock is never held together with the capture
    // locks.
    seams::recordLogLine(line);
}

}  // namespace cocos2d
