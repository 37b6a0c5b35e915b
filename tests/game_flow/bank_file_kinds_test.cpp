// What stands at a bank file's path need not be a file: a named pipe where a remembered bank
// was must not stall the start, and a folder where a save writes must be named as the reason.
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <string>

#include "app/registry_key.h"
#include "flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/text_element.h"
#include "model/level_bank.h"

namespace fs = std::filesystem;

namespace {

class BankFileKinds : public FlowFixture {};

#ifndef _WIN32  // named pipes in a folder are the host's
TEST_P(BankFileKinds, ANamedPipeAtARememberedBankIsForgottenAtTheStart) {
    const fs::path pipe = folder / "usermaps" / "Night Bus.cvl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RegistryKey(kSettingsKeyPath, true, gRegistryRoot).setString("e1b", "Night Bus");
    startGame();  // a blocking open would wait here for a writer
    EXPECT_STREQ(gUserBank1File.text(), "");
    EXPECT_TRUE(fs::is_fifo(pipe));
}
#endif

TEST_P(BankFileKinds, AFolderWhereTheSaveWritesIsNamedAsTheReason) {
    startGame();
    for (const char* inTheWay : {"Depot.cvl.tmp", "Depot.cvl"}) {
        SCOPED_TRACE(inTheWay);
        const fs::path blocker = folder / "usermaps" / inTheWay;
        fs::create_directories(blocker / "kept");
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankSave));
        ASSERT_TRUE(runner->isAttached(GuiName::FileDialog));
        for (char c : std::string("Depot")) runner->typeChar(c);
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        if (runner->isAttached(GuiName::MessageYes)) {  // "Overwrite existing file?"
            ASSERT_TRUE(click(GuiName::MessageYes));
        }
        ASSERT_TRUE(settle());
        ASSERT_TRUE(runner->isAttached(GuiName::MessageOk)) << describe(shownTrees());
        EXPECT_STREQ(static_cast<TextElement*>(runner->element(GuiName::MessageLine2))->text,
                     "A folder of that name is in the way.");
        EXPECT_TRUE(fs::is_directory(blocker / "kept"));
        ASSERT_TRUE(click(GuiName::MessageOk));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankBack));
        ASSERT_TRUE(settle());
        fs::remove_all(blocker);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, BankFileKinds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
