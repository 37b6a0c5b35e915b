// checkGuiImagesDecode: each stored image goes through the game's own decoders, so that
// bytes it would refuse stop the build instead of the game's start-up.
#include "render/pixel_texture.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_rules.h"

bool checkGuiImagesDecode(const GuiDocument& doc, std::vector<std::string>* errors) {
    const size_t before = errors->size();
    for (size_t i = 0; i < doc.images.size(); ++i) {
        const GuiImageDef& image = doc.images[i];
        if (image.recolourOf >= 0) continue;  // a copy of an image checked before it
        const std::vector<uint8_t> bytes = storedImageBytes(image);
        PixelTexture texture;
        if (texture.loadFromMemory(reinterpret_cast<const char*>(bytes.data()), unsigned(bytes.size()))) continue;
        const char* as = image.header == "jpeg" ? "a JPEG" : "a PNG";
        const std::string hint = image.header.empty() ? " (without header=jpeg the game reads it as a PNG)" : "";
        errors->push_back(placePrefix(image.place) + "image " + std::to_string(i) + " (" + image.file +
                          ") does not decode as " + as + hint + ": the game would refuse its interface");
    }
    return errors->size() == before;
}
