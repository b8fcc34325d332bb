// Whole-program runs of the game: a temporary folder with levels and pictures
// made by the test, the real binary started there headless with scripted
// input, its exit status, console output, error log and screen snapshots.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/image.h"
#include "kit/kit_fixture.h"
#include "kit/window.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

// AddressSanitizer reserves terabytes of address space, and ends the program
// itself when an allocation fails: memory limits cannot be tested under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// A pixel's red, green and blue.
struct Colour {
    int red;
    int green;
    int blue;
};

inline std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// The colour as 0xRRGGBB, the form the kit's test pictures use.
inline ::Rgb Packed(Colour c) { return ::Rgb(c.red) << 16 | ::Rgb(c.green) << 8 | ::Rgb(c.blue); }

// True when every channel is within tolerance (JPEG pictures are not exact).
inline bool Near(Colour a, Colour b, int tolerance = 10) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

// A screen snapshot; empty when the show it was asked for never happened.
class Snapshot {
public:
    explicit Snapshot(const fs::path& file) {
        if (fs::exists(file)) picture.Open(file.string(), PNG);
    }
    bool Exists() { return picture.IsLoaded(); }
    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    Colour At(int x, int y) const {
        const std::uint8_t* p = picture.Pixels() + (std::size_t(y) * picture.Width() + x) * 4;
        return Colour{p[2], p[1], p[0]};
    }

private:
    image picture;
};

