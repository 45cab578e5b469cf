/*
 * Makes small video files by running the ffmpeg command line tool as a child process. The makers
 * turn their numbers into the description of a lavfi source, so no input file is needed, and add
 * the encoder options and the output path. One shared runner puts the common flags in front and
 * turns the exit status into the result.
 */
#include "test_videos.h"

#include <sstream>
#include <vector>

#include "child_process.h"

namespace extensions_test {

namespace {
bool runFfmpeg(std::vector<std::string> arguments)
{
    swtest::ChildProcess::Options options;
    // With -nostdin and -y ffmpeg neither reads the terminal nor asks before it overwrites a file,
    // so a run cannot stall on a question.
    options.args = {"/usr/bin/ffmpeg", "-nostdin", "-loglevel", "error", "-y"};
    options.args.insert(options.args.end(), arguments.begin(), arguments.end());
    return swtest::runToEnd(options, 60000) == 0;
}

std::string size(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

bool makeColourVideo(const std::string& path, const std::string& colours, double seconds, int width, int height,
                     int fps)
{
    std::vector<std::string> arguments;
    std::istringstream names(colours);
    std::string colour;
    int count = 0;
    std::string inputs;
    while (names >> colour) {
        arguments.insert(arguments.end(), {"-f", "lavfi", "-i",
                                           "color=c=" + colour + ":s=" + size(width, height) + ":r=" +
                                               std::to_string(fps) + ":d=" + std::to_string(seconds)});
        // One label per colour: "red blue" gives "[0:v][1:v]", and the filter becomes
        // "[0:v][1:v]concat=n=2:v=1:a=0", which is one video stream and no sound.
        inputs += "[" + std::to_string(count++) + ":v]";
    }
    arguments.insert(arguments.end(), {"-filter_complex", inputs + "concat=n=" + std::to_string(count) + ":v=1:a=0",
                                       "-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", path});
    return runFfmpeg(arguments);
}

bool makeStillVideo(const std::string& path, int width, int height)
{
    // The source has no duration of its own; -frames:v 1 is what ends the run.
    return runFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=" + size(width, height) + ":r=10", "-frames:v", "1", "-c:v",
                      "mjpeg", "-pix_fmt", "yuvj420p", path});
}

bool makeTestPatternVideo(const std::string& path, double seconds, int width, int height, int fps)
{
    return runFfmpeg({"-f", "lavfi", "-i",
                      "testsrc=s=" + size(width, height) + ":r=" + std::to_string(fps) + ":d=" + std::to_string(seconds),
                      "-c:v", "mpeg4", "-q:v", "3", "-pix_fmt", "yuv420p", path});
}

}  // namespace extensions_test
