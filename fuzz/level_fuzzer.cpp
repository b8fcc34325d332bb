// Fuzzes the game's text readers: each input is read with the checker's
// findings, as the level list, and then built as a level, whose picture names
// may name the demo's pictures. The level's picture budget is small enough
// that the demo's background, named as a tile, is refused.
#include <filesystem>
#include <string>
#include <vector>

#include "desktop_input.h"
#include "fuzz_support.h"
#include "game/play/game.h"
#include "game/play/level.h"
#include "game/levels/level_source.h"

// The private parts the harness needs, reached as the tests reach them.
struct GameTestAccess {
    static std::vector<LevelEntry>& Levels(Game& game) { return game.levels; }
    static window& Window(Game& game) { return game.gameWindow; }
};

struct WindowTestAccess {
    explicit WindowTestAccess(window& w) : w(w) {}
    plat::WindowHandle Handle() const { return w.hwndWindow; }
    window& w;
};

namespace {

// The background (640 by 480) alone takes more; a tile takes 2304 bytes.
constexpr std::uint32_t kPictureBudgetMegabytes = 1;

// The level's pictures and start message take a fixed time; the readers a little a byte.
constexpr fuzz::WorkAllowance kAllowance{3.0, 50e-6};

// Never destroyed: destroying the game's window ends the program.
Game* game = nullptr;

// Makes the demo's pictures reachable from the working directory.
void LinkDemoPictures() {
    namespace fs = std::filesystem;
    for (const char* name : {"data", "tiles", "errPic.jpg"})
        if (!fs::exists(fs::symlink_status(name)))
            fs::create_symlink(fs::path(LUMEN_SOURCE_DIR) / "demo" / name, name);
}

// A key for the level's start message, queued behind enough pointer moves to
// be taken after the message has thrown earlier keys away.
void KeyForStartMessage(plat::WindowHandle handle) {
    for (int i = 0; i < 40; ++i) desktop::Move(handle, 1, 1);
    desktop::Text(handle, " ");
    desktop::Deliver();
}

void DropPendingMessages(plat::WindowHandle handle) {
    plat::Message leftover;
    while (plat::PeekMessage(handle, leftover)) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LinkDemoPictures();
    game = new Game("data/bkgd.jpg", 640, 480);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::WorkGuard guard("level", size, kAllowance);
    fuzz::WriteInput("level.txt", data, size);
    std::vector<rules::Finding> findings;  // what the checker would say of it
    rules::ReadLevelText(std::string(reinterpret_cast<const char*>(data), size), &findings);
    rules::ReadLevelList("level.txt", &findings);
    GameTestAccess::Levels(*game).clear();
    game->LoadLevelList("level.txt", "data/guy.jpg", "Game");
    window& win = GameTestAccess::Window(*game);
    const plat::WindowHandle handle = WindowTestAccess(win).Handle();
    KeyForStartMessage(handle);
    { Level level("level.txt", "data/guy.jpg", "Game", win, 24, 24, StartMessage::Show, kPictureBudgetMegabytes); }
    DropPendingMessages(handle);
    fuzz::ForgetReports();
    return 0;
}
