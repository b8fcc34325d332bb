/*
 * Turns the text of a level file or a level list into a LevelSource or LevelList, taking the
 * tokens strictly in the game's order: for a level the size, the grid, then the tile set, each
 * step leaving the reader where the next begins. SourceReader and ListReader share CheckedTokens,
 * which keeps the place of the latest number and whether one has already failed. With a findings
 * list, problems are reported at their places; with null, reading goes on silently. Each reader
 * object serves a single Read, since the result is moved out of it.
 */
#include "game/levels/level_source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "game/levels/level_rules.h"
#include "game/levels/picture_kind.h"
#include "game/levels/regular_file.h"
#include "game/maps/map_level.h"

namespace rules {

namespace {

constexpr std::size_t kQuotedLength = 40;  // of a token quoted in a finding

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }


// The letters an author writes for a tile: those with a rule, and the one for scenery.
constexpr char kTileLetters[] = {kBrick, kWall, kGoal, kTrap, kBroken, kScenery};

bool IsTileLetter(char letter) {
    return std::find(std::begin(kTileLetters), std::end(kTileLetters), letter) != std::end(kTileLetters);
}

// True for the lower-case form of a tile letter.
bool IsLowerTileLetter(char letter) {
    // The range test comes first, so only lower-case letters are shifted: 'w' becomes 'W' and is
    // found, 'q' becomes 'Q' and is not.
    return letter >= 'a' && letter <= 'z' && IsTileLetter(char(letter - 'a' + 'A'));
}

// Takes an int because NextCharacter may hand it EOF, which is not a character.
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Numbers read with what an author should hear about them: the first one
// that cannot be read (from there on the game reads 0), and leading zeros.
class CheckedTokens {
public:
    CheckedTokens(TokenReader& reader, std::vector<Finding>* findings) : in(reader), findings(findings) {}

    // Does nothing without a findings list. The text is built by the caller either way, so costly
    // checks test `findings` before they call.
    void Report(TokenPlace at, Severity severity, std::string text) {
        if (findings) findings->push_back({at, severity, std::move(text)});
    }

    // A number at the next token; false, with value 0, when none is there.
    bool Number(std::int32_t& value) {
        if (!in.ReadNumber(value)) {
            // Nothing was read, so the place is that of the token standing where the number should
            // be.
            numberAt = in.Place();
            return false;
        }
        numberAt = in.NumberPlace();
        if (findings) CheckLeadingZero();
        return true;
    }

    // Reports the first number that could not be read.
    void Missing(const std::string& what, const std::string& whenEnded, const std::string& note = "") {
        // One unreadable number makes all later ones read as 0, so only the first is worth a
        // report; the rest would repeat it.
        if (stuck) return;
        stuck = true;
        // At the end of the file there is no token to quote, so the caller's own sentence is used
        // instead.
        if (in.NextCharacter() == EOF) {
            Report(numberAt, Severity::Error, whenEnded);
            return;
        }
        Report(numberAt, Severity::Error,
               "expected " + what + ", a number, but found " + Quoted(in.UpcomingWord(kQuotedLength)) + note +
                   "; the game reads 0 for it and for every number after it");
    }

    // Reports the first token after the last one the game reads.
    void CheckRest(const char* after) {
        if (!in.AtEnd())
            Report(in.Place(), Severity::Warning,
                   std::string("text after ") + after + " is not read: " + Quoted(in.UpcomingWord(kQuotedLength)));
    }

