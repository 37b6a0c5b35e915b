// Splits GUI source into words and lines, nests the lines by indentation and reads includes.
#include "tools/gui_source_lines.h"

#include <filesystem>
#include <string_view>

#include "tools/file_bytes.h"
#include "tools/gui_source_files.h"

namespace {

// Deeper nesting than any interface needs; it keeps the recursive passes off the stack's end.
constexpr size_t kMaxNesting = 256;
// Bounds the chain of files open at once: read() recurses through include() once per level, and
// active.size() is checked against this before each nested read.
constexpr size_t kMaxIncludeDepth = 64;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Called only after isHexDigit; OR with 0x20 lowers an ASCII letter, so 'B' (0x42) becomes 'b'
    // and gives 11, and 'b' gives 11 as well.
    return (c | 0x20) - 'a' + 10;
}

// A '#' starts a comment unless it opens a colour: a word of hex digits after it.
bool opensColour(std::string_view s, size_t i) {
    size_t k = i + 1;
    while (k < s.size() && isHexDigit(s[k])) ++k;
    // At least one hex digit is needed, and the word must end right after them: "#ff8800 " opens a
    // colour, while "#", "#ffz" and "#ff8800x" start comments.
    return k > i + 1 && (k == s.size() || s[k] == ' ' || s[k] == '\t');
}

// Lexes one physical line, without its newline, into the words of a SourceLine. The reader methods
// share the position i, and each leaves it just past what it consumed.
class LineLexer {
public:
    LineLexer(std::string_view s, SourceLine& line, GuiSourceFaults& faults) : s(s), line(line), faults(faults) {}

    void run() {
        readIndent();
        // Each branch either advances i or returns; readWord returns true only after stopping at a
        // space, a tab or the end of the line.
        while (i < s.size()) {
            if (s[i] == ' ') {
                ++i;
            } else if (s[i] == '\t') {
                fault("a tab between words; words are separated by spaces");
                ++i;
            } else if (s[i] == '#' && !opensColour(s, i)) {
                // A '#' that starts a word and is not a colour ends the line; everything after it
                // is a comment.
                return;
            } else if (!readWord()) {
                return;
            }
        }
    }

private:
    void fault(const std::string& message) {
        // Only the first fault on a line is reported; later ones just keep broken set, so one bad
        // line yields one message.
        if (!line.broken) faults.add(line.place, message);
        line.broken = true;
    }

