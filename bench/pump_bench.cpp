// The cost of pumping with nothing pending (the kit pumps once per drawing
// call), against one SDL_PumpEvents in the same window; and what a program
// waiting in AwaitKey costs: its share of a core, and how soon a key arrives.
// Run under X (e.g. Xvfb) for the SDL figures; headless they are skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "kit/platform/internal.h"
#include "kit/platform/platform.h"
#include "kit/platform/raster.h"
#include "kit/window/registry.h"

namespace {

// One kit window for the whole run; never destroyed, as that ends the program.
window& KitWindow() {
    static window* w = new window(640, 480, window::DEFAULT_POSITION, 0);
    return *w;
}

// The kit window's desktop handle, found through the registry.
plat::WindowHandle KitHandle() {
    KitWindow();
    return windowRegistry->begin()->first;
}

bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0;
}

// The kit's case: every drawing call notes the drawing, then pumps once.
void BM_PumpOneMessage_WhileDrawing(benchmark::State& state) {
    window& w = KitWindow();
    for (auto _ : state) {
        plat::NoteDrawn(nullptr);
        w.PumpOneMessage();
    }
}
BENCHMARK(BM_PumpOneMessage_WhileDrawing);

void BM_PeekMessage_WhileDrawing(benchmark::State& state) {
    plat::WindowHandle handle = KitHandle();
    plat::Message message;
    for (auto _ : state) {
        plat::NoteDrawn(nullptr);
        benchmark::DoNotOptimize(plat::PeekMessage(handle, message));
    }
}
BENCHMARK(BM_PeekMessage_WhileDrawing);

// What the drawing note alone costs, to subtract.
void BM_NoteDrawn(benchmark::State& state) {
    for (auto _ : state) {
        plat::NoteDrawn(nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NoteDrawn);

// The peer: asking SDL (and so the X server connection) on every pump.
void BM_SDL_PumpEvents(benchmark::State& state) {
    KitWindow();
    if (Headless()) {
        state.SkipWithError("headless: SDL_PumpEvents is measured only under X");
        return;
    }
    for (auto _ : state) SDL_PumpEvents();
}
BENCHMARK(BM_SDL_PumpEvents);

double CpuSeconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Pushes a key press as the desktop would (down, its character, up), after the
// given wait; notes when. The release matters: a key still held when the next
// run's DiscardKeys comes is silenced, and its next press never arrives.
void PressLater(std::uint32_t windowId, std::chrono::milliseconds wait,
                std::chrono::steady_clock::time_point& pressedAt) {
    std::this_thread::sleep_for(wait);
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.key.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_q;
    pressedAt = std::chrono::steady_clock::now();
    SDL_PushEvent(&event);
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = windowId;
    std::strcpy(event.text.text, "q");
    SDL_PushEvent(&event);
    std::memset(&event, 0, sizeof event);
    event.key.type = SDL_KEYUP;
    event.key.windowID = windowId;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = SDLK_q;
    SDL_PushEvent(&event);
}

// A program waiting in AwaitKey for about 3 s, then a key.
void BM_AwaitKey_Idle(benchmark::State& state) {
    window& w = KitWindow();
    std::uint32_t id = plat::testing::DesktopWindowId(KitHandle());
    double share = 0, delay = 0;
    for (auto _ : state) {
        w.DiscardKeys();
        std::chrono::steady_clock::time_point pressedAt;
        auto start = std::chrono::steady_clock::now();
        double cpuBefore = CpuSeconds();
        std::thread presser(PressLater, id, std::chrono::milliseconds(3000), std::ref(pressedAt));
        char key = 0;
        w.AwaitKey(key);
        auto arrived = std::chrono::steady_clock::now();
        double cpu = CpuSeconds() - cpuBefore;
        presser.join();
        share = cpu / std::chrono::duration<double>(arrived - start).count();
        delay = std::chrono::duration<double, std::micro>(arrived - pressedAt).count();
    }
    state.counters["cpu_share_percent"] = share * 100;
    state.counters["key_delay_us"] = delay;
}
BENCHMARK(BM_AwaitKey_Idle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0);  // the kit window stays; destroying it would end the program anyway
}