    TokenReader& in;
    std::vector<Finding>* findings;
    TokenPlace numberAt;
    bool stuck = false;  // a number could not be read: every later one reads as 0

private:
    // Tells apart three uses of a leading 0. "017" is one number, reported as octal 15; "0x1F" is
    // hexadecimal and passes; "08" stops after the 0, because 8 is no octal digit, and leaves "8"
    // as the next number.
    void CheckLeadingZero() {
        const std::string& text = in.NumberText();
        // Skips a sign, so "-017" is judged by its digits.
        const std::size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
        if (text[sign] != '0') return;
        const std::size_t digits = text.size() - sign;
        const bool hex = digits > 1 && (text[sign + 1] == 'x' || text[sign + 1] == 'X');
        if (digits > 1 && !hex) {
            Report(numberAt, Severity::Warning,
                   Quoted(in.NumberText()) + " has a leading 0 and is read as octal: " +
                       std::to_string(std::strtol(in.NumberText().c_str(), nullptr, 8)) + "; write it without the 0");
        } else if (digits == 1 && IsDigit(in.NextCharacter())) {
            // A lone 0 is an ordinary index; only a digit directly behind it shows that the number
            // was cut in two.
            Report(numberAt, Severity::Warning,
                   Quoted(in.NumberText() + in.UpcomingWord(kQuotedLength)) +
                       " has a leading 0: the game reads 0, then " + Quoted(in.UpcomingWord(kQuotedLength)) +
                       " as the next number; write it without the 0");
        }
    }
};

// Reads one level file's tokens in the game's order into a LevelSource.
class SourceReader : private CheckedTokens {
public:
    SourceReader(TokenReader& reader, std::vector<Finding>* findings) : CheckedTokens(reader, findings) {}

    LevelSource Read() {
        source.opened = in.IsOpen();
        ReadSize();
        // A refused grid is still passed over, so that the tile count is looked for behind it.
        if (source.gridHeld) ReadGrid();
        else SkipGrid();
        ReadTileSet();
        return std::move(source);
    }

private:
    // A grid size must be 1 or more; the game refuses negative ones.
    std::int32_t Size(const char* what) {
        std::int32_t value = 0;
        if (!Number(value)) {
            Missing(what, std::string("expected ") + what + ", a number, but the file ends");
            return 0;
        }
        if (value < 1)
            Report(numberAt, Severity::Error,
                   std::string(what) + " is " + std::to_string(value) + "; it must be 1 or more");
        return value;
    }

    void ReadSize() {
        source.sizeAt = in.Place();
        source.columns = Size("the grid width");
        source.rows = Size("the grid height");
        // Widened before multiplying: the product of two 32-bit sizes can exceed 32 bits but fits
        // in 64, both in the test and in the message.
        const std::int64_t columns = source.columns, rows = source.rows;
        // A size of 0 passes and gives a held but empty grid, which is why Editable tests the
        // sizes as well. 2048 by 2048 is exactly kMaxCells and is held; 2049 by 2048 is not.
        source.gridHeld = columns >= 0 && rows >= 0 && columns <= kMaxCells && rows <= kMaxCells &&
                          columns * rows <= kMaxCells;
        // Sizes below 1 were already reported by Size, so only grids that are too large are
        // reported here.
        if (columns > 0 && rows > 0 && !source.gridHeld)
            Report(source.sizeAt, Severity::Error,
                   "the grid is " + std::to_string(columns) + " by " + std::to_string(rows) + ", " +
                       std::to_string(columns * rows) + " cells; the game holds at most " +
                       std::to_string(kMaxCells));
        if (!source.gridHeld) return;
        try {
            source.indices.resize(std::size_t(columns * rows));
        } catch (const std::bad_alloc&) {
            if (findings) throw;  // a check that cannot hold the grid says so, not that it found nothing
            // Handled like a refused size: Read then skips the numbers instead of storing them.
            source.gridHeld = false;
        }
    }

    void ReadGrid() {
        const std::size_t cells = source.indices.size();
        for (std::size_t i = 0; i < cells; ++i) {
            if (Number(source.indices[i])) {
                FollowRows(i);
                continue;
            }
            // The game reads 0 for this index and every later number: the grid
            // is already zeros, so reading stops at the first missing number.
            const int column = int(i % std::size_t(source.columns)), row = int(i / std::size_t(source.columns));
            if (findings) Missing("the tile index of " + CellName(column, row), GridEndsEarly(i), GridNote(i));
            // Set here too, because without findings Missing is not called. The tile count that
            // follows then fails without a second report.
            stuck = true;
            source.rowsOnLines = false;
            return;
        }
    }

    // Whether the numbers so far, up to cell `i`, lie one row a line.
    void FollowRows(std::size_t i) {
        // A number that starts a row must lie on a later line than the one before it, and every
        // other number on the same line. With width 3, cell 3 on a new line keeps the flag, while
        // cell 4 on a new line clears it. Once cleared, it stays so, since only cell 0 sets it
        // afresh.
        const bool rowStarts = columnInRow == 0;
        source.rowsOnLines = i == 0 || (source.rowsOnLines && (numberAt.line > lastGridLine) == rowStarts);
        lastGridLine = numberAt.line;
        if (++columnInRow == source.columns) columnInRow = 0;
    }

