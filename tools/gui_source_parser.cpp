// Reads GUI source into a GuiDocument: the lines, the names, then the resource statements
// here and the trees, transitions and action lists in their own files.
#include "tools/gui_source_parser.h"

#include "tools/gui_source_build.h"
#include "tools/file_bytes.h"
#include "tools/gui_source_files.h"

namespace {

// Indexed by size_t(GuiNamespace) in resolve's messages, so its order follows the order of that
// enum.
const char* const kNamespaceItems[kGuiNamespaceCount] = {"string", "image", "rect", "font",
                                                         "element", "transition", "action list"};

}  // namespace

// Puts a built item at the index its line was given (none when the section overflowed).
template <typename Item>
void GuiSourceBuild::place(std::vector<Item>* section, const SourceLine& line, Item&& item) {
    const int index = itemIndex(line);
    // When itemIndex is negative or beyond the section, the item is still built, with its faults
    // reported, and then dropped.
    if (index >= 0 && size_t(index) < section->size()) (*section)[size_t(index)] = std::move(item);
}

std::string guiLabelName(const SourceLine& line, size_t word) {
    if (word >= line.words.size() || line.words[word].quoted) return {};
    const std::string& raw = line.words[word].raw;
    // Anything from '@' on is cut before the check: "logo@3" gives "logo". The result is empty for
    // "none", which resolve reserves for the null index, and for any word that is not an
    // identifier.
    const std::string name = raw.substr(0, raw.find('@'));
    return isGuiSourceIdentifier(name) && name != "none" ? name : std::string();
}

bool isBareText(const SourceLine& line, size_t word) {
    // Bare means quoted with nothing before the quote, so name="x" does not count.
    return word < line.words.size() && line.words[word].quoted && line.words[word].raw.empty();
}

bool readInt16Words(GuiValueReader& reader, const SourceLine& line, size_t first, std::initializer_list<int16_t*> outs) {
    for (int16_t* out : outs) {
        // The caller must make sure that first plus the number of outputs is within the words; for
        // rect, buildTop checks for at least six words before reading 2 to 5.
        const SourceWord& w = line.words[first++];
        if (w.quoted) {
            reader.fault("a text where a number belongs");
            return false;
        }
        // Stops at the first bad number, so the outputs after it keep the values they held.
        if (!reader.int16(w.raw, out)) return false;
    }
    return true;
}

void GuiSourceBuild::run(const std::vector<SourceLine>& tops) {
    // Every name is declared before any line is built, so a line may name an item that is defined
    // further down or in a later include.
    declareAll(tops);
    // The sections are sized up front so that place() can store each item at the index declareAll
    // gave its line.
    doc.strings.resize(size_t(sectionSize(GuiNamespace::String)));
    doc.images.resize(size_t(sectionSize(GuiNamespace::Image)));
    doc.rects.resize(size_t(sectionSize(GuiNamespace::Rect)));
    doc.fonts.resize(size_t(sectionSize(GuiNamespace::Font)));
    doc.trees.resize(size_t(sectionSize(GuiNamespace::Element)));
    doc.transitions.resize(size_t(sectionSize(GuiNamespace::Transition)));
    doc.actionLists.resize(size_t(sectionSize(GuiNamespace::ActionList)));
    // A tree that no source line fills is an empty, hidden root that answers to its index.
    for (size_t k = 0; k < doc.trees.size(); ++k) {
        // Each tree starts with its own index as id and hidden, so an index with no line still
        // answers.
        doc.trees[k].id = int16_t(k);
        doc.trees[k].hidden = true;
    }
    for (const SourceLine& line : tops)
        if (!line.broken) buildTop(line);
}

bool GuiSourceBuild::resolve(GuiNamespace ns, std::string_view name, const SourcePlace& place, bool noneAllowed,
                             int16_t* out) {
    if (name == "none") {
        // -1 is the null index.
        if (noneAllowed) *out = -1;
        else faults.add(place, std::string("`none` is not allowed here; name a ") + kNamespaceItems[size_t(ns)]);
        // When none is refused, out is left untouched and false is returned.
        return noneAllowed;
    }
    const auto& section = names[size_t(ns)];
    const auto it = section.find(name);
    if (it == section.end()) {
        faults.add(place, std::string("unresolved ") + kNamespaceItems[size_t(ns)] + " `" + std::string(name) + "`");
        return false;
    }
    *out = it->second.number;
    return true;
}

bool GuiSourceBuild::loadFile(const std::string& name, const SourceLine& line, std::vector<uint8_t>* bytes) {
    // A file that cannot be read is reported at the line that names it, not at the file.
    if (findGuiSourceFile(name, line.place.file, searchDirs, bytes)) return true;
    faults.add(line.place, "cannot read `" + name + "`");
    return false;
}

void GuiSourceBuild::refuseChildren(const SourceLine& line) {
    if (line.children.empty()) return;
    // Only the first child is reported; the children are never built.
    faults.add(line.children.front().place, "`" + guiStatement(line) + "` takes no lines under it");
}

