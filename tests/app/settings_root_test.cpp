// Where the settings live: the machine-wide key when it can be written, otherwise the same
// key under the user's hive, with the player told once and what the machine-wide key held
// carried over.
#include <gtest/gtest.h>

#include <string>

#include "app/memory_registry_store.h"
#include "app/registry_key.h"
#include "app/settings_root.h"

namespace {

TEST(SettingsRoot, TheUsersHiveWhenTheMachineKeyIsRefusedAndThePlayerToldOnce) {
    MemoryRegistryStore registry;
    registry.machineKeysReadOnly = true;
    setRegistryStore(&registry);
    bool tell = false;
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::CurrentUser);
    EXPECT_TRUE(tell);
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::CurrentUser);
    EXPECT_FALSE(tell);
    EXPECT_TRUE(registry.reportedErrors.empty());  // the refusal is no error box

    registry.machineKeysReadOnly = false;
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::LocalMachine);
    EXPECT_FALSE(tell);
    EXPECT_EQ(registry.openHandles(), 0);
    setRegistryStore(nullptr);
}

// A player who played with the right to write the machine-wide key and has lost it keeps his
// progress and high scores; values the user's key already has stay as they are.
TEST(SettingsRoot, TheFallbackCarriesTheMachineKeysValuesIntoTheUsersKey) {
    MemoryRegistryStore registry;
    setRegistryStore(&registry);
    const unsigned char scores[] = {9, 0, 200, 7};
    {
        RegistryKey machine(kSettingsKeyPath, true, RegistryRoot::LocalMachine);
        machine.setString("lvs", "12,40,77");
        machine.setBinary("hst", scores, sizeof scores);
        machine.setDword("driveOnLeft", 0);
        RegistryKey user(kSettingsKeyPath, true, RegistryRoot::CurrentUser);
        user.setDword("driveOnLeft", 1);
    }
    registry.machineKeysReadOnly = true;
    bool tell = false;
    ASSERT_EQ(chooseSettingsRoot(&tell), RegistryRoot::CurrentUser);

    RegistryKey user(kSettingsKeyPath, false, RegistryRoot::CurrentUser);
    EXPECT_STREQ(user.getString("lvs", "").text(), "12,40,77");
    unsigned char read[8] = {};
    EXPECT_EQ(user.getBinary("hst", read, sizeof read, nullptr, 0), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read), 4), std::string(reinterpret_cast<const char*>(scores), 4));
    EXPECT_EQ(user.getDword("driveOnLeft", -1), 1);
    user.close();
    EXPECT_EQ(registry.openHandles(), 0);
    setRegistryStore(nullptr);
}

}  // namespace
