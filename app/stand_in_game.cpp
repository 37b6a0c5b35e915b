// The application the program runs until the game's own state is linked in: it opens
// "vantrel.pak" as the game does (a missing or damaged archive fails the start) and
// fills the window with one colour.
#include <cstdio>
#include <vector>

#include "app/app_main.h"
#include "app/app_state.h"
#include "app/game_application.h"
#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/memory_stream.h"
#include "render/renderer.h"

namespace {
constexpr ArgbColour kStandInColour = 0xFF2F5D3A;

bool archiveOpens(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::vector<char> bytes;
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.empty() || !decipherArchive(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size())) {
        return false;
    }
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    ArchiveDirectory directory;
    return directory.read(&stream);
}

class StandInState final : public AppState {
public:
    explicit StandInState(Renderer* r) : renderer_(r) {}
    void handleCommand(int) override {}
    bool init() override { return archiveOpens("vantrel.pak"); }
    void update(int, bool) override {}
    void render(Renderer* r) override {
        r->resetState(r->width, r->height);
        r->fillRectTinted(kStandInColour, 0.0f, 0.0f, float(r->width), float(r->height));
    }
    void postRender(Renderer*) override {}
    void stop() override {}
    void shutdown() override {}
    void pausedFrame() override {}

private:
    Renderer* renderer_;
};
}  // namespace

Application* createApplication(Renderer* r) { return new GameApplication(r, new StandInState(r)); }
