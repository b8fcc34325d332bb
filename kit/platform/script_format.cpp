// The text format of input scripts, one event a line:
//
//   <show> <peek> <event>
//
// <show> is how many frames the program had shown (block copies onto its
// screen) and <peek> which look at the message queue since the last of them
// (1 for the first), when the event enters the queue. Events:
//
//   key <vk> <char>              a key press as the desktop delivers it: key-down
//                                carrying <char> (-1 for none), then key-up
//   down <vk> <char>             key-down; translation posts <char> unless it is -1
//   up <vk>                      key-up
//   char <code>                  a character with no key-down (0 to 255)
//   move <x> <y>                 the pointer moved
//   click left|right|middle <x> <y>     button down, then up, at (x, y)
//   press left|right|middle <x> <y>     button down
//   release left|right|middle <x> <y>   button up
//   wheel <steps> <x> <y>        the wheel turned, away from the user positive
//   close                        the window's close button
//
// Any event but close may end with the modifier keys held, joined by "+":
// "shift", "ctrl", "alt", as in "key 90 26 ctrl+shift".
//
// A recording also holds, after each show, "sum <show> <hash>": the picture
// that show put on the screen, hashed as PictureSum does, in 16 lower-case
// hex digits. A replay compares its own pictures with them.
//
// <vk> is a virtual-key number (27 Escape, 33 to 40 navigation, 112 to 123 F1
// to F12, 65 to 90 letters, 32 space, ...). Positions are pixels in the drawing
// area, -32768 to 65535. Lines starting with # and blank lines are skipped;
// any other line that does not read as above is an error.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "kit/platform/input_script.h"