    std::string GridEndsEarly(std::size_t found) const {
        return "the grid ends early: " + std::to_string(source.indices.size()) + " tile indices (" +
               std::to_string(source.columns) + " by " + std::to_string(source.rows) + ") expected, " +
               std::to_string(found) + " found";
    }

    // A picture name where an index belongs means the grid was cut short.
    std::string GridNote(std::size_t found) {
        // A number holds no dot but a picture's file name does, so a dot is taken as the sign that
        // the tile set has been reached.
        const std::string word = in.UpcomingWord(kQuotedLength);
        if (word.find('.') == std::string::npos) return "";
        return " (" + GridEndsEarly(found) + ")";
    }

    // A grid the game refuses is passed over, up to the first token that is no number.
    void SkipGrid() {
        // Sizes of 0 or less announce no cells, so the next number is taken as the tile count.
        if (source.columns <= 0 || source.rows <= 0) return;
        const std::int64_t count = std::int64_t(source.columns) * source.rows;
        std::int32_t ignored;
        // Reading happens in the condition. The count limits it, so that after a complete grid the
        // tile count is left unread for ReadTileSet.
        for (std::int64_t i = 0; i < count && in.ReadNumber(ignored); ++i) {
        }
    }

    void ReadTileSet() {
        source.tileCountAt = in.Place();
        // A tile count on the line of the last grid number means that this line holds more than
        // its row. At the end of the file there is no such token, so the flag stands.
        if (source.tileCountAt.line == lastGridLine && !in.AtEnd()) source.rowsOnLines = false;
        if (!Number(source.tileCount)) {
            Missing("the tile count", "expected the tile count, a number, but the file ends");
            return;
        }
        // A refused count stays in tileCount as read, while `tiles` stays empty.
        if (source.tileCount < 1 || source.tileCount > kMaxTiles) {
            Report(numberAt, Severity::Error,
                   "the tile count is " + std::to_string(source.tileCount) + "; it must be from 1 to " +
                       std::to_string(kMaxTiles));
            return;
        }
        try {
            source.tiles.resize(std::size_t(source.tileCount));
        } catch (const std::bad_alloc&) {
            if (findings) throw;
            source.tiles.clear();
            return;
        }
        // After a record that is cut off there is no rest to check, so CheckRest runs only for a
        // complete set.
        for (std::size_t i = 0; i < source.tiles.size(); ++i)
            if (!ReadTile(source.tiles[i], i)) return;
        CheckRest("the tile set");
    }

    // One record; false, after a report, when the file ends inside it.
    bool ReadTile(TileRecord& tile, std::size_t index) {
        tile.pictureAt = in.Place();
        tile.picture = in.ReadWord();
        tile.letterAt = in.Place();
        tile.letter = in.ReadLetter();
        // A letter of 0 means the file ended. The vector keeps its full size, so this record and
        // those after it remain without a letter; `index` is the number of complete ones.
        if (tile.letter == 0) {
            Report(in.Place(), Severity::Error,
                   "the tile set ends early: " + std::to_string(source.tiles.size()) + " tiles expected, " +
                       std::to_string(index) + " found");
            stuck = true;
            return false;
        }
        if (findings) CheckTile(tile, index);
        return true;
    }

    // Needs a findings list, which ReadTile makes sure of. It must run right after the letter is
    // read, while the next character is still the one behind it.
    void CheckTile(const TileRecord& tile, std::size_t index) {
        CheckTileRecord(tile, index, *findings);
        const std::string name = "tile " + std::to_string(index);
        // Only one character is taken as the letter: after "wall.png Wall" the letter is 'W' and
        // "all" would be read as the next picture name.
        const int next = in.NextCharacter();
        if (next != EOF && next != ' ' && next != '\t' && next != '\n' && next != '\r')
            Report(tile.letterAt, Severity::Warning,
                   "the type letter of " + name + " is one character: '" + std::string(1, tile.letter) +
                       "' is taken and " + Quoted(in.UpcomingWord(kQuotedLength)) + " is read as the next token");
    }

