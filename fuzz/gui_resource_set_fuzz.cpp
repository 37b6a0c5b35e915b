// Fuzz target: any bytes read as the interface data (archive entry 290) load or fail
// cleanly, and what loads runs its action lists; the data build's decoder of the same
// bytes either refuses them or gives a document that writes back to exactly those bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "gui/action_runner.h"
#include "gui/resource_set.h"
#include "render/recording/recording_renderer.h"
#include "tools/gui_document_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RecordingRenderer renderer(640, 480, RendererKind::PixelsOnly);  // makes the set's textures
    renderer.makeCurrent();

    std::vector<char> bytes(data, data + size);
    MemoryStream stream(bytes.data(), 0, int(bytes.size()));
    {
        GuiResourceSet set;
        if (set.load(stream)) {
            ActionRunner runner(&set);  // no state and no player: commands and transitions go nowhere
            for (int i = 0; i < set.actionLists.count(); ++i) runner.runAction(i);
        }
    }
    renderer.clearCalls();

    GuiDocument doc;
    std::string error;
    if (readGuiDocument(data, size, &doc, &error) && writeGuiDocument(doc) != std::vector<uint8_t>(data, data + size))
        std::abort();
    return 0;
}
