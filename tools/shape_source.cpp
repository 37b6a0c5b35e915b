// Parsing the backdrop shape source and writing the stored shape library.
#include "tools/shape_source.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "game/effects/shape_library.h"

namespace {
// Shapes are about unit size; a coordinate beyond this is a slip of the pen.
constexpr float kCoordinateLimit = 2.0f;
// 32767 is the largest int16, so the checks on shapes and triangles below stop one short of
// overflowing the stored counts.
constexpr int kMostCount = 32767;  // counts are stored as int16

// Only letters, digits, '-' and '_' count, and an empty word is not a name. Each char is cast to
// unsigned char because std::isalnum on a negative char is undefined.
bool isName(const std::string& word) {
    if (word.empty()) return false;
    for (char ch : word)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_') return false;
    return true;
}

// Three tests must all pass. The word must not be empty. strtof must use up the whole word, so
// "1.5x" fails. The result must be finite, so "inf" and "nan" fail.
bool parseNumber(const std::string& word, float* value) {
    char* end = nullptr;
    *value = std::strtof(word.c_str(), &end);
    return !word.empty() && *end == 0 && std::isfinite(*value);
}

// Low byte first, so 300 is written as 0x2C, 0x01.
void putU16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void putFloat(std::vector<uint8_t>& out, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}
}  // namespace

// Shapes are cleared first, so any earlier content is dropped. A failure can leave the shapes
// parsed so far in the vector.
bool parseShapeSource(const std::string& text, std::vector<SourceShape>* shapes, std::string* error) {
    shapes->clear();
    std::set<std::string> triangleNames;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // The message carries the number of the line being read when the fault was found.
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // A '#' anywhere, even mid-word, ends the line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (first == "shape") {
            std::string indexWord, name, extra;
            if (!(words >> indexWord >> name) || (words >> extra)) return fail("expected 'shape INDEX NAME'");
            // The index must match the shape count written in plain decimal. After two shapes only
            // "2" passes; "02" does not.
            if (indexWord != std::to_string(shapes->size()))
                return fail("expected shape " + std::to_string(shapes->size()) + " next");
            if (!isName(name)) return fail("a name is letters, digits, '-' and '_'");
            if (shapes->size() == kMostCount) return fail("too many shapes");
            shapes->push_back(SourceShape{name, {}});
            // Triangle names need only be unique within one shape, so the set restarts at each
            // shape.
            triangleNames.clear();
            continue;
        }
        // The first word must be a name followed by ':'. "a:" passes, while ":" alone and "a"
        // without the colon fail.
        if (first.size() < 2 || first.back() != ':' || !isName(first.substr(0, first.size() - 1)))
            return fail("expected 'shape INDEX NAME' or 'NAME: x1 y1 x2 y2 x3 y3'");
        if (shapes->empty()) return fail("a triangle before the first shape");
        SourceTriangle triangle{first.substr(0, first.size() - 1), {}};
        if (!triangleNames.insert(triangle.name).second) return fail("triangle '" + triangle.name + "' given twice");
        for (float& value : triangle.points) {
            std::string word;
            if (!(words >> word)) return fail("a triangle has six numbers");
            if (!parseNumber(word, &value)) return fail("'" + word + "' is not a number");
            // The test is on the absolute value, so -2 and 2 pass and 2.5 fails.
            if (std::fabs(value) > kCoordinateLimit) return fail("'" + word + "' is outside -2..2");
        }
        std::string extra;
        // A seventh word is refused as well.
        if (words >> extra) return fail("a triangle has six numbers");
        std::vector<SourceTriangle>& triangles = shapes->back().triangles;
        if (triangles.size() == kMostCount) return fail("too many triangles");
        triangles.push_back(triangle);
    }
    // These checks run after the last line, so their messages name a shape or a count instead of a
    // line.
    for (size_t i = 0; i < shapes->size(); ++i)
        if ((*shapes)[i].triangles.empty()) {
            *error = "shape " + std::to_string(i) + " has no triangles";
            return false;
        }
    if (shapes->size() < kMinimumShapeCount) {
        *error = "the backdrops need at least " + std::to_string(kMinimumShapeCount) + " shapes";
        return false;
    }
    return true;
}

std::vector<uint8_t> encodeShapeLibrary(const std::vector<SourceShape>& shapes) {
    std::vector<uint8_t> out;
    putU16(out, static_cast<int>(shapes.size()));
    // Shapes are written from the last index down to index 0. Triangles keep their source order.
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        putU16(out, static_cast<int>(shape->triangles.size()));
        for (const SourceTriangle& t : shape->triangles)
            for (float value : t.points) putFloat(out, value);
    }
    return out;
}
