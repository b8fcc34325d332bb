// Only regular files are read as levels and level lists; anything else is
// refused at once, without waiting, with the reason.
#include <sys/stat.h>

#include <filesystem>

#include "game/levels/level_source.h"
#include "game/levels/picture_size.h"
#include "game/levels/regular_file.h"
#include "game/game_fixture.h"

namespace {

struct OpenCase {
    const char* name;
    std::string why;  // "" for a file that opens
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

class RegularFile : public KitTest, public ::testing::WithParamInterface<OpenCase> {
protected:
    // "file" a regular file, "folder" a folder, "fifo" a FIFO with no writer.
    void SetUp() override {
        KitTest::SetUp();
        WriteFile("file", "1\nlevel.txt\n");
        std::filesystem::create_directory("folder");
        ASSERT_EQ(mkfifo("fifo", 0600), 0);
    }
};

TEST_P(RegularFile, OpensOnlyARegularFile) {
    std::string why;
    std::FILE* file = OpenRegularFile(GetParam().name, why);
    EXPECT_EQ(file != nullptr, GetParam().why.empty());
    if (file != nullptr) std::fclose(file);
    else EXPECT_EQ(why, GetParam().why);
}

// A level list read from each: the regular one only.
TEST_P(RegularFile, ReadsAsALevelListOnlyARegularFile) {
    const rules::LevelList list = rules::ReadLevelList(GetParam().name);
    EXPECT_EQ(list.opened, GetParam().why.empty());
    EXPECT_EQ(list.whyNotOpened, GetParam().why);
    EXPECT_EQ(list.names.size(), GetParam().why.empty() ? 1u : 0u);
}

TEST_P(RegularFile, ReadsAsALevelFileOnlyARegularFile) {
    EXPECT_EQ(rules::ReadLevelFile(GetParam().name).opened, GetParam().why.empty());
    EXPECT_FALSE(ReadDeclaredSize(GetParam().name, PNG).known);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFile,
                         ::testing::Values(OpenCase{"file", ""}, OpenCase{"missing", "No such file or directory"},
                                           OpenCase{"folder", "Is a directory"},
                                           OpenCase{"fifo", "it is not a regular file"}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

}  // namespace
