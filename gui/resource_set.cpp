// GuiResourceSet: the section readers, the lookups and the teardown.
#include "gui/resource_set.h"

#include <algorithm>
#include <memory>

#include "core/memory_stream.h"
#include "gui/gui_element.h"
#include "gui/resource_set_stream.h"
#include "render/bitmap_font.h"
#include "render/colour_matrix.h"
#include "render/texture.h"
#include "render/texture_factory.h"

namespace {

template <class T>
void deleteItems(GuiResourceList<T>& list) {
    for (T* item : list.items) delete item;
    list.items.clear();
}

bool readStrings(ByteStream& s, GuiResourceSet& set) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        const int length = readCount(s);
        auto text = std::make_unique<std::string>();
        for (int k = 0; k < length; ++k) text->push_back(char(s.readU16() & 0xFF));
        text->resize(std::min(text->size(), text->find('\0')));  // a NUL ends the stored string
        set.strings.items.push_back(text.release());
    }
    return true;
}

// An embedded image of L bytes; the reading goes on L bytes after its start, whatever the
// decoder consumed.
Texture* readEmbeddedImage(ByteStream& s) {
    const uint32_t length = s.readU32();
    if (!s.hasBytesLeft(length)) return nullptr;
    const int start = s.position;
    std::unique_ptr<Texture> texture(createTexture());
    if (!texture) return nullptr;
    const bool decoded = s.kind() == StreamKind::Memory
                             ? texture->loadFromMemory(static_cast<MemoryStream&>(s).data + start, length)
                             : texture->loadFromStream(&s);
    if (!decoded) return nullptr;
    s.seek(start + int(length) - s.origin);
    return texture.release();
}

// A recoloured copy of an image read earlier in this section.
Texture* readRecolouredImage(ByteStream& s, const GuiResourceSet& set, int ref) {
    ColourMatrix matrix;
    for (float& m : matrix.m) m = s.readFloat();
    Texture* source = set.images.at(ref);
    return source ? source->cloneWithMatrix(&matrix) : nullptr;
}

bool readImages(ByteStream& s, GuiResourceSet& set) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        const int ref = readGuiInt16(s);
        Texture* image = ref < 0 ? readEmbeddedImage(s) : readRecolouredImage(s, set, ref);
        if (!image) return false;
        set.images.items.push_back(image);
    }
    return true;
}

bool readRects(ByteStream& s, GuiResourceSet& set) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        float v[4];
        for (float& f : v) f = float(readGuiInt16(s));
        set.rects.items.push_back(new Rect{v[0], v[1], v[2], v[3]});
    }
    return true;
}

bool readFonts(ByteStream& s, GuiResourceSet& set) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        auto font = std::make_unique<BitmapFont>();
        font->load(&s);
        for (Texture*& t : font->textures) t = set.images.at(readGuiInt16(s));
        set.fonts.items.push_back(font.release());
    }
    return true;
}

bool readElementTrees(ByteStream& s, GuiResourceSet& set) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        GuiElement* tree = readGuiElement(s, set);
        if (!tree) return false;
        set.elementTrees.items.push_back(tree);
    }
    return true;
}

// Transitions and action lists; their element ids are resolved on the finished trees.
template <class Record>
bool readRecords(ByteStream& s, GuiResourceSet& set, GuiResourceList<Record>& list) {
    for (int i = 0, n = readCount(s); i < n; ++i) {
        auto record = std::make_unique<Record>();
        if (!record->load(s, set)) return false;
        list.items.push_back(record.release());
    }
    return true;
}

}  // namespace

GuiElement* GuiElementTreeList::findElement(int id) const {
    if (GuiElement* tree = at(id)) return tree;
    if (id < INT16_MIN || id > INT16_MAX) return nullptr;
    for (GuiElement* tree : items)
        if (GuiElement* found = tree->findById(int16_t(id))) return found;
    return nullptr;
}

GuiElement* GuiResourceSet::findDescendant(int rootId, int id) const {
    GuiElement* root = elementTrees.findElement(rootId);
    if (!root || id < INT16_MIN || id > INT16_MAX) return nullptr;
    return root->findById(int16_t(id));
}

// The data is little-endian whatever kind of stream holds it; the stream's order is put
// back afterwards for the readers that share it.
bool GuiResourceSet::load(ByteStream& s) {
    const unsigned char savedOrder = s.byteOrderFlag;
    s.byteOrderFlag = s.kind() == StreamKind::Memory ? 1 : 0;
    const bool ok = readSections(s);
    s.byteOrderFlag = savedOrder;
    return ok;
}

bool GuiResourceSet::readSections(ByteStream& s) {
    return readGuarded([&] { return readStrings(s, *this); }) && readGuarded([&] { return readImages(s, *this); }) &&
           readGuarded([&] { return readRects(s, *this); }) && readGuarded([&] { return readFonts(s, *this); }) &&
           readGuarded([&] { return readElementTrees(s, *this); }) &&
           readGuarded([&] { return readRecords(s, *this, transitions); }) &&
           readGuarded([&] { return readRecords(s, *this, actionLists); });
}

GuiResourceSet::~GuiResourceSet() {
    deleteItems(actionLists);
    deleteItems(transitions);
    // A transition may have attached a tree to the live root; it leaves that root first.
    for (GuiElement* tree : elementTrees.items)
        if (tree->parent) tree->parent->removeChild(tree);
    deleteItems(elementTrees);
    deleteItems(fonts);
    deleteItems(rects);
    deleteItems(images);
    deleteItems(strings);
}
