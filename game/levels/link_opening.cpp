#include "game/levels/link_opening.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "game/levels/level_check.h"
#include "game/levels/level_link.h"
#include "game/levels/shipped_pictures.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return !out.fail();
}

// The report's "PATH:3:7: error: TEXT" as "line 3, column 7: TEXT".
std::string ErrorInLevel(const std::string& reported, const std::string& path) {
    const std::string place = reported.substr(path.size() + 1);
    const std::size_t lineEnd = place.find(':');
    const std::size_t columnEnd = place.find(':', lineEnd + 1);
    const std::string marker = ": error: ";
    return "line " + place.substr(0, lineEnd) + ", column " + place.substr(lineEnd + 1, columnEnd - lineEnd - 1) +
           ": " + place.substr(place.find(marker) + marker.size());
}

// The first error the checker finds in the level file, in that scope.
std::string FirstError(const std::string& path, LevelChecker::Scope scope) {
    CheckReport report;
    LevelChecker(report, scope).CheckLevel(path, "");
    return report.HasError() ? ErrorInLevel(report.FirstError(), path) : "";
}

struct Refusal {
    std::string why;
    bool byTheChecker = false;
};

// Why the level written to `path` cannot be played: its text first, so a
// picture name is looked at only in a level that reads well.
Refusal RefusalOf(const rules::LevelSource& level, const std::string& path) {
    if (std::string why = FirstError(path, LevelChecker::Scope::TextOnly); !why.empty()) return {why, true};
    if (std::string why = rules::UnshippedPicture(level, ""); !why.empty()) return {why, false};
    const std::string why = FirstError(path, LevelChecker::Scope::Everything);
    return {why, !why.empty()};
}

}  // namespace

std::string OpenLevelLink(const std::string& link, const std::string& path, std::string* levelToMend) {
    if (levelToMend != nullptr) levelToMend->clear();
    const rules::LinkDecoding decoding = rules::DecodeLevelLink(rules::LinkData(link));
    if (!decoding.error.empty()) return decoding.error;
    if (!WriteText(path, decoding.levelText)) {
        std::remove(path.c_str());
        return "the level cannot be written to " + path + ": " + std::strerror(errno);
    }
    const rules::LevelSource level = rules::ReadLevelText(decoding.levelText);
    const Refusal refusal = RefusalOf(level, path);
    if (refusal.why.empty()) return "";
    std::remove(path.c_str());
    if (levelToMend != nullptr && refusal.byTheChecker && level.Editable()) *levelToMend = decoding.levelText;
    return refusal.why;
}