    // A tab counts as one column; it is a fault unless the line is blank.
    void readIndent() {
        bool tab = false;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) tab |= s[i++] == '\t';
        line.indent = int(i);
        // A line that is empty or only a comment after its indentation is blank; a tab there
        // passes because such a line has no words, and nest drops it.
        const bool blank = i == s.size() || (s[i] == '#' && !opensColour(s, i));
        if (tab && !blank) fault("a tab in the indentation; indent with spaces");
    }

    // False when the rest of the line is a comment or cannot be read.
    bool readWord() {
        SourceWord w;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            const char c = s[i];
            // A quote or '#' directly after '=' belongs to the value, as in label="Hi" or
            // fill=#ff0000.
            const bool afterEquals = !w.raw.empty() && w.raw.back() == '=';
            if (c == '"') {
                if (!w.raw.empty() && !afterEquals) {
                    fault("a text stands alone or after `name=`");
                    return false;
                }
                // The part before the quote ("" or "name=") is pushed first, and the text is then
                // decoded into that same word through words.back().
                line.words.push_back(std::move(w));
                return readText(line.words.back());
            }
            // An empty word reaches this test only when the '#' opens a colour, because run()
            // already stops at other word-starting '#'s; so the word pushed below is never empty.
            if (c == '#' && !afterEquals && !(w.raw.empty() && opensColour(s, i))) {
                line.words.push_back(std::move(w));
                return false;
            }
            if (c == '\0') {
                fault("a NUL byte");
                return false;
            }
            w.raw.push_back(c);
            ++i;
        }
        line.words.push_back(std::move(w));
        return true;
    }

    bool readText(SourceWord& w) {
        w.quoted = true;
        ++i;  // the opening quote
        // Escapes are consumed inside readEscape, so \" adds a quote to the text and does not end
        // it.
        while (i < s.size() && s[i] != '"') {
            const char c = s[i++];
            if (c == '\0') {
                fault("a NUL byte in a text");
                return false;
            }
            if (c != '\\') {
                w.text.push_back(c);
            } else if (!readEscape(w.text)) {
                return false;
            }
        }
        // Running off the end means the text never closed; texts cannot span lines because nest
        // hands the lexer one physical line at a time.
        if (i >= s.size()) {
            fault("a text without its closing quote");
            return false;
        }
        ++i;  // the closing quote
        // The closing quote must end the word: "a"b and "a""b" are faults rather than two words.
        if (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            fault("a text must be followed by a space");
            return false;
        }
        return true;
    }

    bool readEscape(std::string& text) {
        // A backslash as the last character of the line leaves nothing to escape.
        if (i >= s.size()) {
            fault("a text without its closing quote");
            return false;
        }
        const char e = s[i++];
        switch (e) {
            case '"': text.push_back('"'); return true;
            case '\\': text.push_back('\\'); return true;
            case 'n': text.push_back('\n'); return true;
            case 'x': {
                // Both i and i+1 must be inside the line: for "\x4" at the end of the line, i+1
                // equals the size and the escape is refused.
                if (i + 1 >= s.size() || !isHexDigit(s[i]) || !isHexDigit(s[i + 1])) {
                    fault("`\\x` needs two hex digits");
                    return false;
                }
                // Two hex digits form one byte: "\x41" gives 4*16+1 = 65, which is 'A'.
                const char byte = char(hexValue(s[i]) * 16 + hexValue(s[i + 1]));
                i += 2;
                if (byte == '\0') {
                    fault("`\\x00` is refused: a text holds no NUL");
                    return false;
                }
                text.push_back(byte);
                return true;
            }
        }
        // Any other character after a backslash is refused, including a space or a quote-less
        // letter such as t.
        fault(std::string("unknown escape `\\") + e + "`");
        return false;
    }

    std::string_view s;
    size_t i = 0;
    SourceLine& line;
    GuiSourceFaults& faults;
};

// Reads one file and, recursively, the files it includes, appending every top-level line to one
// output list in source order; active holds the identities of the files being read, for cycle
// detection.
class FileReader {
public:
    explicit FileReader(GuiSourceFaults& faults) : faults(faults) {}

    void read(const std::string& text, const std::string& fileName, std::vector<SourceLine>* lines) {
        // Pushed before nesting and popped only after all includes are read, so active is always
        // the chain from the outermost file to this one.
        active.push_back(identity(fileName));
        std::vector<SourceLine> own;
        nest(text, fileName, &own);
        // Only top-level include lines are expanded; an include nested under another line stays as
        // that line's child.
        for (SourceLine& line : own) {
            if (isInclude(line)) {
                include(line, fileName, lines);
            } else {
                lines->push_back(std::move(line));
            }
        }
        active.pop_back();
    }

private:
    static std::string identity(const std::string& path) {
        std::error_code ec;
        // weakly_canonical resolves "..", and symlinks where the file exists, so one file reached
        // by two spellings gets one identity; if it fails, the absolute, normalised path is used
        // instead.
        std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
        if (ec) p = std::filesystem::absolute(path, ec).lexically_normal();
        return p.string();
    }

    static bool isInclude(const SourceLine& line) {
        // A broken line is never treated as an include, so a faulted include line is passed on as
        // an ordinary line that later passes skip.
        return !line.broken && !line.words.empty() && !line.words[0].quoted && line.words[0].raw == "include";
    }

