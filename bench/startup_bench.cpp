// Start-up: from launching the game (the demo's platformer) to its first
// frame on screen, against a minimal SDL2 program (a window and one present)
// launched in the same run, in turn with the game, ten launches each; the
// medians and their ratio. Run under X (e.g. Xvfb); headless it is skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kLaunches = 10;
constexpr const char* kPeerFlag = "--startup-peer";

std::int64_t Now() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The peer, SDL2's minimal program: a window and its renderer, cleared and
// presented once; the time of that present written to the log as the kit's
// timing log writes a shown frame.
int RunPeer(const char* logPath) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::FILE* log = std::fopen(logPath, "w");
    if (!log) return 1;
    std::fprintf(log, "show %lld 1\n", (long long)Now());
    std::fclose(log);
    for (;;) SDL_Delay(100);  // killed by the benchmark
}

// The time of the log's first shown frame, 0 while there is none.
std::int64_t FirstShow(const std::string& logPath) {
    std::ifstream log(logPath);
    for (std::string line; std::getline(log, line);) {
        std::istringstream fields(line);
        std::string what;
        long long at = 0;
        unsigned long long shows = 0;
        if (fields >> what >> at >> shows && what == "show" && shows == 1) return at;
    }
    return 0;
}

// Launches the program in the folder, its timing log at logPath; the
// milliseconds to its first frame, or -1 when none came within 20 s.
double LaunchToFirstFrame(const std::vector<std::string>& command, const char* folder, const std::string& logPath) {
    std::remove(logPath.c_str());
    const std::int64_t launched = Now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder) != 0) _exit(127);
        setenv("LUMEN_TIMING_LOG", logPath.c_str(), 1);
        setenv("XDG_STATE_HOME", "/tmp", 1);  // the game keeps no progress of the user's
        std::vector<char*> arguments;
        for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
        arguments.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    std::int64_t shown = 0;
    for (int look = 0; look < 20000 && shown == 0; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shown = FirstShow(logPath);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return shown ? double(shown - launched) / 1e6 : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string ThisProgram() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::strcmp(driver, "dummy") == 0)) {
        state.SkipWithError("headless: start-up is measured only under X");
        return;
    }
    const std::string log = "/tmp/startup-bench-" + std::to_string(getpid()) + ".log";
    const std::string demo = std::string(LUMEN_SOURCE_DIR) + "/demo";
    std::vector<double> game, peer;
    for (auto _ : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            peer.push_back(LaunchToFirstFrame({ThisProgram(), kPeerFlag, log}, "/", log));
            game.push_back(LaunchToFirstFrame({LUMEN_PLATFORMER}, demo.c_str(), log));
        }
    }
    std::remove(log.c_str());
    if (std::min(*std::min_element(game.begin(), game.end()), *std::min_element(peer.begin(), peer.end())) < 0) {
        state.SkipWithError("a launch showed no frame within 20 s");
        return;
    }
    state.counters["game_ms"] = Median(game);
    state.counters["sdl_peer_ms"] = Median(peer);
    state.counters["game_over_peer"] = Median(game) / Median(peer);
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kPeerFlag) == 0) return RunPeer(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
