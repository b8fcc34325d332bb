// Shared helpers for the kit's tests: a fresh working directory per test (the
// error log is written there), the window's private state, and pixel reads.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/error.h"
#include "kit/window/registry.h"

// The window's private fields, for checks the public interface cannot make.
struct WindowTestAccess {
    explicit WindowTestAccess(window& w) : w(w) {}
    plat::WindowHandle Handle() const { return w.hwndWindow; }
    plat::Surface* Active() const { return w.dcActive; }
    plat::Surface* Screen() const { return w.dcScreen; }
    plat::Object* Buffer() const { return w.bmapBuffer; }
    plat::Object* Pen() const { return w.penObject; }
    plat::Object* Brush() const { return w.brshObject; }
    plat::Object* Font() const { return w.fontObject; }
    color PenColor() const { return w.penColor; }
    color BrushColor() const { return w.brshColor; }
    int PenWidth() const { return w.penWidth; }
    bool Buffering() const { return w.bBuffering; }
    int MouseX() const { return w.iMouseX; }
    int MouseY() const { return w.iMouseY; }
    int LeftDown() const { return w.bLeftDown; }
    int RightDown() const { return w.bRightDown; }
    const std::deque<KeyEvent>& Keys() const { return w.keyQueue; }
    const std::deque<ClickEvent>& Clicks() const { return w.clickQueue; }
    window& w;
};

// A pixel as 0xRRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb ToRgb(color c) { return Rgb(c.red) << 16 | Rgb(c.green) << 8 | c.blue; }

// Pixels of a drawing area, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const Picture& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

// Turns rows of blue, green, red, unused bytes into a picture.
inline Picture PictureFromBytes(const std::uint8_t* bytes, int width, int height) {
    Picture picture{width, height, std::vector<Rgb>(std::size_t(width) * std::size_t(height))};
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Rgb(bytes[4 * i + 2]) << 16 | Rgb(bytes[4 * i + 1]) << 8 | bytes[4 * i];
    return picture;
}

// What the window's screen shows now.
inline Picture ScreenOf(window& w) {
    plat::PixelRows rows = plat::testing::ScreenPixels(WindowTestAccess(w).Handle());
    return PictureFromBytes(rows.pixels, rows.width, rows.height);
}

// What the window's off-screen buffer holds now.
inline Picture BufferOf(window& w) {
    int width = w.ClientWidth();
    int height = w.ClientHeight();
    std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 4);
    EXPECT_EQ(plat::ReadPixels(WindowTestAccess(w).Buffer(), bytes.data(), width, height), height);
    return PictureFromBytes(bytes.data(), width, height);
}

// The pen or brush a surface holds now, found by swapping in a stock object and back.
inline plat::Object* HeldObject(plat::Surface* surface, plat::Stock probe) {
    plat::Object* held = plat::SelectObject(surface, plat::GetStockObject(probe));
    plat::SelectObject(surface, held);
    return held;
}

// Takes the next pending desktop message of the window, if any.
inline bool TakePending(plat::WindowHandle handle, plat::Message& message) {
    return plat::PeekMessage(handle, message);
}

// Every test runs in a fresh temporary working directory, with the platform's
// failure hooks cleared afterwards.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        std::filesystem::current_path(directory);
    }

    void TearDown() override {
        for (int call = 0; call <= int(plat::testing::Call::ReadPixels); ++call)
            plat::testing::FailCalls(plat::testing::Call(call), 0);
        plat::testing::RefuseWindowCreation(false);
        std::filesystem::current_path(previousDirectory);
        std::filesystem::remove_all(directory);
    }

    // The error log's lines, in order; none when it does not exist.
    static std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        std::ifstream log(kErrorLogFile);
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    // A live 640 by 480 window. It is never destroyed, because that ends the
    // program; the registry keeps it reachable until the test program exits.
    static window& NewWindow() { return *new window(640, 480, 0, 0); }

    std::filesystem::path previousDirectory;
    std::filesystem::path directory;
};
