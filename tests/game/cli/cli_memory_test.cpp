// A command that runs out of memory ends with a message and status 1.
#include <gtest/gtest.h>

#include <new>

#include "game/cli/cli_commands.h"

namespace {

TEST(EndOnMemoryFailure, GivesTheCommandsStatus) {
    EXPECT_EQ(EndOnMemoryFailure([] { return kExitUsage; }), kExitUsage);
}

TEST(EndOnMemoryFailure, EndsWithAMessageAndStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EndOnMemoryFailure([]() -> int { throw std::bad_alloc(); }), ::testing::ExitedWithCode(1),
                "^platformer: out of memory, so the command stopped\n$");
}

}  // namespace
