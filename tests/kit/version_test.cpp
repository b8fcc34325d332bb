// The version macros and the version the linked kit reports.
#include <gtest/gtest.h>

#include <string>

#include "kit/version.h"

namespace {

TEST(VersionTest, StringJoinsTheThreeNumbers) {
    const std::string joined = std::to_string(LUMENKIT_VERSION_MAJOR) + "." +
                               std::to_string(LUMENKIT_VERSION_MINOR) + "." +
                               std::to_string(LUMENKIT_VERSION_PATCH);
    EXPECT_EQ(joined, LUMENKIT_VERSION_STRING);
}

TEST(VersionTest, TheLinkedKitReportsTheVersionCompiledAgainst) {
    EXPECT_STREQ(LumenkitVersion(), LUMENKIT_VERSION_STRING);
}

}  // namespace
