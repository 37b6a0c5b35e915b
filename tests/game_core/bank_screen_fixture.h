// The game started headless on the built archive in a folder of its own, with an empty
// usermaps and a registry kept in memory: the editor's bank screen as a player meets it, and
// the files it reads and writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/host/headless_game.h"
#include "app/memory_registry_store.h"
#include "app/registry_store.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "gui/text_element.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace fs = std::filesystem;

constexpr int kMessageTitle = 1292, kMessageLine1 = 1293, kMessageLine2 = 1294;
constexpr int kYes = 1295, kNo = 1300, kOk = 1305;  // the third button says Cancel where a prompt may be cancelled
constexpr int kFileRowTexts[] = {841, 858, 869, 880, 891};

class BankScreenFixture : public ::testing::Test {
protected:
    BankScreenFixture() {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/') c = '_';  // a parameterised test's name
        folder = fs::temp_directory_path() / ("corvanel-bank-workflow-" + std::to_string(getpid()) + "-" + test);
        fs::remove_all(folder);
        fs::create_directories(folder / "usermaps");
        fs::copy_file(fs::path(CORVANEL_GAME_FOLDER) / "vantrel.pak", folder / "vantrel.pak");
        setRegistryStore(&registry);
    }
    ~BankScreenFixture() override {
        runner.reset();
        setRegistryStore(nullptr);
        fs::remove_all(folder);
    }

    // The shell reads the settings before it starts the game.
    void startGame() {
        runner.reset();
        loadGameSettings();
        runner = std::make_unique<HeadlessGame>(folder.string());
        ASSERT_TRUE(runner->start()) << runner->startError();
        runner->runFor(2000);
    }
    Game& game() { return runner->game(); }
    template <typename Done>
    bool runUntil(Done done, int ms) {
        for (int t = 0; t < ms; t += 16) {
            if (done()) return true;
            runner->step();
        }
        return done();
    }
    void openEditor() {
        ASSERT_TRUE(runner->click(GuiName::MenuEditorButton));
        runner->runFor(600);
        ASSERT_TRUE(runner->isAttached(GuiName::BankGridHost));
    }
    // A click acts on the press; when the press takes its element away (an answer closing
    // the message box), the button goes up over whatever screen is left.
    bool click(int number) {
        if (!runner->press(number)) return false;
        if (!runner->release(number))
            for (int shown : {GuiName::FileDialog, GuiName::BankGridHost, GuiName::MenuEditorButton, 107})
                if (runner->release(shown)) break;
        runner->runFor(500);
        return true;
    }
    void type(const std::string& text) {
        for (char c : text) runner->typeChar(c);
    }
    std::string text(int number) const {
        const auto* t = static_cast<const TextElement*>(runner->element(number));
        return t && t->text ? t->text : "";
    }
    // The level a player made in the editor, kept in the bank.
    static void editLevel(LevelBank* bank, int slot, const char* name, int rating) {
        bank->levels[slot]->setName(name);
        bank->levels[slot]->rating = uint8_t(rating);
        bank->modified = 1;
    }
    fs::path bankFile(const std::string& name) const { return folder / "usermaps" / (name + ".cvl"); }
    std::unique_ptr<LevelBank> loadFile(const std::string& name) const {
        return std::unique_ptr<LevelBank>(loadBankFile(bankFile(name).string().c_str()).bank);
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    MemoryRegistryStore registry;
    std::unique_ptr<HeadlessGame> runner;
};
