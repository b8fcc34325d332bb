// Reading the largest map the game holds, 2048 by 2048 cells (4194304), as
// the level reader reads it: TMX with CSV and with base64-zlib layer data,
// and JSON, each written by the game's own map writers and the zlib variant
// from the CSV map's gids.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/large_level.h"
#include "game/levels/level_source.h"
#include "game/maps/json_writer.h"
#include "game/maps/tmx_writer.h"

namespace {

std::filesystem::path gFolder;

std::string Base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < taken ? std::uint8_t(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= taken ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// The CSV map's layer as base64 of zlib-compressed little-endian gids.
std::string ZlibMap(const std::string& csvMap, const rules::LevelSource& level) {
    std::string raw;
    for (std::int32_t index : level.indices) {
        const std::uint32_t gid = std::uint32_t(index) + 1;
        for (int shift = 0; shift < 32; shift += 8) raw += char((gid >> shift) & 0xFF);
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(size);
    const std::size_t start = csvMap.find("<data encoding=\"csv\">");
    const std::size_t end = csvMap.find("</data>") + 7;
    return csvMap.substr(0, start) + "<data encoding=\"base64\" compression=\"zlib\">" + Base64(packed) + "</data>" +
           csvMap.substr(end);
}

void Write(const std::string& name, const std::string& text) { std::ofstream(gFolder / name) << text; }

void MakeMaps() {
    gFolder = std::filesystem::temp_directory_path() / "map-read-bench";
    std::filesystem::create_directories(gFolder);
    const rules::LevelSource level = LargeLevel();
    std::vector<std::string> pictures;
    for (const rules::TileRecord& tile : level.tiles) pictures.push_back(tile.picture);
    const std::string csv = maps::TmxText(level, pictures, "");
    Write("csv.tmx", csv);
    Write("zlib.tmx", ZlibMap(csv, level));
    Write("array.tmj", maps::JsonMapText(level, pictures, ""));
}

void BM_ReadMap(benchmark::State& state, const char* name) {
    const std::string path = (gFolder / name).string();
    for (auto _ : state) {
        const rules::LevelSource level = rules::ReadLevelFile(path);
        if (!level.gridHeld) state.SkipWithError("the map was not read");
        benchmark::DoNotOptimize(level.indices.data());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(path));
}

BENCHMARK_CAPTURE(BM_ReadMap, tmx_csv, "csv.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadMap, tmx_zlib, "zlib.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadMap, json_array, "array.tmj")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    MakeMaps();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(gFolder);
    return 0;
}
