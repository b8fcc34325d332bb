// Shared helpers for the picture tests: a fresh working directory per test
// (the error log is written there), the log's lines, reference pixels from
// ImageMagick, and small file tools.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "kit/error.h"

namespace imagetest {

namespace fs = std::filesystem;

inline const std::string kPngSuite = LUMEN_TESTDATA_DIR "/pngsuite/";
inline const std::string kJpegSamples = LUMEN_TESTDATA_DIR "/jpeg/";

// Runs a shell command and returns everything it wrote to stdout.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
    pclose(pipe);
    return out;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// A picture decoded by ImageMagick: 8-bit samples, 4 a pixel, red first.
struct Reference {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Decodes with ImageMagick at 16 bits a sample and keeps each sample's high
// byte. ImageMagick takes a file marked with gamma 1 as linear light and would
// convert it on output; tagging every picture sRGB keeps the file's samples.
inline Reference DecodeWithImageMagick(const std::string& path) {
    Reference ref;
    std::istringstream size(CommandOutput("identify -format '%w %h' " + Quoted(path) + "[0]"));
    size >> ref.width >> ref.height;
    std::string wide = CommandOutput("convert " + Quoted(path) +
                                     "[0] -set colorspace sRGB -depth 16 -endian MSB rgba:-");
    for (std::size_t i = 0; i + 1 < wide.size(); i += 2) ref.rgba.push_back(wide[i]);
    return ref;
}

// Each test runs in its own empty temporary directory.
class ScratchDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "lumen-image-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        fs::current_path(scratch);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(scratch);
    }

    // The error log's lines, in order.
    static std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        std::ifstream in(kErrorLogFile);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path previous;
    fs::path scratch;
};

}  // namespace imagetest
