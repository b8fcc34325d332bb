// One whole game frame (ReadInput, Move, ProbeGround, DrawFrame, with the
// pumps of every call) of a 40 by 20 level with half PNG and half JPEG tiles
// and of a 1000 by 100 level, against the same scene drawn in the same run by
// pixman, by straightforward loops and by SDL2's blits; a frame of the
// largest level the game takes, 2048 by 2048, against the 40 by 20 one's (the
// window shows the same cells of both, so their pixels are the same too); the
// time to build the 1000 by 100 and the 2048 by 2048 level from their files
// and the program's peak memory with them.
// Headless; the scene's files are made at start in a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/desktop_input.h"
#include "frame_peers.h"
#include "frame_scene.h"
#include "game/play/level.h"
#include "kit/image.h"
#include "kit/window/registry.h"

namespace {

constexpr int kStartOffsetX = 284, kStartOffsetY = 36;

// The one window; never destroyed, as that ends the program.
window& GameWindow() {
    static window* w = new window(peers::kWidth, peers::kHeight, window::DEFAULT_POSITION, 0);
    return *w;
}

plat::WindowHandle GameHandle() {
    GameWindow();
    return windowRegistry->begin()->first;
}

// Queues a key for the start message a level shows when it is built: behind
// enough pointer moves that it arrives after the message has thrown earlier keys away.
void KeyForStartMessage() {
    for (int i = 0; i < 60; ++i) desktop::Move(GameHandle(), 1, 1);
    desktop::Text(GameHandle(), "x");
    desktop::Deliver();
}

// Builds the level from its file, as the game does, with a key for its start message.
std::unique_ptr<Level> BuildLevel(const std::string& file) {
    KeyForStartMessage();
    return std::make_unique<Level>(file, "data/guy.jpg", "Game", GameWindow(), scene::kTileSize, scene::kTileSize);
}

// Exactly the calls of one frame of the game's play loop.
void GameFrame(Level& level) {
    GridOffsets previous;
    level.ReadInput(previous);
    level.Move(previous);
    level.ProbeGround();
    level.DrawFrame();
}

// A level in play and the same scene for the peers, with their own copies of the pictures.
struct Scene {
    std::string name;
    std::unique_ptr<Level> level;
    std::vector<std::unique_ptr<image>> tiles;
    image background{"data/bkgd.jpg", JPEG}, player{"data/guy.jpg", JPEG};
    peers::Frame frame;
    std::unique_ptr<peers::PixmanPeer> pixman;
    std::unique_ptr<peers::LoopsPeer> loops;
    std::unique_ptr<peers::SdlPeer> sdl;

    Scene(std::string sceneName, const std::string& file, int columns, int rows) : name(std::move(sceneName)) {
        level = BuildLevel(file);
        level->LoadBackground("data/bkgd.jpg");
        for (const scene::TileFile& tile : scene::TileSet())
            tiles.push_back(std::make_unique<image>(tile.name, KindFromFileName(tile.name)));
        frame.columns = columns;
        frame.rows = rows;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) frame.cells.push_back(std::uint16_t(scene::CellTile(c, r)));
        for (const std::unique_ptr<image>& tile : tiles) frame.tiles.push_back(tile.get());
        frame.background = &background;
        frame.player = &player;
        frame.offsetX = kStartOffsetX;
        frame.offsetY = kStartOffsetY;
        frame.tileWidth = frame.tileHeight = scene::kTileSize;
        pixman = std::make_unique<peers::PixmanPeer>(frame);
        loops = std::make_unique<peers::LoopsPeer>(frame);
        sdl = std::make_unique<peers::SdlPeer>(frame);
    }

    // True when every picture loaded and the player, after its first fall
    // onto the ground, stands still in play.
    bool Ready() {
        for (const std::unique_ptr<image>& tile : tiles)
            if (!tile->IsLoaded()) return false;
        GameFrame(*level);
        GameFrame(*level);
        return background.IsLoaded() && player.IsLoaded() && sdl->Ready() && level->State() == PLAYING;
    }
};

