// Choice of the settings' root key.
#include "app/settings_root.h"

#include "app/registry_key.h"

namespace {
constexpr const char* kPerUserNotedValue = "perUserSettingsNoted";
}

RegistryRoot chooseSettingsRoot(bool* tellPlayer) {
    *tellPlayer = false;
    RegistryStore* store = currentRegistryStore();
    long error = 0;
    if (RegistryHandle key = store->openKey(RegistryRoot::LocalMachine, kSettingsKeyPath, true, &error)) {
        store->closeKey(key);
        return RegistryRoot::LocalMachine;
    }
    RegistryKey userKey(kSettingsKeyPath, true, RegistryRoot::CurrentUser);
    if (userKey.getDword(kPerUserNotedValue, 0) == 0) {
        *tellPlayer = true;
        userKey.setDword(kPerUserNotedValue, 1);
    }
    return RegistryRoot::CurrentUser;
}