// The smallest box holding every pixel whose green is above 64.
struct Box {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;  // inclusive
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The top of a message screen's grey line `line` (0 the first), below the
// message's cell, which is the message font's size high.
inline int NoteTop(int line) { return (480 + 48) / 2 + 24 + 20 * line; }

// A message screen: black, with green text (anti-aliased, so any green
// level) and grey notes below it, nothing else. The last column and row are left out:
// the buffer is shown one column and one row short of the window.
inline bool IsMessageScreen(const Snapshot& shot, Box* ink = nullptr) {
    Box box;
    int lit = 0;
    for (int y = 0; y < shot.Height() - 1; ++y) {
        for (int x = 0; x < shot.Width() - 1; ++x) {
            const Colour c = shot.At(x, y);
            const bool grey = c.red == c.green && c.green == c.blue;
            if (grey && y >= NoteTop(0)) continue;
            if (c.red != 0 || c.blue != 0) return false;
            if (c.green <= 64) continue;
            ++lit;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    if (ink != nullptr) *ink = box;
    return lit > 200;
}

// A window of this test program for measuring and drawing with the kit. It is
// never destroyed: that would end the program.
inline window& ReferenceWindow() {
    static window* reference = new window(640, 480, window::DEFAULT_POSITION, 0);
    return *reference;
}

// The width and height the message font gives a text.
inline void MessageTextSize(const std::string& text, int& width, int& height) {
    ReferenceWindow().SetFont(48, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    ReferenceWindow().GetStringSize(width, height, text);
}

// A message screen showing text, drawn with the kit: black, the text in
// green in the message font, its measured box centred in the drawing area,
// and each note below it in small grey letters, centred (an empty one is left out).
inline Picture ReferenceMessage(const std::string& text, const std::vector<std::string>& notes = {}) {
    window* reference = &ReferenceWindow();
    reference->SetPen(BLACK, 1);
    reference->SetBrush(BLACK);
    reference->DrawRectangle(0, 0, 640, 480, FILLED, 0, 0);
    int width = 0;
    int height = 0;
    reference->SetFont(14, STYLE_PLAIN, FAMILY_SANS, nullptr);
    reference->SetPen(GRAY, 1);
    for (std::size_t line = 0; line < notes.size(); ++line) {
        reference->GetStringSize(width, height, notes[line]);
        if (!notes[line].empty()) reference->DrawString((640 - width) / 2, NoteTop(int(line)), notes[line]);
    }
    reference->SetFont(48, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    reference->SetPen(GREEN, 1);
    reference->GetStringSize(width, height, text);
    reference->DrawString((640 - width) / 2, (480 - height) / 2, text);
    return ScreenOf(*reference);
}

// A screen of text too long for one line, drawn with the kit: the lines in
// green in the message face at the size, each centred across, the lines as
// one block and the grey notes below it centred down the drawing area.
inline Picture ReferenceLines(const std::vector<std::string>& lines, int size,
                              const std::vector<std::string>& notes) {
    window& reference = ReferenceWindow();
    reference.SetPen(BLACK, 1);
    reference.SetBrush(BLACK);
    reference.DrawRectangle(0, 0, 640, 480, FILLED, 0, 0);
    const int block = int(lines.size()) * size;
    const int top = (480 - block - (notes.empty() ? 0 : 24 + 20 * int(notes.size()))) / 2;
    int width = 0;
    int height = 0;
    reference.SetFont(14, STYLE_PLAIN, FAMILY_SANS, nullptr);
    reference.SetPen(GRAY, 1);
    for (std::size_t line = 0; line < notes.size(); ++line) {
        reference.GetStringSize(width, height, notes[line]);
        reference.DrawString((640 - width) / 2, top + block + 24 + 20 * int(line), notes[line]);
    }
    reference.SetFont(size, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    reference.SetPen(GREEN, 1);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        reference.GetStringSize(width, height, lines[line]);
        reference.DrawString((640 - width) / 2, top + size * int(line), lines[line]);
    }
    return ScreenOf(reference);
}

// True when the snapshot is exactly the picture (but for the last column and
// row, which the buffer never reaches).
inline bool ShowsPicture(const Snapshot& shot, const Picture& expected) {
    if (shot.Width() != 640 || shot.Height() != 480) return false;
    for (int y = 0; y < 479; ++y) {
        for (int x = 0; x < 639; ++x) {
            if (Packed(shot.At(x, y)) != expected.At(x, y)) return false;
        }
    }
    return true;
}

// True when the snapshot shows exactly the message screen of text with its
// grey notes (but for the last column and row, which the buffer never reaches).
inline bool ShowsMessage(const Snapshot& shot, const std::string& text, const std::vector<std::string>& notes = {}) {
    return ShowsPicture(shot, ReferenceMessage(text, notes));
}

// True when the snapshot shows the start message: "Press any key to begin"
// exactly as ShowsMessage checks it, below the message's cell one line of
// grey text (anti-aliased, so any grey level), centred across the window,
// naming the keys, and under it exactly the offer, or nothing without one.
inline bool ShowsStartMessage(const Snapshot& shot, Box* keysInk = nullptr, const std::string& offer = "") {
    if (shot.Width() != 640 || shot.Height() != 480) return false;
    const Picture expected = ReferenceMessage("Press any key to begin", {"", offer});
    Box box;
    int lit = 0;
    for (int y = 0; y < 479; ++y) {
        for (int x = 0; x < 639; ++x) {
            const Colour c = shot.At(x, y);
            if (Packed(c) == expected.At(x, y)) continue;
            const bool grey = c.red == c.green && c.green == c.blue;
            if (y < NoteTop(0) || y >= NoteTop(1) || !grey || expected.At(x, y) != 0) return false;
            ++lit;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    if (keysInk != nullptr) *keysInk = box;
    return lit > 100 && box.Height() <= 20 && std::abs((box.left + box.right) / 2.0 - 319.5) <= 3.0;
}

// How a run ended and what it wrote.
struct RunResult {
    int exitStatus = -1;  // -1 when it did not end by itself in time
    std::string out;
    std::string err;
};

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Each test gets a fresh folder to run the game in.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        previous = fs::current_path();
        fs::current_path(folder);  // the test's own image loads log here
    }
    void TearDown() override {
        fs::current_path(previous);
        if (!HasFailure()) fs::remove_all(folder);
        else std::cerr << "kept the run's folder: " << folder << "\n";
    }

    // Writes a picture with ImageMagick; `drawing` is convert's arguments
    // before the output name, `format` a prefix such as "PNG32:" for it.
    void Picture(const std::string& name, const std::string& drawing, const std::string& format = "") {
        fs::create_directories((folder / name).parent_path());
        const std::string command = "convert " + drawing + " '" + format + (folder / name).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // A picture of one colour; JPEGs are written without colour subsampling.
    void Solid(const std::string& name, const std::string& colour, int width = 24, int height = 24) {
        Picture(name, "-size " + std::to_string(width) + "x" + std::to_string(height) + " xc:'" + colour +
                          "' -quality 100 -sampling-factor 1x1");
    }

    void File(const std::string& name, const std::string& text) { WriteText(folder / name, text); }

    // The pictures of SmallLevel: the player magenta, a grey wall, a yellow goal, clear air.
    void SmallLevelPictures() {
        Solid("data/guy.jpg", "#ff00ff");
        Solid("w.jpg", "#808080");
        Solid("g.jpg", "#ffff00");
        Picture("s.png", "-size 24x24 xc:none", "PNG32:");
    }
    // A level three cells wide and ten high, all air but its bottom row, given
    // as three tile indices: 0 air, 1 wall, 2 goal. The player starts above
    // its middle cell and falls onto it in the first frame.
    void SmallLevel(const std::string& name, const std::string& bottomRow) {
        std::string text = "3 10\n";
        for (int row = 0; row < 9; ++row) text += "0 0 0\n";
        File(name, text + bottomRow + "\n3\ns.png s\nw.jpg W\ng.jpg G\n");
    }

    // Runs the game with the script as its input and snapshots after the shows;
    // `settings` are more NAME=VALUE lines for its environment.
    RunResult Run(const std::string& script, const std::vector<int>& shows = {},
                  const std::vector<std::string>& arguments = {}, const std::vector<std::string>& settings = {}) {
        return Finish(Start(script, shows, arguments, settings));
    }

    // Starts the game as Run does and returns without waiting for it.
    pid_t Start(const std::string& script, const std::vector<int>& shows = {},
                const std::vector<std::string>& arguments = {}, const std::vector<std::string>& settings = {}) {
        File("script.txt", script);
        fs::create_directories(folder / "shots");
        std::string list;
        for (int show : shows) list += (list.empty() ? "" : ",") + std::to_string(show);
        std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy",
                                                "LUMEN_REPLAY=" + (folder / "script.txt").string(),
                                                "LUMEN_SNAPSHOTS=" + (folder / "shots").string() + ":" + list};
        environment.insert(environment.end(), settings.begin(), settings.end());
        return Spawn(environment, arguments);
    }

    // Runs the game headless replaying the file at the path, whatever it is.
    RunResult RunReplaying(const fs::path& path) {
        return Finish(Spawn({"SDL_VIDEODRIVER=dummy", "LUMEN_REPLAY=" + path.string()}, {}));
    }

    // Runs the program with the arguments and no display at all: no video
    // driver chosen, no X or Wayland display.
    RunResult RunWithoutDisplay(const std::vector<std::string>& arguments) {
        return Finish(Spawn({"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY="}, arguments));
    }

    // Waits at most a minute for a started run, then reads what it wrote.
    RunResult Finish(pid_t child) {
        RunResult result;
        result.exitStatus = WaitFor(child);
        result.out = ReadText(folder / "stdout.txt");
        result.err = ReadText(folder / "stderr.txt");
        return result;
    }

    // The snapshot taken after a show.
    Snapshot Shot(int show) { return Snapshot(folder / "shots" / ("frame-" + std::to_string(show) + ".png")); }

    // The error log's lines.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        std::ifstream log(folder / "Lumenkit-error-log.txt");
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    fs::path folder;
    fs::path previous;

private:
    // Starts the binary in the folder with the arguments and the settings
    // added to the environment. The user's state folder is the run's own
    // "state", so the game keeps its progress there.
    pid_t Spawn(std::vector<std::string> settings, const std::vector<std::string>& arguments) {
        settings.push_back("XDG_STATE_HOME=" + (folder / "state").string());
        std::vector<std::string> environment(settings);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string line(*entry);
            const std::string name = line.substr(0, line.find('='));
            bool replaced = false;
            for (const std::string& setting : settings) replaced |= setting.rfind(name + "=", 0) == 0;
            if (!replaced) environment.push_back(line);
        }
        std::vector<char*> envp;
        for (std::string& line : environment) envp.push_back(line.data());
        envp.push_back(nullptr);
        const std::string binary = std::string(LUMEN_BINARY_DIR) + "/platformer";
        const std::string outFile = (folder / "stdout.txt").string();
        const std::string errFile = (folder / "stderr.txt").string();
        const pid_t child = fork();
        if (child == 0) {
            const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(folder.c_str()) != 0 || out < 0 || err < 0) _exit(126);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(binary.c_str())};
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execve(binary.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        return child;
    }

    static int WaitFor(pid_t child) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace e2e
