// Screen snapshots: LUMEN_SNAPSHOTS=dir:5,12,40 writes the shown window's screen
// to dir/frame-5.png (and so on) right after the 5th, 12th and 40th show; the
// item "wait" writes dir/wait.png, the oldest window's screen when the program
// first waits for input (the whole picture of a program that draws unbuffered).
// The folder is made when the first snapshot is written, if it is missing.
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "kit/platform/pump_timing.h"
#include "kit/platform/input_script.h"
#include "kit/platform/window_record.h"

namespace plat::script {

namespace {

// Never destroyed, like the rest of the platform's records.
std::string* directory = nullptr;
std::set<std::uint64_t>* wantedShows = nullptr;
bool wantedAtWait = false;

// A missing folder is made, with those above it; one that cannot be made
// shows as the file that cannot be written.
void WriteSnapshot(const Window* window, const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(*directory, ignored);
    std::string path = *directory + "/" + name + ".png";
    const Bitmap& screen = window->screen;
    std::string why;
    // The screen's 32-bit pixels lie in memory as blue, green, red, unused bytes.
    if (!WritePng(path, screen.width, screen.height, reinterpret_cast<const std::uint8_t*>(screen.pixels.data()),
                  PngPixels::Bgrx, why))
        std::fprintf(stderr, "Lumenkit: could not write the snapshot: %s\n", why.c_str());
}

}  // namespace

void StartSnapshots(const char* setting) {
    std::string text(setting);
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "Lumenkit: LUMEN_SNAPSHOTS should read dir:5,12,40\n");
        return;
    }
    directory = new std::string(text.substr(0, colon));
    wantedShows = new std::set<std::uint64_t>;
    std::istringstream list(text.substr(colon + 1));
    for (std::string item; std::getline(list, item, ',');) {
        if (item == "wait") wantedAtWait = true;
        std::istringstream number(item);
        std::uint64_t show = 0;
        if (number >> show && number.eof()) wantedShows->insert(show);
    }
}

void SnapshotAfterShow(Window* window) {
    if (wantedShows && wantedShows->count(timing.shows))
        WriteSnapshot(window, "frame-" + std::to_string(timing.shows));
}

void SnapshotAtFirstWait() {
    if (!wantedAtWait || LiveWindows().empty()) return;
    wantedAtWait = false;
    WriteSnapshot(LiveWindows().front(), "wait");
}

}  // namespace plat::script