void GuiSourceBuild::buildTop(const SourceLine& line) {
    const std::string& statement = guiStatement(line);
    GuiValueReader reader(line.place, faults);
    if (statement == "string") {
        // The item is placed even when malformed, so its name and place still stand at its index.
        GuiStringDef s{guiLabelName(line, 1), {}, line.place};
        if (line.words.size() < 3 || !isBareText(line, 2)) {
            faults.add(line.place, "`string` needs NAME \"text\"");
        } else {
            s.text = line.words[2].text;
            GuiAttributes(line, 3, faults).finish();
        }
        refuseChildren(line);
        place(&doc.strings, line, std::move(s));
    } else if (statement == "image") {
        GuiImageDef image;
        buildImage(line, &image);
        place(&doc.images, line, std::move(image));
    } else if (statement == "rect") {
        GuiRectDef r{guiLabelName(line, 1), 0, 0, 0, 0, line.place};
        if (line.words.size() < 6) {
            faults.add(line.place, "`rect` needs NAME X Y W H");
        } else {
            // Words 2 to 5 are X Y W H; a bad number stops the rest, which stay 0.
            readInt16Words(reader, line, 2, {&r.x, &r.y, &r.w, &r.h});
            GuiAttributes(line, 6, faults).finish();
        }
        refuseChildren(line);
        place(&doc.rects, line, std::move(r));
    } else if (statement == "font") {
        GuiFontDef font;
        buildFont(line, &font);
        place(&doc.fonts, line, std::move(font));
    } else if (statement == "tree") {
        GuiElementDef e;
        // The tree's own index is passed down, so its element is built knowing where it will be
        // placed.
        buildElement(line, 1, itemIndex(line), &e);
        place(&doc.trees, line, std::move(e));
    } else if (statement == "transition") {
        GuiTransitionDef t;
        buildTransition(line, &t);
        place(&doc.transitions, line, std::move(t));
    } else if (statement == "actions") {
        GuiActionListDef list;
        buildActionList(line, &list);
        place(&doc.actionLists, line, std::move(list));
    } else {
        faults.add(line.place, "unknown statement `" + statement + "`");
    }
}

// An embedded image (NAME "file" [header=]) or a recoloured one (NAME recolour= matrix=).
void GuiSourceBuild::buildImage(const SourceLine& line, GuiImageDef* image) {
    image->name = guiLabelName(line, 1);
    image->place = line.place;
    refuseChildren(line);
    if (line.words.size() < 3) {
        faults.add(line.place, "`image` needs NAME \"file\" or NAME recolour=IMAGE matrix=...");
        return;
    }
    GuiValueReader reader(line.place, faults);
    // A bare text at word 2 picks the embedded form; otherwise every word from 2 on is read as an
    // attribute.
    if (isBareText(line, 2)) {
        GuiAttributes attrs(line, 3, faults);
        image->file = line.words[2].text;
        if (const std::string* header = attrs.value("header")) {
            if (*header == "png" || *header == "jpeg") image->header = *header;
            else faults.add(line.place, "unknown header `" + *header + "`; it is png or jpeg");
        }
        attrs.finish();
        // The file is read even when an attribute was faulted, so a missing file is reported in
        // the same run.
        loadFile(image->file, line, &image->data);
        return;
    }
    GuiAttributes attrs(line, 2, faults);
    const std::string* source = attrs.value("recolour", true);
    const std::string* matrix = attrs.value("matrix", true);
    attrs.finish();
    if (source) {
        int16_t index = -1;
        // recolourOf is set only when the name resolves; none is refused here.
        if (resolve(GuiNamespace::Image, *source, line.place, false, &index)) image->recolourOf = index;
    }
    std::vector<std::string_view> parts;
    // The list is read against the matrix's fixed size, and filling stops at the first number that
    // does not read.
    if (matrix && reader.list(*matrix, image->matrix.size(), &parts)) {
        for (size_t k = 0; k < parts.size(); ++k)
            if (!reader.real(parts[k], &image->matrix[k])) break;
    }
}

void GuiSourceBuild::buildFont(const SourceLine& line, GuiFontDef* font) {
    font->name = guiLabelName(line, 1);
    font->place = line.place;
    refuseChildren(line);
    if (line.words.size() < 3 || !isBareText(line, 2)) {
        faults.add(line.place, "`font` needs NAME \"file\" textures=IMAGE,...");
        return;
    }
    font->file = line.words[2].text;
    GuiAttributes attrs(line, 3, faults);
    GuiValueReader reader(line.place, faults);
    std::vector<std::string_view> parts;
    if (const std::string* textures = attrs.value("textures"); textures && reader.list(*textures, 0, &parts)) {
        for (std::string_view part : parts) {
            int16_t index = -1;
            // Stops at the first name that does not resolve, keeping the textures already added.
            if (!resolve(GuiNamespace::Image, part, line.place, false, &index)) break;
            font->textures.push_back(index);
        }
    }
    attrs.finish();
    // The font record's bytes are loaded from the file as they are.
    loadFile(font->file, line, &font->record);
}

bool parseGuiSourceText(const std::string& text, const std::string& fileName,
                        const std::vector<std::string>& searchDirs, GuiDocument* doc,
                        std::vector<std::string>* errors) {
    // The messages are appended to errors, which is not cleared first.
    GuiSourceFaults faults(errors);
    std::vector<SourceLine> lines;
    readGuiSourceLines(text, fileName, faults, &lines);
    *doc = GuiDocument();
    // The lines are built even when the line reader found faults, so one run reports the faults of
    // both stages.
    GuiSourceBuild(searchDirs, faults, *doc).run(lines);
    // True only when neither stage found a fault; the document is filled either way.
    return !faults.any();
}

bool parseGuiSourceFile(const std::string& path, const std::vector<std::string>& searchDirs, GuiDocument* doc,
                        std::vector<std::string>* errors) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, &bytes)) {
        // A top file that cannot be read is reported by its path alone, with no line number, and
        // doc is left as it was.
        errors->push_back(path + ": cannot be read");
        return false;
    }
    // The bytes become the text unchanged; no encoding is checked or converted.
    return parseGuiSourceText(std::string(bytes.begin(), bytes.end()), path, searchDirs, doc, errors);
}
