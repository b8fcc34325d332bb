// `platformer --check` of maps built to cost more than their size: nesting
// hundreds of thousands deep, millions of tiny values or elements, a tileset
// of 65,536 tiles, one large tileset named 256 times, data going on past its
// compressed stream. Each ends with
// its message (or reads) within a CPU-time limit the kernel enforces.
#include <sys/wait.h>

#include <zlib.h>

#include <functional>

#include "e2e_support.h"

namespace e2e {
namespace {

// The budget of any map the game refuses is 2 s of CPU; AddressSanitizer
// makes the same work about three times as costly.
constexpr int kCpuSeconds = kAddressSanitizer ? 6 : 2;

std::string Repeated(const std::string& part, std::size_t times) {
    std::string text;
    // Reserving the full size first keeps the strings of many MiB from being copied again and
    // again as they grow.
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// A tile of the demo's pictures with its kind.
std::string Tile(std::size_t id, const std::string& picture, const std::string& kind) {
    return "<tile id=\"" + std::to_string(id) + "\"><properties><property name=\"kind\" value=\"" + kind +
           "\"/></properties><image source=\"tiles/" + picture + "\"/></tile>\n";
}

// A winnable 4 by 10 map (the player on the wall row, the goal to the right)
// with `tilesets` and the layer's `data` element.
std::string Map(const std::string& tilesets, const std::string& data) {
    return "<map orientation=\"orthogonal\" width=\"4\" height=\"10\">\n" + tilesets +
           "<layer width=\"4\" height=\"10\">" + data + "</layer>\n</map>\n";
}

std::string CsvData() {
    // Eight rows of gid 1, then the goal (gid 3) at the right end of row 9, then the wall row of
    // gid 2. The last row has no comma after it, so there are exactly 40 values.
    return "<data encoding=\"csv\">\n" + Repeated("1,1,1,1,\n", 8) + "1,1,1,3,\n2,2,2,2\n</data>";
}

std::string EmbeddedTileset(std::size_t tiles) {
    // With firstgid 1, tile ids 0, 1 and 2 become gids 1, 2 and 3: air, wall and goal, the numbers
    // that CsvData and Gids use. These three are there for any count.
    std::string text = "<tileset firstgid=\"1\">\n" + Tile(0, "air.png", "S") + Tile(1, "earth.jpg", "W") +
                       Tile(2, "goal.png", "G");
    // The tiles past the third differ only in id and share one picture, so a large count makes
    // many tiles without needing more picture files.
    for (std::size_t id = 3; id < tiles; ++id) text += Tile(id, "air.png", "S");
    return text + "</tileset>\n";
}

std::string NamedTileset(const std::string& file, std::size_t times) {
    std::string text;
    // Each reference starts three gids after the one before: 1, 4, 7 and so on, up to 766 for the
    // 256th. All of them name the same file, each on its own line.
    for (std::size_t i = 0; i < times; ++i)
        text += "<tileset firstgid=\"" + std::to_string(1 + i * 3) + "\" source=\"" + file + "\"/>\n";
    return text;
}

// Packed layer data as base64 in a data element.
std::string PackedData(const std::string& packed, const char* compression) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < packed.size(); i += 3) {
        std::uint32_t group = 0;
        // Three bytes make one 24-bit group, and bytes past the end count as 0. The cast to an
        // unsigned byte stops a negative char from spreading its sign bits over the group.
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (i + k < packed.size() ? std::uint8_t(packed[i + k]) : 0u);
        // A group with n bytes left gives n + 1 digits and fills up with '='. One byte left gives
        // two digits and "==", two bytes give three digits and "=".
        for (std::size_t k = 0; k < 4; ++k) text += i + k <= packed.size() ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return "<data encoding=\"base64\" compression=\"" + std::string(compression) + "\">" + text + "</data>";
}

// `bytes` packed as one zlib (windowBits 15) or gzip (31) stream.
std::string Packed(const std::string& bytes, int windowBits) {
    // The zeroed stream leaves the allocator fields null, which makes zlib use its own.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, and its bound is large enough for the single
    // Z_FINISH call below to write the whole stream.
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // avail_out now holds the unused room, so this cuts the string to the bytes written. Left in,
    // the spare zeros would count as data after the stream.
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

// The same 40 cells as CsvData in binary form: cells 0 to 34 are air, cell 35 (row 8, column 3,
// from 0) is the goal, and cells 36 to 39 are wall. Each gid is four bytes, lowest first, 160
// bytes in all.
std::string Gids() {
    std::string bytes;
    for (int cell = 0; cell < 40; ++cell) {
        const std::uint32_t gid = cell < 35 ? 1 : cell == 35 ? 3 : 2;
        for (int shift = 0; shift < 32; shift += 8) bytes += char((gid >> shift) & 0xFF);
    }
    return bytes;
}

using Files = std::vector<std::pair<std::string, std::string>>;

struct HostileCase {
    const char* name;
    // The cases are built when the suite is registered, so holding a function rather than the text
    // keeps the strings of many MiB out of memory until their own test runs.
    std::function<Files()> files;  // made when the case runs: the map and what it names
    const char* map;
    std::string firstLine;  // the first line printed; "" when the map reads without a finding
};
// GoogleTest finds this by the type's namespace and prints the case's name in place of the bytes
// of the struct.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileMaps : public GameRun, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileMaps, EndWithTheirMessageWithinTheCpuBudget) {
    const HostileCase& c = GetParam();
    // The readable map names pictures under tiles/, so they have to be in the folder before the
    // check runs.
    fs::copy(fs::path(LUMEN_SOURCE_DIR) / "demo" / "tiles", folder / "tiles");
    for (const auto& [name, text] : c.files()) File(name, text);
    // prlimit sets the CPU limit and then becomes the game. The exec makes it replace the shell
    // too, so a kill for overrunning the limit reaches std::system as a signal and not as a
    // shell's exit code.
    const std::string command = "exec prlimit --cpu=" + std::to_string(kCpuSeconds) + " '" + LUMEN_BINARY_DIR +
                                "/platformer' --check " + c.map + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    // The exit status below has a meaning only after a normal exit, so a run ended by a signal
    // stops the test here.
    ASSERT_TRUE(WIFEXITED(status)) << command << " ended by signal " << WTERMSIG(status);
    const std::string out = ReadText(folder / "stdout.txt");
    // With no newline in the output, find gives npos and substr takes it all, so empty output
    // equals the empty firstLine of a map without findings.
    EXPECT_EQ(out.substr(0, out.find('\n')), c.firstLine);
    EXPECT_EQ(WEXITSTATUS(status), c.firstLine.empty() ? 0 : 1) << ReadText(folder / "stderr.txt");
}

// The columns in the messages follow from the repeated text. Each object opens with 6 characters,
// so the 145th starts at 144 * 6 + 1 = 865. In the XML case, "<map>" and 1048575 elements of 4
// characters use up the tag limit, and the next tag starts at 5 + 4194300 + 1 = 4194306.
INSTANTIATE_TEST_SUITE_P(
    CostMoreThanTheirSize, HostileMaps,
    ::testing::Values(
        HostileCase{"arrays_200000_deep", [] { return Files{{"map.json", std::string(200000, '[')}}; }, "map.json",
                    "map.json:1:145: error: the JSON cannot be read: it is nested more than 144 deep"},
        HostileCase{"objects_100000_deep", [] { return Files{{"map.json", Repeated("{\"ab\":", 100000)}}; },
                    "map.json", "map.json:1:865: error: the JSON cannot be read: it is nested more than 144 deep"},
        HostileCase{"groups_100000_deep",
                    [] {
                        // The opening text is 60 characters and two levels deep, and each group
                        // adds 26 characters and two levels. After 71 groups the depth is 144, so
                        // the next brace, at 60 + 71 * 26 + 1 = 1907, is the one refused.
                        return Files{{"map.json", "{\"orientation\":\"orthogonal\",\"width\":4,\"height\":10,"
                                                  "\"layers\":[" +
                                                      Repeated("{\"type\":\"group\",\"layers\":[", 100000)}};
                    },
                    "map.json", "map.json:1:1907: error: the JSON cannot be read: it is nested more than 144 deep"},
        HostileCase{"a_63_MiB_array_of_empty_objects",
                    [] { return Files{{"map.json", "[" + Repeated("{},", (std::size_t(63) << 20) / 3) + "{}]"}}; },
                    "map.json", "map.json:1:6291456: error: the JSON cannot be read: it holds more than 2097152 values "
                                "and keys"},
        HostileCase{"a_63_MiB_map_of_empty_elements",
                    [] { return Files{{"map.tmx", "<map>" + Repeated("<a/>", (std::size_t(63) << 20) / 4) + "</map>"}}; },
                    "map.tmx", "map.tmx:1:4194306: error: the XML holds more than 1048576 tags, more than a map the "
                               "game reads; layer data in XML tile elements can be saved as CSV or base64 (Map "
                               "Properties, Tile Layer Format)"},
        HostileCase{"a_tileset_of_65536_tiles", [] { return Files{{"map.tmx", Map(EmbeddedTileset(65536), CsvData())}}; },
                    "map.tmx", ""},
        HostileCase{"a_63_MiB_picture_name_named_256_times",
                    [] {
                        // The name is 63 MiB plus the 4 bytes of ".png", 66060292 in all. File and
                        // map together stay under 64 MiB, so the limit on names is met and not the
                        // one on total size.
                        return Files{{"big.tsx", "<tileset><tile id=\"0\"><image source=\"" +
                                                     std::string(std::size_t(63) << 20, 'a') +
                                                     ".png\"/></tile></tileset>"},
                                     {"map.tmx", Map(NamedTileset("big.tsx", 256), CsvData())}};
                    },
                    "map.tmx", "map.tmx:2:1: error: tile 0 (gid 1)'s picture name is 66060292 bytes long; no file "
                               "name is longer than 4096"},
        HostileCase{"a_64_MiB_tileset_named_256_times",
                    [] {
                        const std::string tileset = "<tileset>" + Tile(0, "air.png", "S") + "</tileset>";
                        return Files{{"big.tsx", tileset + std::string((std::size_t(64) << 20) - tileset.size(), ' ')},
                                     {"map.tmx", Map(NamedTileset("big.tsx", 256), CsvData())}};
                    },
                    "map.tmx", "map.tmx:2:1: error: the tileset \"big.tsx\" cannot be read: with the map and the "
                               "tilesets before it, it is larger than 64 MiB"},
        HostileCase{"bytes_after_the_zlib_stream",
                    [] {
                        // The stream itself is complete and holds all 40 cells; only the 8 bytes
                        // added after it give a reason to refuse it.
                        const std::string packed = Packed(Gids(), 15) + std::string(8, '\0');
                        return Files{{"map.tmx", Map(EmbeddedTileset(3), PackedData(packed, "zlib"))}};
                    },
                    "map.tmx", "map.tmx:7:73: error: the zlib layer data is refused: 8 bytes follow the end of its "
                               "compressed stream"},
        HostileCase{"two_gzip_members",
                    [] {
                        const std::string gids = Gids();
                        // Each member packs 80 bytes, 20 cells, so the two together would fill the
                        // layer. The message must therefore come from the second member and not
                        // from a wrong length.
                        const std::string packed = Packed(gids.substr(0, 80), 31) + Packed(gids.substr(80), 31);
                        return Files{{"map.tmx", Map(EmbeddedTileset(3), PackedData(packed, "gzip"))}};
                    },
                    "map.tmx", "map.tmx:7:73: error: the gzip layer data is refused: a second gzip member follows "
                               "the first; a layer is one"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