namespace plat::script {

const char* const kScriptHeader =
    "# Lumenkit input script: <show> <peek> <event>, one event a line.\n"
    "# Events: key <vk> <char> | down <vk> <char> | up <vk> | char <code> | move <x> <y>\n"
    "#   | click|press|release left|right|middle <x> <y> | wheel <steps> <x> <y> | close\n"
    "#   Any but close may end with modifiers: shift, ctrl, alt, joined by +.\n";

namespace {

// A whole token as a number within [least, most].
bool ReadNumber(const std::string& token, long long least, long long most, long long& value) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long number = std::strtoll(token.c_str(), &end, 10);
    bool whole = end == token.c_str() + token.size();  // a zero byte ends strtoll early
    if (errno != 0 || !whole || number < least || number > most) return false;
    value = number;
    return true;
}

constexpr long long kLargestCount = 1LL << 62;

Message Make(MessageKind kind, std::uint32_t code = 0, long long x = 0, long long y = 0,
             int character = -1) {
    Message message;
    message.kind = kind;
    message.code = code;
    message.position = PackPosition(int(x), int(y));
    message.character = character;
    return message;
}

using Words = std::vector<std::string>;

// Word i as a number within [least, most].
bool NumberAt(const Words& words, std::size_t i, long long least, long long most,
              long long& value) {
    return i < words.size() && ReadNumber(words[i], least, most, value);
}

constexpr long long kLeastCoordinate = -32768;
constexpr long long kMostCoordinate = 65535;

// key, down, up and char.
bool ReadKeyEvent(const Words& words, std::vector<Message>& out) {
    const std::string& name = words[0];
    long long code = 0, character = 0;
    bool press = name == "key" || name == "down";
    if (press && words.size() == 3 && NumberAt(words, 1, 0, 65535, code) &&
        NumberAt(words, 2, -1, 255, character)) {
        out.push_back(Make(MessageKind::KeyDown, std::uint32_t(code), 0, 0, int(character)));
        if (name == "key") out.push_back(Make(MessageKind::KeyUp, std::uint32_t(code)));
        return true;
    }
    bool single = words.size() == 2;
    if (name == "up" && single && NumberAt(words, 1, 0, 65535, code)) {
        out.push_back(Make(MessageKind::KeyUp, std::uint32_t(code)));
        return true;
    }
    if (name == "char" && single && NumberAt(words, 1, 0, 255, code)) {
        out.push_back(Make(MessageKind::Character, std::uint32_t(code)));
        return true;
    }
    return false;
}

struct ButtonKinds {
    const char* name;
    MessageKind down;
    MessageKind up;
};

constexpr ButtonKinds kButtons[] = {
    {"left", MessageKind::LeftDown, MessageKind::LeftUp},
    {"right", MessageKind::RightDown, MessageKind::RightUp},
    {"middle", MessageKind::MiddleDown, MessageKind::MiddleUp},
};

const ButtonKinds* ButtonNamed(const std::string& name) {
    for (const ButtonKinds& button : kButtons)
        if (name == button.name) return &button;
    return nullptr;
}

// click, press and release, with a button and a position.
bool ReadButtonEvent(const Words& words, std::vector<Message>& out) {
    const std::string& name = words[0];
    bool click = name == "click", press = name == "press", release = name == "release";
    const ButtonKinds* button = words.size() == 4 ? ButtonNamed(words[1]) : nullptr;
    long long x = 0, y = 0;
    if (!(click || press || release) || !button ||
        !NumberAt(words, 2, kLeastCoordinate, kMostCoordinate, x) ||
        !NumberAt(words, 3, kLeastCoordinate, kMostCoordinate, y))
        return false;
    MessageKind down = button->down;
    MessageKind up = button->up;
    if (click || press) out.push_back(Make(down, 0, x, y));
    if (click || release) out.push_back(Make(up, 0, x, y));
    return true;
}

// The messages of one event, from its words; false when they do not read.
bool ReadEvent(const Words& words, std::vector<Message>& out) {
    if (words.empty()) return false;
    long long x = 0, y = 0;
    if (words[0] == "move" && words.size() == 3 &&
        NumberAt(words, 1, kLeastCoordinate, kMostCoordinate, x) &&
        NumberAt(words, 2, kLeastCoordinate, kMostCoordinate, y)) {
        out.push_back(Make(MessageKind::MouseMove, 0, x, y));
        return true;
    }
    long long steps = 0;
    if (words[0] == "wheel" && words.size() == 4 && NumberAt(words, 1, -32768, 32767, steps) &&
        NumberAt(words, 2, kLeastCoordinate, kMostCoordinate, x) &&
        NumberAt(words, 3, kLeastCoordinate, kMostCoordinate, y)) {
        out.push_back(Make(MessageKind::Wheel, std::uint32_t(std::int32_t(steps)), x, y));
        return true;
    }
    if (words[0] == "close" && words.size() == 1) {
        out.push_back(Make(MessageKind::CloseRequest));
        return true;
    }
    return ReadKeyEvent(words, out) || ReadButtonEvent(words, out);
}

struct EventUsage {
    const char* name;
    const char* usage;
};

const EventUsage kEventUsages[] = {
    {"key", "key takes <vk> <char>: 0 to 65535 and -1 to 255"},
    {"down", "down takes <vk> <char>: 0 to 65535 and -1 to 255"},
    {"up", "up takes <vk>: 0 to 65535"},
    {"char", "char takes <code>: 0 to 255"},
    {"move", "move takes <x> <y>: -32768 to 65535 each"},
    {"click", "click takes left, right or middle, then <x> <y>: -32768 to 65535 each"},
    {"press", "press takes left, right or middle, then <x> <y>: -32768 to 65535 each"},
    {"release", "release takes left, right or middle, then <x> <y>: -32768 to 65535 each"},
    {"wheel", "wheel takes <steps> <x> <y>: -32768 to 32767, then -32768 to 65535 each"},
    {"close", "close takes nothing after it"},
};

// Why an event's words do not read: what its name takes, or that it names no event.
const char* EventProblem(const std::string& name) {
    for (const EventUsage& event : kEventUsages)
        if (name == event.name) return event.usage;
    return "the event is none of key, down, up, char, move, click, press, release, wheel and close";
}

bool IsBlankOrComment(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\n\v\f\r");
    return first == std::string::npos || line[first] == '#';
}

Words SplitWords(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

constexpr std::size_t kSumDigits = 16;

// Exactly 16 lower-case hex digits.
bool ReadSumDigits(const std::string& token, std::uint64_t& value) {
    if (token.size() != kSumDigits ||
        token.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    value = std::strtoull(token.c_str(), nullptr, 16);
    return true;
}

bool ReadSumWords(const Words& words, FrameSum& out) {
    long long show = 0;
    if (words.size() != 3 || words[0] != "sum" || !ReadNumber(words[1], 0, kLargestCount, show) ||
        !ReadSumDigits(words[2], out.sum))
        return false;
    out.show = std::uint64_t(show);
    return true;
}

// The line's frame and peek; null when they read, else why not.
const char* ReadPoint(const Words& words, long long& show, long long& peek) {
    if (words.size() < 3) return "a line is <frame> <peek> <event>";
    if (!ReadNumber(words[0], 0, kLargestCount, show))
        return "the frame is not a whole number from 0 to 4611686018427387904";
    if (!ReadNumber(words[1], 0, kLargestCount, peek))
        return "the peek is not a whole number from 0 to 4611686018427387904";
    return nullptr;
}

const char* ButtonLine(MessageKind kind) {
    switch (kind) {
        case MessageKind::LeftDown: return "press left";
        case MessageKind::LeftUp: return "release left";
        case MessageKind::RightDown: return "press right";
        case MessageKind::RightUp: return "release right";
        case MessageKind::MiddleDown: return "press middle";
        case MessageKind::MiddleUp: return "release middle";
        default: return nullptr;
    }
}

constexpr struct {
    const char* name;
    std::uint8_t bit;
} kModifierNames[] = {{"shift", MOD_SHIFT}, {"ctrl", MOD_CONTROL}, {"alt", MOD_ALT}};

// A word of modifier names joined by "+", each at most once; false for any other word.
bool ReadModifiers(const std::string& word, std::uint8_t& modifiers) {
    modifiers = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = word.find('+', start);
        const std::string name = word.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::uint8_t bit = 0;
        for (const auto& known : kModifierNames)
            if (name == known.name) bit = known.bit;
        if (bit == 0 || (modifiers & bit)) return false;
        modifiers = std::uint8_t(modifiers | bit);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// The event's words without a last word of modifiers, which go into `modifiers`.
Words WithoutModifiers(const Words& words, std::uint8_t& modifiers) {
    if (words.size() < 2 || words[0] == "close" || !ReadModifiers(words.back(), modifiers)) {
        modifiers = 0;
        return words;
    }
    return Words(words.begin(), words.end() - 1);
}

std::string ModifierWord(std::uint8_t modifiers) {
    std::string word;
    for (const auto& known : kModifierNames)
        if (modifiers & known.bit) word += (word.empty() ? "" : "+") + std::string(known.name);
    return word;
}

}  // namespace

const char* ParseScriptLine(const std::string& line, std::vector<ScriptEvent>& out) {
    if (IsBlankOrComment(line)) return nullptr;
    Words words = SplitWords(line);
    FrameSum sum;
    if (words[0] == "sum")
        return ReadSumWords(words, sum) ? nullptr : "a sum line is sum <frame> <16 lower-case hex digits>";
    long long show = 0, peek = 0;
    if (const char* problem = ReadPoint(words, show, peek)) return problem;
    std::vector<Message> messages;
    std::uint8_t modifiers = 0;
    Words eventWords = WithoutModifiers(Words(words.begin() + 2, words.end()), modifiers);
    if (!ReadEvent(eventWords, messages)) return EventProblem(eventWords[0]);
    for (Message& message : messages) {
        message.modifiers = modifiers;
        out.push_back(ScriptEvent{std::uint64_t(show), std::uint64_t(peek), message});
    }
    return nullptr;
}

bool ReadSumLine(const std::string& line, FrameSum& out) {
    return !IsBlankOrComment(line) && ReadSumWords(SplitWords(line), out);
}

std::string FormatSumLine(const FrameSum& sum) {
    char digits[kSumDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", (unsigned long long)sum.sum);
    return "sum " + std::to_string(sum.show) + " " + digits;
}

std::string FormatScriptEvent(const ScriptEvent& event) {
    const Message& m = event.message;
    std::ostringstream line;
    line << event.show << ' ' << event.peek << ' ';
    switch (m.kind) {
        case MessageKind::KeyDown: line << "down " << m.code << ' ' << m.character; break;
        case MessageKind::KeyUp: line << "up " << m.code; break;
        case MessageKind::Character: line << "char " << (m.code & 0xFFu); break;
        case MessageKind::MouseMove:
            line << "move " << PositionX(m) << ' ' << PositionY(m);
            break;
        case MessageKind::CloseRequest: line << "close"; break;
        case MessageKind::Wheel:
            line << "wheel " << std::int32_t(m.code) << ' ' << PositionX(m) << ' ' << PositionY(m);
            break;
        default:
            if (!ButtonLine(m.kind)) return "";
            line << ButtonLine(m.kind) << ' ' << PositionX(m) << ' ' << PositionY(m);
    }
    if (m.modifiers) line << ' ' << ModifierWord(m.modifiers);
    return line.str();
}

}  // namespace plat::script