// Pixels of the shown part of the game's screen (all but the last column and
// row) whose colour differs from the peer's by more than `tolerance` in a byte.
int Differences(const std::uint32_t* peer, int tolerance) {
    const plat::PixelRows shown = plat::testing::ScreenPixels(GameHandle());
    int count = 0;
    for (int y = 0; y + 1 < peers::kHeight; ++y) {
        for (int x = 0; x + 1 < peers::kWidth; ++x) {
            const std::uint8_t* game = shown.pixels + (std::size_t(y) * shown.width + x) * 4;
            const std::uint32_t other = peer[std::size_t(y) * peers::kWidth + x];
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(game[c]) - int(other >> (8 * c) & 0xFF)) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// Tells how close each peer's picture is to the game's: like for like.
void CompareScreens(Scene& scene) {
    GameFrame(*scene.level);
    scene.loops->Draw();
    scene.pixman->Draw();
    scene.sdl->Draw();
    std::fprintf(stderr, "%s: pixels unlike the game's frame: loops %d, pixman %d (by more than 2: %d), SDL %d (%d)\n",
                 scene.name.c_str(), Differences(scene.loops->Screen(), 0), Differences(scene.pixman->Screen(), 0),
                 Differences(scene.pixman->Screen(), 2), Differences(scene.sdl->Screen(), 0),
                 Differences(scene.sdl->Screen(), 2));
}

// A level in play alone, with no peers: the largest level, whose cells the
// peers would all draw.
struct PlayedLevel {
    std::unique_ptr<Level> level;

    explicit PlayedLevel(const std::string& file) : level(BuildLevel(file)) { level->LoadBackground("data/bkgd.jpg"); }

    bool Ready() {
        GameFrame(*level);
        GameFrame(*level);
        return level->State() == PLAYING;
    }
};

// The screen's pixels as the latest frame left them.
std::vector<std::uint8_t> ShownPixels() {
    const plat::PixelRows shown = plat::testing::ScreenPixels(GameHandle());
    return {shown.pixels, shown.pixels + std::size_t(shown.width) * shown.height * 4};
}

// Tells whether the two levels' frames show the same pixels, as they should.
void CompareFrames(const char* name, Level& level, const char* otherName, Level& other) {
    GameFrame(other);
    const std::vector<std::uint8_t> expected = ShownPixels();
    GameFrame(level);
    const std::vector<std::uint8_t> shown = ShownPixels();
    std::size_t count = 0;
    for (std::size_t i = 0; i < shown.size(); i += 4)
        count += shown[i] != expected[i] || shown[i + 1] != expected[i + 1] || shown[i + 2] != expected[i + 2];
    std::fprintf(stderr, "%s: pixels unlike the %s frame's: %zu\n", name, otherName, count);
}

void BM_GameFrame(benchmark::State& state, Level* level) {
    for (auto _ : state) GameFrame(*level);
    if (level->State() != PLAYING) state.SkipWithError("the level left play");
}

void BM_PixmanFrame(benchmark::State& state, Scene* scene) {
    for (auto _ : state) scene->pixman->Draw();
}

void BM_LoopsFrame(benchmark::State& state, Scene* scene) {
    for (auto _ : state) scene->loops->Draw();
}

void BM_SdlFrame(benchmark::State& state, Scene* scene) {
    for (auto _ : state) scene->sdl->Draw();
}

// The peak resident memory of the process so far, in MiB.
double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The Level constructor of a level: reading the file, loading every picture
// and showing the start message.
void BM_BuildLevel(benchmark::State& state, const char* file) {
    for (auto _ : state) {
        state.PauseTiming();
        KeyForStartMessage();
        state.ResumeTiming();
        Level level(file, "data/guy.jpg", "Game", GameWindow(), scene::kTileSize, scene::kTileSize);
        state.PauseTiming();
        benchmark::DoNotOptimize(level.State());
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = PeakMebibytes();
}

// The console report, then each frame's processor time (robust on a shared
// machine) against its peers' from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) Note(run);
    }

    void Finalize() override {
        std::ostream& out = GetOutputStream();
        out << "\nFrame CPU times (medians when repeated) and ratios to each peer, same run:\n";
        Compare(out, "40x20", "pixman", 0.8);
        Compare(out, "1000x100", "loops", 1.0);
        CompareGames(out, "2048x2048", "40x20", 1.5);
    }

private:
    // Keeps the median of a run's repetitions, else its mean, else the run itself.
    void Note(const Run& run) {
        if (run.error_occurred) return;
        const int rank = run.aggregate_name == "median" ? 3
                         : run.aggregate_name == "mean" ? 2
                         : run.run_type == Run::RT_Iteration ? 1
                                                               : 0;
        Timing& timing = times[run.run_name.str()];
        if (rank == 0 || rank < timing.rank) return;
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        timing = {rank, seconds * 1e6};
    }

    // One line: the game's frame, each peer's and the ratio, the goal's peer
    // marked with the highest ratio the goal allows.
    void Compare(std::ostream& out, const std::string& size, const std::string& goalPeer, double goal) {
        const Timing game = times["Frame/" + size + "/game"];
        if (game.rank == 0) return;
        char line[160];
        std::snprintf(line, sizeof line, "%-9s game %9.1f us", size.c_str(), game.microseconds);
        out << line;
        for (const char* peer : {"pixman", "loops", "sdl"}) {
            const Timing other = times["Frame/" + size + "/" + peer];
            if (other.rank == 0) continue;
            char mark[32] = "";
            if (goalPeer == peer) std::snprintf(mark, sizeof mark, " (goal <= %.2f)", goal);
            std::snprintf(line, sizeof line, " | %s %9.1f us: x%.2f%s", peer, other.microseconds,
                          game.microseconds / other.microseconds, mark);
            out << line;
        }
        out << '\n';
    }

    // One line: a level's frame against another level's, with the goal.
    void CompareGames(std::ostream& out, const std::string& size, const std::string& otherSize, double goal) {
        const Timing game = times["Frame/" + size + "/game"], other = times["Frame/" + otherSize + "/game"];
        if (game.rank == 0 || other.rank == 0) return;
        char line[160];
        std::snprintf(line, sizeof line, "%-9s game %9.1f us | %s game %9.1f us: x%.2f (goal <= %.2f)\n",
                      size.c_str(), game.microseconds, otherSize.c_str(), other.microseconds,
                      game.microseconds / other.microseconds, goal);
        out << line;
    }

    struct Timing {
        int rank = 0;
        double microseconds = 0;
    };
    std::map<std::string, Timing> times;
};

// Makes a fresh folder with the scene's files and changes into it; empty on failure.
std::string MakeSceneFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "lumen-frame-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) return "";
    std::filesystem::create_directory("data");
    std::filesystem::create_directory("tiles");
    if (!scene::WritePictures() || !scene::WriteLevel("small.txt", 40, 20) ||
        !scene::WriteLevel("large.txt", 1000, 100) || !scene::WriteLevel("huge.txt", 2048, 2048))
        return "";
    return folder;
}

