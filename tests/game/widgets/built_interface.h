// The interface and the game constants of the built archive, loaded into the game's holders.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/archive_entry_id.h"
#include "core/memory_stream.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "gui/resource_set.h"
#include "tools/archive_file.h"

// Loads the built archive into the game-constant and GUI-resource globals for as long as the
// holder lives; the destructor deletes both and sets them back to null.
class BuiltInterfaceHolders {
public:
    BuiltInterfaceHolders() {
        OpenedArchive archive;
        std::string error;
        if (!archive.open(CORVANEL_GAME_ARCHIVE, &error)) ADD_FAILURE() << error;
        size_t size = 0;
        const uint8_t* constants = archive.entry(int(ArchiveEntryId::GameConstants), &size);
        // The trailing () zero-fills the array, so a missing or short entry leaves every constant
        // at zero and only records a failure.
        gGameConstants = new int32_t[kGameConstantCount]();
        if (constants && size >= size_t(kGameConstantsBytes)) std::memcpy(gGameConstants, constants, kGameConstantsBytes);
        else ADD_FAILURE() << "no game constants";
        const uint8_t* gui = archive.entry(int(ArchiveEntryId::GuiResources), &size);
        // Without a GUI entry the vector stays empty and the stream gets size 0.
        if (gui) bytes_.assign(gui, gui + size);
        MemoryStream stream(bytes_.data(), 0, int(bytes_.size()));
        gGuiResources = new GuiResourceSet();
        EXPECT_TRUE(gGuiResources->load(stream));
    }
    ~BuiltInterfaceHolders() {
        delete gGuiResources;
        gGuiResources = nullptr;
        delete[] gGameConstants;
        gGameConstants = nullptr;
    }

private:
    // Kept as a member so the buffer the stream reads lives as long as the holder.
    std::vector<char> bytes_;
};
