// Reading the largest map the game holds, 2048 by 2048 cells (4194304), as
// the level reader reads it and as `--check` reads and checks it: TMX with
// CSV and with base64-zlib layer data, and JSON, each written by the game's
// own map writers and the zlib variant from the CSV map's gids. Each format's
// floor runs beside it: pugixml parsing the same file and decoding its CSV or
// inflating its data, nlohmann-json parsing the same file into its document.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/large_level.h"
#include "game/levels/level_check.h"
#include "game/levels/level_source.h"
#include "game/maps/json_writer.h"
#include "game/maps/tmx_writer.h"

namespace {

// Writes one generated level to disk as three map files, then times several readers over those
// same files. gFolder is the shared state: MakeMaps sets it and fills the folder, and the
// benchmarks build their paths from it, so main has to run MakeMaps before them and remove the
// folder only after them. The zlib file is derived from the CSV text, so both carry the same gids.
// The Floor benchmarks decode with the bare libraries, while the others go through the game's own
// reader and checker.
std::filesystem::path gFolder;

// Packs each three bytes into a 24-bit group and cuts it into four 6-bit digits, padding a short
// last group with '='. The bytes "Ma" give the group 0x4D6100, whose digits are 19, 22 and 4, so
// the text is "TWE=".
std::string Base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < taken ? std::uint8_t(bytes[i + k]) : 0u);
        // A group of n bytes needs n + 1 digits, hence k <= taken: one byte leaves two '=' signs,
        // two bytes leave one.
        for (std::size_t k = 0; k < 4; ++k) text += k <= taken ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// The CSV map's layer as base64 of zlib-compressed little-endian gids.
std::string ZlibMap(const std::string& csvMap, const rules::LevelSource& level) {
    std::string raw;
    for (std::int32_t index : level.indices) {
        // Gids count from 1 because 0 marks an empty cell in TMX, so index 13 becomes gid 14,
        // stored as the bytes 0E 00 00 00.
        const std::uint32_t gid = std::uint32_t(index) + 1;
        for (int shift = 0; shift < 32; shift += 8) raw += char((gid >> shift) & 0xFF);
    }
    // The worst-case size goes in as the capacity; compress overwrites it with the length used,
    // and the resize below cuts off the unused tail.
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(size);
    // The search text has to match the opening tag in the CSV map exactly. The 7 is the length of
    // "</data>", so the old element is replaced whole and the rest of the map is kept.
    const std::size_t start = csvMap.find("<data encoding=\"csv\">");
    const std::size_t end = csvMap.find("</data>") + 7;
    return csvMap.substr(0, start) + "<data encoding=\"base64\" compression=\"zlib\">" + Base64(packed) + "</data>" +
           csvMap.substr(end);
}

// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
void Write(const std::string& name, const std::string& text) { std::ofstream(gFolder / name) << text; }

void MakeMaps() {
    gFolder = NewBenchFolder("map-read-bench");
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
    // Set after the loop, so looking up the file size is not timed.
    state.counters["bytes"] = double(std::filesystem::file_size(path));
}

// What `--check` does with the map: read it, check it, its pictures and its solver included.
void BM_CheckMap(benchmark::State& state, const char* name) {
    const std::string path = (gFolder / name).string();
    for (auto _ : state) {
        // A fresh report for each iteration keeps one check's findings out of the next.
        CheckReport report;
        LevelChecker checker(report);
        checker.CheckLevel(path, "");
        benchmark::DoNotOptimize(report.HasError());
    }
}

// The layer's text as pugixml parses it from the file.
const char* LayerText(pugi::xml_document& document, const std::string& path) {
    // The returned text belongs to the document, so the caller must keep the document alive while
    // reading it. Null means the file did not load; a missing element gives an empty string
    // instead.
    if (!document.load_file(path.c_str())) return nullptr;
    return document.child("map").child("layer").child("data").child_value();
}

void BM_PugixmlCsvFloor(benchmark::State& state) {
    const std::string path = (gFolder / "csv.tmx").string();
    for (auto _ : state) {
        pugi::xml_document document;
        const char* at = LayerText(document, path);
        std::vector<std::uint32_t> gids;
        gids.reserve(std::size_t(kLargeSide) * kLargeSide);
        // Each pass parses one number and steps over the separators: from "1,8,1" it takes 1,
        // skips the comma and goes on at 8. A null text skips the loop, and the count check below
        // then reports it.
        for (char* end = nullptr; at && *at; at = end) {
            gids.push_back(std::uint32_t(std::strtoul(at, &end, 10)));
            if (end == at) break;
            while (*end == ',' || *end == '\n' || *end == '\r' || *end == ' ') ++end;
        }
        if (gids.size() != std::size_t(kLargeSide) * kLargeSide) state.SkipWithError("the CSV was not decoded");
        benchmark::DoNotOptimize(gids.data());
    }
}

std::string FromBase64(const char* text) {
    // Built on the first call only, so later iterations pay just for the lookups; -1 marks
    // characters that are not digits.
    static const std::vector<int> values = [] {
        std::vector<int> table(256, -1);
        const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < digits.size(); ++i) table[std::uint8_t(digits[i])] = int(i);
        return table;
    }();
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (; *text; ++text) {
        const int value = values[std::uint8_t(*text)];
        // Skips padding and the white space around the data.
        if (value < 0) continue;
        bits = bits << 6 | std::uint32_t(value);
        // A byte comes out once eight bits are waiting. For "TWE=", T and W make 12 bits, giving
        // 'M' with 4 left; E makes 10, giving 'a', and the last 2 bits are dropped. Older bits
        // stay in the word, so the mask is needed.
        if ((count += 6) >= 8) bytes += char((bits >> (count -= 8)) & 0xFF);
    }
    return bytes;
}

void BM_PugixmlZlibFloor(benchmark::State& state) {
    const std::string path = (gFolder / "zlib.tmx").string();
    for (auto _ : state) {
        pugi::xml_document document;
        const char* text = LayerText(document, path);
        const std::string packed = FromBase64(text ? text : "");
        std::vector<std::uint32_t> gids(std::size_t(kLargeSide) * kLargeSide);
        // Capacity in bytes, four per gid: 16777216. Data that inflates to more makes uncompress
        // fail instead of writing past the vector.
        uLongf size = uLongf(gids.size() * 4);
        if (uncompress(reinterpret_cast<Bytef*>(gids.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                       uLong(packed.size())) != Z_OK)
            state.SkipWithError("the data did not inflate");
        benchmark::DoNotOptimize(gids.data());
    }
}

void BM_NlohmannJsonFloor(benchmark::State& state) {
    const std::string path = (gFolder / "array.tmj").string();
    for (auto _ : state) {
        std::ifstream file(path, std::ios::binary);
        // The document is built and destroyed within the iteration, so both are timed.
        const nlohmann::json document = nlohmann::json::parse(file);
        benchmark::DoNotOptimize(document.size());
    }
}

// Registration order puts each format's floor right after its read and check, so the three results
// print together.
BENCHMARK_CAPTURE(BM_ReadMap, tmx_csv, "csv.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckMap, tmx_csv, "csv.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlCsvFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadMap, tmx_zlib, "zlib.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckMap, tmx_zlib, "zlib.tmx")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlZlibFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadMap, json_array, "array.tmj")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckMap, json_array, "array.tmj")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannJsonFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    MakeMaps();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(gFolder);
    return 0;
}
