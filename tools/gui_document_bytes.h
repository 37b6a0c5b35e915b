// A GuiDocument to and from the stored bytes of archive entry 290.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gui_document.h"

// The stored form of a document that checkGuiDocument accepts.
std::vector<uint8_t> writeGuiDocument(const GuiDocument& doc);

// The bytes an embedded image is stored as, as the game's decoders get them: the optional
// 4-byte header, then the image file's bytes.
std::vector<uint8_t> storedImageBytes(const GuiImageDef& image);

// Decodes stored bytes into a document that writes back to the same bytes, naming every
// item after its number ("image3", "tree0", "e900", ...) and every embedded file after its
// item ("image3.png", "font0.font"). False with a message naming the byte offset when the
// bytes are cut short, malformed, longer than the sections, or not in the form the
// compiler writes; the document is checked with checkGuiDocument as well.
bool readGuiDocument(const uint8_t* data, size_t size, GuiDocument* doc, std::string* error);
