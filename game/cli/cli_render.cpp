/*
 * Draws a level into a PNG, with a winning path on request. RenderLevel parses the arguments, sets
 * up the environment, finds the route and then draws and saves. The route is searched before
 * drawing because the picture takes its positions as input.
 */
#include <stdlib.h>

#include <cstdio>
#include <iostream>

#include "game/cli/cli_commands.h"
#include "game/levels/printable_name.h"
#include "game/play/level_picture.h"
#include "game/levels/level_solver.h"
#include "kit/png_writer.h"

namespace {

constexpr int kMaxScale = 8;
// Given to each search anew, so the second one in WinningRoute starts with the full amount.
constexpr std::size_t kRouteStates = 2000000;

struct RenderRequest {
    std::string level;
    std::string out;
    int scale = 1;
    bool route = false;
};

// The whole text must be a number: "2x" stops at the "x" and is refused, as are "0" and "9". The
// scale is set even then, so it may be used only after true.
bool ParseScale(const std::string& text, int& scale) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    scale = int(value);
    return !text.empty() && *end == '\0' && value >= 1 && value <= kMaxScale;
}

bool ParseRequest(const std::vector<std::string>& arguments, RenderRequest& request) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--route") request.route = true;
        else if (arguments[i] == "--scale") {
            // Steps onto the number, so the loop does not take it for a file name; a "--scale" at
            // the end is refused before anything past the arguments is read.
            if (++i == arguments.size() || !ParseScale(arguments[i], request.scale)) return false;
        } else if (arguments[i].size() > 1 && arguments[i][0] == '-') return false;
        else files.push_back(arguments[i]);
    }
    if (files.size() != 2) return false;
    request.level = files[0];
    request.out = files[1];
    return true;
}

// The shortest win, or any win when the shortest takes too long to find.
bool WinningRoute(const std::string& levelFile, std::vector<rules::Player>& route) {
    const rules::LetterGrid grid = rules::LettersOf(rules::ReadLevelFile(levelFile));
    rules::SolveResult result = rules::Solve(grid, kRouteStates, rules::SearchOrder::Shortest);
    // Only a search that gave up is tried again; any other result without a win is final.
    if (result.kind == rules::SolveResult::GaveUp)
        result = rules::Solve(grid, kRouteStates, rules::SearchOrder::AnyWin);
    if (result.kind != rules::SolveResult::Won) return false;
    // The solver returns keys, and playing them gives the positions to draw.
    route = rules::Play(grid, result.keys).positions;
    return true;
}

}  // namespace

// Nothing is ever shown: the window is the dummy video driver's.
int RenderLevel(const std::vector<std::string>& arguments) {
    RenderRequest request;
    if (!ParseRequest(arguments, request)) {
        std::cerr << "platformer: usage: platformer --render LEVEL OUT.png [--scale N] [--route] (N from 1 to "
                  << kMaxScale << ")\n";
        return kExitUsage;
    }
    // Replaces a driver the user has set, and must come before the window is made, since SDL picks
    // its driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("LUMEN_REPLAY");
    unsetenv("LUMEN_RECORD");
    std::vector<rules::Player> route;
    // Without --route this is true and the route stays empty.
    const bool routeFound = !request.route || WinningRoute(request.level, route);
    LevelPicture picture;
    std::string why;
    if (!DrawLevelPicture(request.level, route, request.scale, picture, why) ||
        !SavePng(request.out, picture.width, picture.height, picture.rgba.data(), PIXELS_RGBA, why)) {
        std::cerr << "platformer: " << request.level << ": " << rules::PrintableName(why) << "\n";
        return kExitFailed;
    }
    // A level that cannot be won is still drawn, without a route.
    if (!routeFound)
        std::cerr << "platformer: no win found for " << request.level << ", so the picture has no route\n";
    // A missing route gives kExitFailed even though the picture was saved.
    return routeFound ? kExitFine : kExitFailed;
}
