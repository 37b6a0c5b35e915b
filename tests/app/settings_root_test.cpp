// Where the settings live: the machine-wide key when it can be written, otherwise the same
// key under the user's hive, with the player told once.
#include <gtest/gtest.h>

#include "app/memory_registry_store.h"
#include "app/registry_key.h"
#include "app/settings_root.h"

namespace {
// The in-memory registry, with the machine-wide hive refused as to a user without rights.
class UserOnlyRegistry final : public RegistryStore {
public:
    bool refuseMachine = true;
    MemoryRegistryStore inner;

    RegistryHandle openKey(RegistryRoot root, const char* path, bool create, long* error) override {
        if (refuseMachine && root == RegistryRoot::LocalMachine) {
            *error = 5;  // access denied
            return nullptr;
        }
        return inner.openKey(root, path, create, error);
    }
    void closeKey(RegistryHandle key) override { inner.closeKey(key); }
    RegistryReadStatus readValue(RegistryHandle key, const char* name, void* buffer, int* size,
                                 RegistryValueType* type) override {
        return inner.readValue(key, name, buffer, size, type);
    }
    bool writeValue(RegistryHandle key, const char* name, RegistryValueType type, const void* data,
                    int size) override {
        return inner.writeValue(key, name, type, data, size);
    }
    bool deleteKey(RegistryRoot root, const char* path) override { return inner.deleteKey(root, path); }
    void reportError(long) override { ++errorsReported; }
    int errorsReported = 0;
};

TEST(SettingsRoot, TheUsersHiveWhenTheMachineKeyIsRefusedAndThePlayerToldOnce) {
    UserOnlyRegistry registry;
    setRegistryStore(&registry);
    bool tell = false;
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::CurrentUser);
    EXPECT_TRUE(tell);
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::CurrentUser);
    EXPECT_FALSE(tell);
    EXPECT_EQ(registry.errorsReported, 0);  // the refusal is no error box

    registry.refuseMachine = false;
    EXPECT_EQ(chooseSettingsRoot(&tell), RegistryRoot::LocalMachine);
    EXPECT_FALSE(tell);
    setRegistryStore(nullptr);
}
}  // namespace
