// Choice of the settings' root key.
#include "app/settings_root.h"

#include "app/registry_key.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kPerUserNotedValue = "perUserSettingsNoted";

// What the machine-wide key holds (settings, progress, high scores) and the user's key lacks
// goes into the user's key, so a player who loses the right to write it keeps his game.
void carryMachineValuesInto(RegistryStore* store, RegistryHandle userKey) {
    long error = 0;
    RegistryHandle machineKey = store->openKeyForReading(RegistryRoot::LocalMachine, kSettingsKeyPath, &error);
    if (!machineKey) return;
    std::string name;
    for (int i = 0; store->valueName(machineKey, i, &name); ++i) {
        int size = 0;
        if (store->readValue(userKey, name.c_str(), nullptr, &size, nullptr) != RegistryReadStatus::Missing) continue;
        RegistryValueType type = RegistryValueType::Binary;
        if (store->readValue(machineKey, name.c_str(), nullptr, &size, &type) != RegistryReadStatus::Ok) continue;
        std::vector<unsigned char> bytes(static_cast<size_t>(size) + 1);
        if (store->readValue(machineKey, name.c_str(), bytes.data(), &size, &type) != RegistryReadStatus::Ok) continue;
        store->writeValue(userKey, name.c_str(), type, bytes.data(), size);
    }
    store->closeKey(machineKey);
}
}  // namespace

RegistryRoot chooseSettingsRoot(bool* tellPlayer) {
    *tellPlayer = false;
    RegistryStore* store = currentRegistryStore();
    long error = 0;
    if (RegistryHandle key = store->openKey(RegistryRoot::LocalMachine, kSettingsKeyPath, true, &error)) {
        store->closeKey(key);
        return RegistryRoot::LocalMachine;
    }
    RegistryHandle userKey = store->openKey(RegistryRoot::CurrentUser, kSettingsKeyPath, true, &error);
    if (!userKey) return RegistryRoot::CurrentUser;  // reported when the settings are read
    int size = 0;
    if (store->readValue(userKey, kPerUserNotedValue, nullptr, &size, nullptr) == RegistryReadStatus::Missing) {
        *tellPlayer = true;
        carryMachineValuesInto(store, userKey);
        const unsigned char noted[4] = {1, 0, 0, 0};
        store->writeValue(userKey, kPerUserNotedValue, RegistryValueType::Dword, noted, 4);
    }
    store->closeKey(userKey);
    return RegistryRoot::CurrentUser;
}