    LevelSource source;
    int lastGridLine = 0;
    std::int32_t columnInRow = 0;  // of the next grid number
};

// Reads a level list: the count, then that many names.
class ListReader : private CheckedTokens {
public:
    ListReader(TokenReader& reader, std::vector<Finding>* findings) : CheckedTokens(reader, findings) {}

    LevelList Read() {
        list.opened = in.IsOpen();
        std::int32_t count = 0;
        if (!Number(count)) Missing("the level count", "expected the level count, a number, but the file ends");
        else if (count < 1) Report(numberAt, Severity::Error, "the level count is " + std::to_string(count) + ": no level is played");
        // Missing names are stored as empty ones: a count of 3 over two names gives three entries
        // and one error. Stopping at kMaxLevels bounds the memory a huge count can take. An
        // unreadable count is 0 and gives no names.
        for (std::int32_t i = 0; i < count && list.names.size() < kMaxLevels; ++i) ReadName(count);
        if (!stuck) CheckRest("the last level name");
        return std::move(list);
    }

private:
    void ReadName(std::int32_t count) {
        const TokenPlace at = in.Place();
        std::string name = in.ReadWord();
        // Reported once, before the push, so the size of `names` is the number really found.
        if (name.empty() && !stuck) {
            stuck = true;
            Report(at, Severity::Error,
                   "the list ends early: " + std::to_string(count) + " level names expected, " +
                       std::to_string(list.names.size()) + " found");
        }
        list.names.push_back(std::move(name));
        // Pushed together with the name, so both vectors have the same length and share their
        // indices.
        list.nameAt.push_back(at);
    }

    LevelList list;
};

}  // namespace

void CheckTileRecord(const TileRecord& tile, std::size_t index, std::vector<Finding>& findings) {
    const std::string name = "tile " + std::to_string(index);
    const auto report = [&](TokenPlace at, std::string text) { findings.push_back({at, Severity::Warning, std::move(text)}); };
    if (KindFromFileName(tile.picture) == UNKNOWN_IMAGE)
        report(tile.pictureAt, "the picture name " + Quoted(tile.picture) + " of " + name +
                                   " ends in neither jpg nor png (JPG, Jpg, jpg, PNG, Png, png): the game cannot load it");
    // The lower-case case is tested first, because such a letter also fails IsTileLetter and would
    // get only the general warning. For 'w' the author is asked about 'W'; 'x' gets the list of
    // letters.
    if (IsLowerTileLetter(tile.letter))
        report(tile.letterAt, "the type letter '" + std::string(1, tile.letter) + "' of " + name +
                                  " is scenery: letters are case-sensitive; did you mean '" +
                                  std::string(1, char(tile.letter - 'a' + 'A')) + "'?");
    else if (!IsTileLetter(tile.letter))
        report(tile.letterAt, "the type letter '" + std::string(1, tile.letter) + "' of " + name +
                                  " has no rule, so the tile is passable scenery; the letters are B (brick), W (wall), "
                                  "G (goal), T (trap), F (broken brick) and S (scenery)");
}

std::string CellName(int column, int row) {
    return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

LevelSource ReadLevelFile(const std::string& path, std::vector<Finding>* findings, const std::string& gameFolder) {
    // Maps are told by name alone and go to their own reader, before the file is opened as text.
    if (maps::IsMapName(path)) return maps::ReadMapFile(path, findings, gameFolder);
    std::string why;
    TokenReader reader(OpenRegularFile(path, why));
    LevelSource source = SourceReader(reader, findings).Read();
    // Finding the places goes through the file a second time, so it is done only for callers that
    // want findings.
    if (findings) source.cellPlaces = TextFilePlaces(path);
    return source;
}

LevelList ReadLevelList(const std::string& path, std::vector<Finding>* findings) {
    std::string why;
    TokenReader reader(OpenRegularFile(path, why));
    LevelList list = ListReader(reader, findings).Read();
    list.whyNotOpened = why;
    return list;
}

LevelSource ReadLevelText(const std::string& text, std::vector<Finding>* findings) {
    // Declared before the reader, so the copy outlives it.
    std::string copy = text;
    TokenReader reader(OpenTextStream(copy));
    LevelSource source = SourceReader(reader, findings).Read();
    if (findings) source.cellPlaces = TextPlaces(text);
    return source;
}

}  // namespace rules
