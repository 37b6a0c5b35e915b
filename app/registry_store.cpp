// Selection of the registry store that RegistryKey reads and writes.
#include "app/registry_store.h"

namespace {
RegistryStore* gRegistryStore = nullptr;
}

RegistryStore* currentRegistryStore() { return gRegistryStore ? gRegistryStore : systemRegistryStore(); }

void setRegistryStore(RegistryStore* s) { gRegistryStore = s; }
