// Which paths are absolute by Linux's and by Windows' rules: the progress file
// keeps only lists named by such a path, and takes its folder only from one.
#include <gtest/gtest.h>

#include <string>

#include "game/play/path_rules.h"

namespace {

struct PathCase {
    std::string path;
    bool onPosix;
    bool onWindows;
};

TEST(PathRules, TellAbsolutePathsOnEachSystem) {
    const PathCase cases[] = {
        {"/games/levels.txt", true, false},  // Windows: the working drive's top
        {"/", true, false},
        {"//server/share/levels.txt", true, true},
        {"C:\\games\\levels.txt", false, true},
        {"c:/games/levels.txt", false, true},
        {"Z:\\", false, true},
        {"C:", false, false},
        {"C:levels.txt", false, false},  // the drive's working folder
        {"1:\\games", false, false},
        {"\\games\\levels.txt", false, false},
        {"\\\\server\\share\\levels.txt", false, true},
        {"\\\\server\\share", false, true},
        {"\\\\server/share", false, true},
        {"\\\\server", false, false},
        {"\\\\server\\", false, false},
        {"\\\\\\share", false, false},
        {"\\\\server\\\\share", false, false},
        {"games/levels.txt", false, false},
        {"levels.txt", false, false},
        {"", false, false},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(IsAbsolutePath(c.path, PathRules::Posix), c.onPosix) << c.path;
        EXPECT_EQ(IsAbsolutePath(c.path, PathRules::Windows), c.onWindows) << c.path;
    }
}

}  // namespace
