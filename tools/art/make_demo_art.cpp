// Draws every picture of the demo game and writes them into the demo folder
// given as the only argument: data/guy.jpg, data/bkgd.jpg, errPic.jpg and
// the tiles under tiles/. The same program always writes the same bytes.
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

#include "art/picture_files.h"
#include "art/pictures.h"

namespace {

constexpr int JPEG_QUALITY = 95;

struct Picture {
    const char* path;  // relative to the demo folder; the ending picks the format
    std::function<art::Canvas()> draw;
};

// Writes one picture in the format its file name ends with.
bool Write(const std::string& folder, const Picture& picture) {
    std::string path = folder + "/" + picture.path;
    std::string why;
    art::Canvas canvas = picture.draw();
    bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    bool ok = png ? art::WritePng(canvas, path, why) : art::WriteJpeg(canvas, path, JPEG_QUALITY, why);
    if (!ok) std::fprintf(stderr, "make_demo_art: %s\n", why.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_art DEMO_FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/data").c_str(), 0755);
    mkdir((folder + "/tiles").c_str(), 0755);
    const art::Canvas background = art::Background();
    const Picture pictures[] = {
        {"data/bkgd.jpg", [&] { return background; }},
        {"data/guy.jpg", [&] { return art::Player(background); }},
        {"errPic.jpg", art::MissingTile},
        {"tiles/brick.jpg", art::BrickTile},
        {"tiles/stone.jpg", art::StoneTile},
        {"tiles/grass-top.jpg", art::GrassTopTile},
        {"tiles/earth.jpg", art::EarthTile},
        {"tiles/air.png", art::AirTile},
        {"tiles/spikes.png", art::SpikesTile},
        {"tiles/broken.png", art::BrokenTile},
        {"tiles/goal.png", art::GoalTile},
        {"tiles/grass.png", art::GrassTuftTile},
        {"tiles/flowers.png", art::FlowersTile},
        {"tiles/bush.png", art::BushTile},
        {"tiles/cloud.png", art::CloudTile},
        {"tiles/sign-right.png", art::SignTile},
        {"tiles/sign-up.png", art::SignUpTile},
    };
    int failures = 0;
    for (const Picture& picture : pictures) failures += Write(folder, picture) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
