#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "game/cli/cli_commands.h"
#include "game/levels/printable_name.h"
#include "game/levels/level_link.h"
#include "game/levels/link_opening.h"
#include "game/levels/regular_file.h"
#include "game/levels/temporary_path.h"

namespace {

// A fresh empty file in the system's temporary folder; "" when none can be made.
std::string MakeTemporaryFile() {
    std::string path = TemporaryPath("platformer-link-XXXXXX");
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) return "";
    close(descriptor);
    return path;
}

// The game ends through exit() when its window closes, so the played
// level's file is removed at exit.
std::string& PlayedLevel() {
    static std::string path;
    return path;
}

void RemovePlayedLevel() { std::remove(PlayedLevel().c_str()); }

// The level file's text when it is at most what a link holds; otherwise
// "" with `why` saying why not.
std::string ReadSharedLevel(const std::string& levelFile, std::string& why) {
    std::FILE* file = OpenRegularFile(levelFile, why);
    if (file == nullptr) return "";
    std::string text(rules::kMaxLinkedLevel + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    if (text.size() > rules::kMaxLinkedLevel)
        why = "it is larger than " + std::to_string(rules::kMaxLinkedLevel) + " bytes, the most a link holds";
    return why.empty() ? text : "";
}

// The link's level opened into a temporary file, so the checks that refuse
// it are exactly those the page's links pass.
std::string OpenInTemporaryFile(const std::string& link, std::string& path) {
    path = MakeTemporaryFile();
    if (path.empty()) return "no temporary file can be made";
    return OpenLevelLink(link, path);
}

}  // namespace

int PrintLevelLink(const std::string& levelFile) {
    std::string why;
    const std::string text = ReadSharedLevel(levelFile, why);
    const std::string data = why.empty() ? rules::EncodeLevelLink(text) : "";
    std::string opened;
    if (why.empty()) why = OpenInTemporaryFile(data, opened);
    std::remove(opened.c_str());
    if (!why.empty()) {
        std::cerr << "platformer: " << levelFile << " cannot be shared as a link: " << rules::PrintableName(why) << "\n";
        return kExitFailed;
    }
    std::cout << rules::kLinkPrefix << data << "\n";
    return kExitFine;
}

int PlayLevelLink(const std::string& link) {
    const std::string why = OpenInTemporaryFile(link, PlayedLevel());
    std::atexit(RemovePlayedLevel);
    if (!why.empty()) {
        std::cerr << "platformer: the level link cannot be opened: " << rules::PrintableName(why) << "\n";
        return kExitFailed;
    }
    return PlayOneLevel(PlayedLevel());
}