// Registers the four frames of a scene.
void RegisterFrames(Scene& scene) {
    const std::string prefix = "Frame/" + scene.name + "/";
    benchmark::RegisterBenchmark((prefix + "game").c_str(), BM_GameFrame, scene.level.get())
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "pixman").c_str(), BM_PixmanFrame, &scene)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "loops").c_str(), BM_LoopsFrame, &scene)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "sdl").c_str(), BM_SdlFrame, &scene)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    const std::string folder = MakeSceneFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "could not make the benchmark's scene files\n");
        return 1;
    }
    GameWindow();
    int status = 0;
    {
        Scene small("40x20", "small.txt", 40, 20);
        Scene large("1000x100", "large.txt", 1000, 100);
        PlayedLevel huge("huge.txt");
        if (small.Ready() && large.Ready() && huge.Ready()) {
            CompareScreens(small);
            CompareScreens(large);
            CompareFrames("2048x2048", *huge.level, "40x20", *small.level);
            RegisterFrames(small);
            RegisterFrames(large);
            benchmark::RegisterBenchmark("Frame/2048x2048/game", BM_GameFrame, huge.level.get())
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("BuildLevel/1000x100", BM_BuildLevel, "large.txt")
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BuildLevel/2048x2048", BM_BuildLevel, "huge.txt")
                ->Unit(benchmark::kMillisecond);
            RatioReporter reporter(isatty(STDOUT_FILENO) ? RatioReporter::OO_ColorTabular : RatioReporter::OO_Tabular);
            benchmark::RunSpecifiedBenchmarks(&reporter);
        } else {
            std::fprintf(stderr, "the scene did not load or the player did not come to stand\n");
            status = 1;
        }
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return status;
}
