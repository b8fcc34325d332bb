// ReplaceFile gives the new text a whole file with the permissions a user
// expects: a replaced file keeps its own, a new one gets the umask's.
#include "game/levels/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "replace-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        oldMask = umask(022);
    }
    void TearDown() override {
        umask(oldMask);
        fs::remove_all(folder);
    }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

    fs::path folder;
    mode_t oldMask = 0;
};

TEST_F(ReplaceFileTest, ANewFileGetsTheUmasksPermissionsAndItsFoldersAreMade) {
    const fs::path path = folder / "sub" / "level.txt";
    std::string why;
    ASSERT_TRUE(ReplaceFile(path.string(), "new text\n", why)) << why;
    EXPECT_EQ(Read(path), "new text\n");
    EXPECT_EQ(Mode(path), static_cast<fs::perms>(0644));
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsOwnPermissionsAndNoTemporaryIsLeft) {
    const fs::path path = folder / "level.txt";
    for (const fs::perms mode : {static_cast<fs::perms>(0640), static_cast<fs::perms>(0664)}) {
        std::ofstream(path) << "old text, longer than the new\n";
        fs::permissions(path, mode);
        std::string why;
        ASSERT_TRUE(ReplaceFile(path.string(), "new\n", why)) << why;
        EXPECT_EQ(Read(path), "new\n");
        EXPECT_EQ(Mode(path), mode);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
