// Screen snapshots: LUMEN_SNAPSHOTS=dir:5,12,40 writes the shown window's screen
// to dir/frame-5.png (and so on) right after the 5th, 12th and 40th show.
#include <cstdio>
#include <set>
#include <sstream>

#include "kit/platform/pump_timing.h"
#include "kit/platform/input_script.h"

namespace plat::script {

namespace {

// Never destroyed, like the rest of the platform's records.
std::string* directory = nullptr;
std::set<std::uint64_t>* wantedShows = nullptr;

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
        std::istringstream number(item);
        std::uint64_t show = 0;
        if (number >> show && number.eof()) wantedShows->insert(show);
    }
}

void SnapshotAfterShow(Window* window) {
    if (!wantedShows || !wantedShows->count(timing.shows)) return;
    std::string path = *directory + "/frame-" + std::to_string(timing.shows) + ".png";
    const Bitmap& screen = window->screen;
    std::string why;
    // The screen's 32-bit pixels lie in memory as blue, green, red, unused bytes.
    if (!WritePng(path, screen.width, screen.height, reinterpret_cast<const std::uint8_t*>(screen.pixels.data()),
                  PngPixels::Bgrx, why))
        std::fprintf(stderr, "Lumenkit: could not write the snapshot: %s\n", why.c_str());
}

}  // namespace plat::script
