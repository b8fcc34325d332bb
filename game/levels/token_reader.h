// Reads the game's text files (the level list and the level files) as a
// stream of whitespace-separated tokens: numbers, words and letters.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Where a token starts: line and column, both counted from 1 (columns in
// bytes). Lines end in a line feed, a return, or a return and a line feed.
struct TokenPlace {
    int line = 1;
    int column = 1;
};

// A stream reading `text`, which must outlive it; an empty text is made one
// blank first, as fmemopen refuses a size of 0.
std::FILE* OpenTextStream(std::string& text);

class TokenReader {
public:
    // The longest word one read returns; the rest of a longer run is the next word.
    static constexpr std::size_t kMaxWordLength = 1023;

    // Opens the file for reading; a file that cannot be opened reads as empty.
    explicit TokenReader(const std::string& fileName);
    // Reads an already opened file and closes it when done; null reads as empty.
    explicit TokenReader(std::FILE* openFile);
    ~TokenReader();
    TokenReader(const TokenReader&) = delete;
    TokenReader& operator=(const TokenReader&) = delete;

    bool IsOpen() const { return file != nullptr; }
    void Close();

    // A signed 32-bit number whose base follows its first characters ("0x"
    // hexadecimal, "0" octal, else decimal). False, with value 0 and nothing
    // but whitespace consumed, when no number starts here.
    bool ReadNumber(std::int32_t& value);
    // The number, or 0 when none could be read.
    std::int32_t NumberOrZero();
    // The next run of non-whitespace characters, at most kMaxWordLength long;
    // empty at the end of the file.
    std::string ReadWord();
    // The next non-whitespace character; 0 at the end of the file.
    char ReadLetter();
    // True when only whitespace is left.
    bool AtEnd();
    // Where the next token starts (whitespace before it is passed over).
    TokenPlace Place();
    // The characters of the latest number read: sign, "0x" and digits.
    const std::string& NumberText() const { return numberText; }
    // Where the latest number read starts: a number never spans lines.
    TokenPlace NumberPlace() const { return {place.line, place.column - int(numberText.size())}; }
    // The next character, not taken; EOF at the end.
    int NextCharacter() { return Peek(); }
    // The next word, at most `limit` characters of it, not taken.
    std::string UpcomingWord(std::size_t limit);

private:
    // The character `ahead` places on (0 to 2) without taking it; EOF past the end.
    int PeekAt(std::size_t ahead);
    int Peek() { return PeekAt(0); }
    // Takes the character that Peek returned.
    void Advance();
    void SkipWhitespace();
    // Reads digits of the base, clamping the magnitude to what fits.
    std::int64_t ReadDigits(int base);

    std::FILE* file;
    char buffer[65536];
    std::size_t position = 0;
    std::size_t length = 0;
    TokenPlace place;
    bool afterReturn = false;  // the latest character taken was a return
    bool ended = false;        // the file gave its last byte
    std::string numberText;
};
