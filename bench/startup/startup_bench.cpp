// Start-up: from exec to the first presented frame (the program then ends), for the host on a
// project whose entry script ends the game at its first frame, against a bare GLFW window program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs args[0] as a child process and waits for it, giving back its exit code, or -1 when a signal
// ended it. The list must not be empty, and args[0] has to be a path, as execv does not search
// PATH.
int runQuietly(const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null entry.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the benchmark process, and 127 counts as a failure in runProgram.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string firstFrameProject()
{
    const std::string dir = "/tmp/sw-bench-startup";
    std::filesystem::create_directories(dir + "/src");
    std::ofstream(dir + "/config.json") << R"({"init_cfg":{"width":960,"height":640}})";
    std::ofstream(dir + "/version.json") << R"({"winSdkChannel":0})";
    std::ofstream(dir + "/src/main.lua") << SW_FIRST_FRAME_SCRIPT;
    return dir;
}

void runProgram(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state)
    {
        if (runQuietly(args) != 0)
        {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

void BM_BareGlfwWindow(benchmark::State& state) { runProgram(state, {SW_BARE_WINDOW}); }

void BM_HostToFirstFrame(benchmark::State& state)
{
    // Static, so the files are written once and before the timed loop starts.
    static const std::string project = firstFrameProject();
    runProgram(state, {SW_PROGRAM, project});
}

} // namespace

// Real time is needed because the work happens in a child, whose CPU time is not the benchmark's
// own.
BENCHMARK(BM_BareGlfwWindow)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_HostToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK_MAIN();