    // Turns the physical lines into lines under lines by their indentation.
    void nest(const std::string& text, const std::string& fileName, std::vector<SourceLine>* tops) {
        // The lines that can still take children, shallowest first. No pointer here ever goes
        // stale: appending to tops happens only when open is empty, and appending to a parent's
        // children happens only after the pop loop has removed that parent's earlier children.
        std::vector<SourceLine*> open;
        size_t start = 0;
        // Using <= gives a final empty line when the text ends with '\n', and it is dropped as
        // wordless; numbers count physical lines from 1, blank ones included.
        for (int number = 1; start <= text.size(); ++number) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string_view physical(text.data() + start, end - start);
            start = end + 1;
            // Strips the '\r' of CRLF endings so it is not read as part of the last word.
            if (!physical.empty() && physical.back() == '\r') physical.remove_suffix(1);

            SourceLine line;
            line.place = {fileName, number};
            LineLexer(physical, line, faults).run();
            if (line.words.empty()) continue;
            while (!open.empty() && open.back()->indent >= line.indent) open.pop_back();
            if (open.empty()) {
                // The line is still kept as a top line, but broken, so later passes skip it and
                // everything nested under it.
                if (line.indent > 0 && !line.broken) {
                    faults.add(line.place, "an indented line with no line above it to belong to");
                    line.broken = true;
                }
                tops->push_back(std::move(line));
                open.push_back(&tops->back());
                continue;
            }
            SourceLine& parent = *open.back();
            // Siblings must share an indent: under "a" at 0, a child at 4 followed by a line at 2
            // gives this fault, since 2 pops the 4-line but differs from it.
            if (!parent.children.empty() && parent.children.back().indent != line.indent && !line.broken) {
                faults.add(line.place, "the indentation does not match the lines above");
                line.broken = true;
            }
            // open.size() is the line's depth; a line that is too deep is still attached, but
            // broken.
            if (open.size() >= kMaxNesting && !line.broken) {
                faults.add(line.place, "lines nested too deeply");
                line.broken = true;
            }
            parent.children.push_back(std::move(line));
            open.push_back(&parent.children.back());
        }
    }

    void include(const SourceLine& line, const std::string& fileName, std::vector<SourceLine>* lines) {
        // An empty raw means the quoted word is bare, so include name="x.gui" is refused, as are a
        // missing or an extra word.
        if (line.words.size() != 2 || !line.words[1].quoted || !line.words[1].raw.empty()) {
            faults.add(line.place, "`include` takes one file name in quotes");
            return;
        }
        if (!line.children.empty()) {
            faults.add(line.children.front().place, "`include` takes no lines under it");
            return;
        }
        // The path is resolved beside the including file only; search folders are not used for
        // includes.
        const std::string path = guiSourcePathBeside(fileName, line.words[1].text);
        const std::string id = identity(path);
        // Comparing identities, not spellings, catches a file that includes itself through another
        // relative path.
        for (const std::string& open : active) {
            if (open == id) {
                faults.add(line.place, "include cycle: `" + line.words[1].text + "` is already being read");
                return;
            }
        }
        if (active.size() >= kMaxIncludeDepth) {
            faults.add(line.place, "includes nested too deeply");
            return;
        }
        std::vector<uint8_t> bytes;
        if (!readFileBytes(path, &bytes)) {
            faults.add(line.place, "cannot read `" + line.words[1].text + "`");
            return;
        }
        // The included file's path becomes fileName, so its lines carry their own places and its
        // relative includes start from its own folder.
        read(std::string(bytes.begin(), bytes.end()), path, lines);
    }

    GuiSourceFaults& faults;
    std::vector<std::string> active;  // the files being read, outermost first
};

}  // namespace

void readGuiSourceLines(const std::string& text, const std::string& fileName, GuiSourceFaults& faults,
                        std::vector<SourceLine>* lines) {
    // A fresh FileReader per call, so active starts empty.
    FileReader(faults).read(text, fileName, lines);
}
