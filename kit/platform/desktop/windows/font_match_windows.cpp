// Font matching on Windows, where there is no fontconfig: a face asked for by
// a name the system's font folder holds comes from there; everything else from
// the DejaVu faces shipped in the "fonts" folder beside the program.
#include <SDL.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "kit/platform/font_match.h"
#include "kit/platform/shipped_fonts.h"

namespace plat {

namespace {

// A family of the system's font folder and its files' names without ".ttf":
// regular, bold, italic and bold italic (empty where Windows has none).
struct SystemFamily {
    const char* name;
    const char* files[4];
};

constexpr SystemFamily kSystemFamilies[] = {
    {"Arial", {"arial", "arialbd", "ariali", "arialbi"}},
    {"Times New Roman", {"times", "timesbd", "timesi", "timesbi"}},
    {"Courier New", {"cour", "courbd", "couri", "courbi"}},
    {"Verdana", {"verdana", "verdanab", "verdanai", "verdanaz"}},
    {"Georgia", {"georgia", "georgiab", "georgiai", "georgiaz"}},
    {"Tahoma", {"tahoma", "tahomabd", "", ""}},
    {"Trebuchet MS", {"trebuc", "trebucbd", "trebucit", "trebucbi"}},
    {"Segoe UI", {"segoeui", "segoeuib", "segoeuii", "segoeuiz"}},
    {"Consolas", {"consola", "consolab", "consolai", "consolaz"}},
    {"Comic Sans MS", {"comic", "comicbd", "comici", "comicz"}},
};

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The system's font folder, with its separator; empty when Windows' folder is unknown.
std::string SystemFontFolder() {
    const char* windows = std::getenv("WINDIR");
    return windows ? std::string(windows) + "\\Fonts\\" : std::string();
}

// The "fonts" folder beside the program, with its separator.
std::string ShippedFontFolder() {
    static const std::string folder = [] {
        char* base = SDL_GetBasePath();
        std::string path = std::string(base ? base : "") + "fonts\\";
        SDL_free(base);
        return path;
    }();
    return folder;
}

const SystemFamily* SystemFamilyNamed(const std::string& name) {
    for (const SystemFamily& family : kSystemFamilies)
        if (strcasecmp(name.c_str(), family.name) == 0) return &family;
    return nullptr;
}

// The family's file for the asked style, falling back to its regular face
// (with the style made up) when Windows has no such file.
bool MatchSystemFace(const SystemFamily& family, const FontDescription& description, FaceFile& out) {
    const std::string folder = SystemFontFolder();
    const bool bold = AsksBold(description);
    const char* styled = family.files[(bold ? 1 : 0) + (description.italic ? 2 : 0)];
    if (*styled && IsFile(folder + styled + ".ttf")) {
        out = {folder + styled + ".ttf", 0, false, false};
        return true;
    }
    if (!IsFile(folder + family.files[0] + ".ttf")) return false;
    out = {folder + family.files[0] + ".ttf", 0, bold, description.italic};
    return true;
}

}  // namespace

bool MatchFace(const FontDescription& description, FaceFile& out) {
    const SystemFamily* family = SystemFamilyNamed(FaceNameOf(description));
    if (family && MatchSystemFace(*family, description, out)) return true;
    out = ShippedFace(description, ShippedFontFolder());
    return true;
}

}  // namespace plat
