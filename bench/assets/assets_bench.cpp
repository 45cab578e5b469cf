// An asset update of a 10 MB package (ten 1 MB files that do not compress) from an HTTP server on
// 127.0.0.1: the asset manager's whole update (version file, download, unpack, version stored,
// notifications through the scheduler) against `curl` downloading the same package and `unzip`
// unpacking it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <random>
#include <thread>

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "extensions/assets-manager/AssetsManagerIncrement.h"
#include "platform/CCFileUtils.h"
#include "update_server.h"
#include "zip_archive.h"

namespace {

struct Fixture {
    Fixture()
    {
        std::mt19937 random(42);
        swtest::ZipEntries entries;
        for (int i = 0; i < 10; ++i) {
            std::string bytes(1 << 20, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            entries.emplace_back("res/file" + std::to_string(i) + ".bin", bytes);
        }
        write("package.zip", swtest::makeZip(entries));
        write("version.json", R"({"version": "2.0"})");
        cocos2d::FileUtils::getInstance()->setWritablePath(work.path() + "/");
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        FILE* file = std::fopen((server.root() + "/" + name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    extensions_test::HttpServer server;
    swtest::TempDir work;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

bool run(const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_CurlAndUnzip(benchmark::State& state)
{
    Fixture& f = fixture();
    const std::string zip = f.work.path() + "/curl-package.zip";
    const std::string out = f.work.path() + "/unzipped";
    for (auto _ : state) {
        if (!run({"/usr/bin/curl", "-s", "-f", "-o", zip, f.server.url("package.zip")}) ||
            !run({"/usr/bin/unzip", "-o", "-q", zip, "-d", out})) {
            return state.SkipWithError("curl or unzip failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * (10 << 20));
}

void BM_AssetsManagerUpdate(benchmark::State& state)
{
    Fixture& f = fixture();
    using cocos2d::extension::AssetsManagerIncrement;
    auto* scheduler = cocos2d::Director::getInstance()->getScheduler();
    for (auto _ : state) {
        bool done = false, ok = false;
        AssetsManagerIncrement* manager = AssetsManagerIncrement::create(
            f.server.url("package.zip").c_str(), f.server.url("version.json").c_str(),
            (f.work.path() + "/storage").c_str(), [&](int) { done = true; }, nullptr,
            [&] { done = ok = true; }, nullptr);
        manager->retain();
        manager->deleteVersion();
        manager->update();
        while (!done || manager->isUpdating()) {
            scheduler->update(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        manager->release();
        if (!ok) return state.SkipWithError("the update failed");
    }
    state.SetBytesProcessed(state.iterations() * (10 << 20));
}

}  // namespace

BENCHMARK(BM_CurlAndUnzip)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_AssetsManagerUpdate)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK_MAIN();
