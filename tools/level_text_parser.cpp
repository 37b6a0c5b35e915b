// Reading a bank's text: TOML through toml++, then every field checked against what the
// game's reader accepts, each fault reported with the file and line.
#include <sstream>
#include <string_view>

#include "model/level.h"
#include "model/level_bank_file.h"
#include "tools/level_bank_image.h"
#include "tools/level_text.h"
#include "tools/level_text_names.h"
#include "tools/level_text_values.h"

namespace {

using namespace level_text;

// Computed from LevelBankFile's constants: the requirement base, less the highest name byte, less
// one. readBank refuses any bank requirement above it.
constexpr int kMaxBankRequirement = LevelBankFile::kRequirementBase - LevelBankFile::kHighestNameByte - 1;
constexpr int kMaxStoredCount = 255;     // send and receive counts are stored as a byte
// The upper bound readCarPorts allows for send_interval.
constexpr int kMaxSendInterval = 65535;

// The start of the next UTF-8 character after position i.
size_t nextCharacter(const std::string& s, size_t i) {
    // Steps past the current byte, then past any continuation bytes (10xxxxxx), so a multi-byte
    // symbol such as a box-drawing line is taken whole. At the end of the string it returns
    // s.size().
    ++i;
    while (i < s.size() && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The source line of the first line of a string value: a multi-line string whose opening
// quotes end their line starts on the next one.
int firstTextLine(const std::vector<std::string_view>& lines, const toml::node& node) {
    const int line = lineOf(node);
    // A line outside the split source is returned as it stands, so the lookup below cannot index
    // past the lines.
    if (line < 1 || line > static_cast<int>(lines.size())) return line;
    const std::string_view at = lines[static_cast<size_t>(line - 1)];
    // Source columns are 1-based, so column - 1 is the offset where the value starts in its line.
    const size_t column = node.source().begin.column;
    if (column < 1 || column > at.size()) return line;
    std::string_view rest = at.substr(column - 1);
    // Only a triple-quoted string can span lines; any other value's text starts on the node's own
    // line.
    if (rest.substr(0, 3) != "\"\"\"" && rest.substr(0, 3) != "'''") return line;
    rest.remove_prefix(3);
    return rest.find_first_not_of(" \t\r") == std::string_view::npos ? line + 1 : line;
}

// Rows of the grid string are split into symbols, and each symbol becomes a tile code written
// row-major into level.tiles. Refusals carry the line of the offending row, counted from
// firstTextLine.
void readTiles(const toml::node& node, const std::vector<std::string_view>& sourceLines, Level& level) {
    const std::string& grid = string(node, "tiles");
    const int first = firstTextLine(sourceLines, node);
    std::istringstream rows(grid);
    std::string row;
    int rowIndex = 0;
    // lineIndex counts every line of the string and rowIndex only the rows kept, so reported lines
    // stay right after skipped blank lines.
    for (int lineIndex = 0; std::getline(rows, row); ++lineIndex) {
        std::vector<int> codes;
        for (size_t i = 0; i < row.size(); i = nextCharacter(row, i)) {
            // Blanks between symbols are ignored, including the \r of CRLF line ends.
            if (row[i] == ' ' || row[i] == '\t' || row[i] == '\r') continue;
            const std::string symbol = row.substr(i, nextCharacter(row, i) - i);
            const int code = tileCodeOfSymbol(symbol);
            if (code < 0) throw Refusal{first + lineIndex, "'" + symbol + "' is not a tile symbol"};
            codes.push_back(code);
        }
        // A line of only blanks holds no row and is skipped, such as the empty line before the
        // closing quotes.
        if (codes.empty()) continue;
        if (codes.size() != static_cast<size_t>(kBoardColumns))
            throw Refusal{first + lineIndex, "a row of tiles holds " + std::to_string(kBoardColumns) + " symbols, not " +
                                                 std::to_string(codes.size())};
        // The count is checked before anything is written, so a tenth row is refused rather than
        // written past the board.
        if (rowIndex == kBoardRows) throw Refusal{first + lineIndex, "more than 9 rows of tiles"};
        for (int c = 0; c < kBoardColumns; ++c)
            level.tiles[rowIndex * kBoardColumns + c] = static_cast<TileCode>(codes[static_cast<size_t>(c)]);
        ++rowIndex;
    }
    // Too few rows can only be seen at the end, so this refusal points at the node, not at a row.
    if (rowIndex != kBoardRows) refuse(node, "the tiles need 9 rows, not " + std::to_string(rowIndex));
}

// Arrows are appended in source order, so their position is the arrow index that hints and
// solutions name later.
void readArrows(const toml::node* node, Level& level) {
    if (!node) return;
    const toml::array& list = array(*node, "arrows");
    // The size is checked before the loop, so arrowCount never passes kMaxArrows while appending.
    if (list.size() > kMaxArrows) refuse(*node, "more than 16 arrows");
    for (const toml::node& item : list) {
        Fields f(table(item, "an arrow"), "an arrow");
        ArrowPiece* arrow = new ArrowPiece();
        level.arrows[level.arrowCount++] = arrow;
        arrow->direction = static_cast<uint8_t>(direction(f.required("direction"), true));
        arrow->colourSet = colourSet(f.required("colours"));
        // An unset tileX marks an arrow not yet on the board.
        arrow->tileX = kUnsetByte;  // as read: waiting in the toolbar
        arrow->tileY = 0;
        f.finish();
    }
}

// Hints are packed into shared words by slot i. Arrow, x and y take 4 bits each at bit 4*i, and
// minutes take 8 bits at bit 8*i. For example, slot 1 with arrow 5 at x 3 puts 5 in bits 4..7 of
// hintArrows, 3 in bits 4..7 of hintXs, and the minutes in bits 8..15 of hintMinutesWord.
void readHints(const toml::node* node, Level& level) {
    if (!node) return;
    const toml::array& list = array(*node, "hints");
    if (list.size() > kMaxHints) refuse(*node, "more than 4 hints");
    for (const toml::node& item : list) {
        Fields f(table(item, "a hint"), "a hint");
        // readLevel reads arrows before hints, so arrowCount is already final here.
        const int arrow = static_cast<int>(integer(f.required("arrow"), 0, kMaxArrows - 1, "a hint's arrow"));
        if (arrow >= level.arrowCount) refuse(item, "a hint names arrow " + std::to_string(arrow) + " of " +
                                                        std::to_string(level.arrowCount));
        const Tile at = tile(f.required("tile"), "a hint's tile");
        // hintAt sees only the hints packed so far, which is enough to catch each duplicate when
        // its second hint arrives.
        if (level.hintAt(at.x, at.y) >= 0) refuse(item, "two hints on one tile");
        // The 1..255 range keeps minutes inside their 8-bit slot.
        const int minutes = static_cast<int>(integer(f.required("minutes"), 1, 255, "a hint's minutes"));
        f.finish();
        const int i = level.hintCount++;
        level.hintArrows = static_cast<uint16_t>(level.hintArrows | arrow << (4 * i));
        level.hintMinutesWord |= static_cast<uint32_t>(minutes) << (8 * i);
        level.hintXs = static_cast<uint16_t>(level.hintXs | at.x << (4 * i));
        level.hintYs = static_cast<uint16_t>(level.hintYs | at.y << (4 * i));
    }
}

// When a count or interval is absent, the defaults are 8 cars sent, 8 received and a send interval
// of 500.
void readCarPorts(const toml::node* node, Level& level) {
    if (!node) return;
    const toml::array& list = array(*node, "car_port");
    if (list.size() > kMaxCarPorts) refuse(*node, "more than 32 car-ports");
    for (const toml::node& item : list) {
        Fields f(table(item, "a car-port"), "a car-port");
        CarPort* port = new CarPort();
        level.carPorts[level.carPortCount++] = port;
        const Tile at = tile(f.required("tile"), "a car-port's tile");
        port->tileX = static_cast<uint8_t>(at.x);
        port->tileY = static_cast<uint8_t>(at.y);
        port->direction = static_cast<uint8_t>(direction(f.required("facing"), false));
        // The "send" colour sequence is stored as its packed colours plus its length; "receive" is
        // handled the same way below.
        const Sequence send = sequence(f, "send", item);
        port->sendColours = send.colours;
        port->sendLength = send.length;
        port->sendCount = static_cast<int16_t>(integerOr(f.optional("send_count"), 8, 0, kMaxStoredCount, "send_count"));
        port->sendInterval = static_cast<int16_t>(
            integerOr(f.optional("send_interval"), 500, 0, kMaxSendInterval, "send_interval"));
        const Sequence receive = sequence(f, "receive", item);
        port->receiveColours = receive.colours;
        port->receiveLength = receive.length;
        port->receiveCount =
            static_cast<int16_t>(integerOr(f.optional("receive_count"), 8, 0, kMaxStoredCount, "receive_count"));
        f.finish();
    }
}

// An absent side leaves the SpraySide as it was constructed.
void readSide(const toml::node* node, SpraySide& side) {
    if (!node) return;
    const toml::array& pair = array(*node, "a spray-shop side");
    if (pair.size() != 2) refuse(*node, "a spray-shop side is [from, to]");
    side.fromColour = static_cast<uint8_t>(colour(pair[0]));
    side.toColour = static_cast<uint8_t>(colour(pair[1]));
}

void readSprayShops(const toml::node* node, Level& level) {
    if (!node) return;
    const toml::array& list = array(*node, "spray_shop");
    if (list.size() > kMaxSprayShops) refuse(*node, "more than 32 spray-shops");
    for (const toml::node& item : list) {
        Fields f(table(item, "a spray-shop"), "a spray-shop");
        SprayShop* shop = new SprayShop();
        level.sprayShops[level.sprayShopCount++] = shop;
        const Tile at = tile(f.required("tile"), "a spray-shop's tile");
        shop->tileX = static_cast<uint8_t>(at.x);
        shop->tileY = static_cast<uint8_t>(at.y);
        shop->direction = static_cast<uint8_t>(direction(f.required("facing"), false));
        readSide(f.optional("side_a"), shop->sides[0]);
        readSide(f.optional("side_b"), shop->sides[1]);
        f.finish();
    }
}

void readScenery(const toml::node* node, Level& level) {
    if (!node) return;
    const toml::array& list = array(*node, "scenery");
    // Each scenery type may appear in at most one group.
    bool seen[kSceneryTypeCount] = {};
    for (const toml::node& item : list) {
        Fields f(table(item, "a scenery group"), "a scenery group");
        const toml::node& typeNode = f.required("type");
        const int type = static_cast<int>(integer(typeNode, 0, kSceneryTypeCount - 1, "a scenery type"));
        if (seen[type]) refuse(typeNode, "a second group of scenery type " + std::to_string(type));
        seen[type] = true;
        const toml::node& pointsNode = f.required("points");
        const toml::array& points = array(pointsNode, "points");
        if (points.empty()) refuse(pointsNode, "a scenery group needs a point");
        if (points.size() > kMaxSceneryPoints) refuse(pointsNode, "more than 16384 points in a group");
        // The fields are checked before the group is allocated and added to the level.
        f.finish();
        SceneryGroup* group = new SceneryGroup();
        level.sceneryGroups[level.sceneryGroupCount++] = group;
        group->type = static_cast<uint16_t>(type);
        // The point array is sized once from the list; count grows as points are read and ends
        // equal to capacity.
        group->points = new SceneryPoint[points.size()];
        group->capacity = static_cast<int16_t>(points.size());
        for (const toml::node& p : points) {
            const toml::array& xy = array(p, "a point");
            if (xy.size() != 2) refuse(p, "a point is [x, y]");
            // Each coordinate is range-checked to int16 before the cast, so the cast is exact.
            group->points[group->count++] = {static_cast<int16_t>(integer(xy[0], INT16_MIN, INT16_MAX, "x")),
                                             static_cast<int16_t>(integer(xy[1], INT16_MIN, INT16_MAX, "y"))};
        }
    }
}

// Relies on the T-junction codes through the crossroads being contiguous in TileCode.
bool isJunction(TileCode code) { return code >= kTileFirstTJunction && code <= kTileCrossroads; }

// Each entry takes the first unused level arrow with the same direction and colour set, so
// identical arrows are handed out in list order and none is used twice. readLevel reads the tiles
// and arrows before this runs.
std::vector<SolutionArrow> readSolution(const toml::node* node, const Level& level) {
    std::vector<SolutionArrow> solution;
    if (!node) return solution;
    std::vector<bool> used(static_cast<size_t>(level.arrowCount), false);
    for (const toml::node& item : array(*node, "solution")) {
        Fields f(table(item, "a solution arrow"), "a solution arrow");
        const Tile at = tile(f.required("tile"), "a solution arrow's tile");
        const int d = direction(f.required("direction"), true);
        const int set = colourSet(f.required("colours"));
        f.finish();
        if (!isJunction(level.tiles[at.y * kBoardColumns + at.x])) refuse(item, "an arrow goes on a junction tile");
        for (const SolutionArrow& s : solution)
            if (s.x == at.x && s.y == at.y) refuse(item, "two arrows on one tile");
        int arrow = -1;
        // The loop stops at the first match, keeping lower indices first.
        for (int i = 0; i < level.arrowCount && arrow < 0; ++i)
            if (!used[static_cast<size_t>(i)] && level.arrows[i]->direction == d && level.arrows[i]->colourSet == set)
                arrow = i;
        if (arrow < 0) refuse(item, "no arrow of the level is left with that direction and colours");
        used[static_cast<size_t>(arrow)] = true;
        solution.push_back({arrow, at.x, at.y});
    }
    return solution;
}

// The most name bytes a level keeps when read back, given the requirement byte it needs.
int levelNameLimit(const std::string& name, int requirement) {
    // One byte is lost when a requirement byte is stored: either the requirement is nonzero, or
    // the name's first byte is at or above kFirstLevelRequirementByte.
    const bool requirementByte =
        requirement != 0 || (!name.empty() && static_cast<uint8_t>(name[0]) >= kFirstLevelRequirementByte);
    return kMaxNameLength - (requirementByte ? 1 : 0);
}

// The level is held in a unique_ptr, so a Refusal thrown by any reader frees it. The order of
// reads matters: tiles come before the solution, and arrows come before hints and the solution.
Level* readLevel(const toml::table& t, const std::vector<std::string_view>& lines, std::vector<SolutionArrow>* solution) {
    auto level = std::make_unique<Level>();
    Fields f(t, "a level");
    const toml::node& nameNode = f.required("name");
    // The requirement is read before the name because the name's length limit depends on it.
    const int requirement =
        static_cast<int>(integerOr(f.optional("requirement"), 0, 0, kMaxLevelRequirement, "a level's requirement"));
    // Optional fields are passed as node pointers to text, as subtitle and note are below.
    const std::string name = text(&nameNode, kMaxNameLength, "a level's name");
    if (static_cast<int>(name.size()) > levelNameLimit(name, requirement))
        refuse(nameNode, "a level's name is longer than 47 bytes with the byte its requirement takes");
    level->setName(name.c_str());
    level->unlockRequirement = requirement;
    level->setSubtitle(text(f.optional("subtitle"), kMaxSubtitleLength, "a subtitle").c_str());
    level->setNote(text(f.optional("note"), kMaxNoteLength, "a note").c_str());
    // A missing rating defaults to 1.
    level->rating = static_cast<uint8_t>(integerOr(f.optional("rating"), 1, 0, kMaxRating, "a rating"));
    readTiles(f.required("tiles"), lines, *level);
    readArrows(f.optional("arrows"), *level);
    readHints(f.optional("hints"), *level);
    readCarPorts(f.optional("car_port"), *level);
    readSprayShops(f.optional("spray_shop"), *level);
    readScenery(f.optional("scenery"), *level);
    *solution = readSolution(f.optional("solution"), *level);
    f.finish();
    return level.release();
}

// A solution and a source line are pushed with each appended level, so index i of solutions and
// levelLines matches level i.
void readBank(const toml::table& root, const std::vector<std::string_view>& lines, BankSource& source) {
    LevelBank& bank = *source.bank;
    Fields f(root, "the bank");
    const toml::node& nameNode = f.required("name");
    const int requirement =
        static_cast<int>(integerOr(f.optional("requirement"), 0, 0, kMaxBankRequirement, "the bank's requirement"));
    const std::string name = text(&nameNode, LevelBankFile::kMaxBankNameLength, "the bank's name");
    // Unlike levelLines' rule, a first byte counts here only when it is strictly above
    // kHighestNameByte.
    const bool requirementByte =
        requirement != 0 || (!name.empty() && static_cast<uint8_t>(name[0]) > LevelBankFile::kHighestNameByte);
    // A name that already fills kMaxBankNameLength leaves no room for the requirement byte.
    if (requirementByte && static_cast<int>(name.size()) == LevelBankFile::kMaxBankNameLength)
        refuse(nameNode, "the bank's name is longer than 46 bytes with the byte its requirement takes");
    bank.name.assign(name.c_str());
    bank.unlockRequirement = requirement;
    bank.setTitle(text(f.optional("title"), LevelBankFile::kMaxTitleLength, "the bank's title").c_str());
    if (const toml::node* levels = f.optional("level")) {
        const toml::array& list = array(*levels, "level");
        if (list.size() > kMaxBankLevels) refuse(*levels, "more than 25 levels");
        for (const toml::node& item : list) {
            std::vector<SolutionArrow> solution;
            bank.appendLevel(readLevel(table(item, "a level"), lines, &solution));
            source.solutions.push_back(std::move(solution));
            source.levelLines.push_back(lineOf(item));
        }
    }
    f.finish();
}

// The views point into text, so text must outlive them. A trailing newline yields a final empty
// view, and empty text yields one empty line, because the loop runs while start <= size.
std::vector<std::string_view> splitLines(const std::string& text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The source is reset before parsing and again on failure, so the caller never sees a partly read
// bank.
bool parseBankText(const std::string& text, const std::string& file, BankSource* source, std::string* error) {
    *source = BankSource();
    try {
        // The file name goes to toml::parse so its parse errors carry it; the line comes from the
        // error's source position.
        const toml::table root = toml::parse(text, file);
        readBank(root, splitLines(text), *source);
        return true;
    } catch (const toml::parse_error& e) {
        *error = file + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description());
    } catch (const Refusal& r) {
        *error = file + ":" + std::to_string(r.line) + ": " + r.message;
    }
    *source = BankSource();
    return false;
}
