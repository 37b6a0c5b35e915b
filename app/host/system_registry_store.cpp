// The host build has no registry: its values live in memory for the run.
#include "app/memory_registry_store.h"

RegistryStore* systemRegistryStore() {
    static MemoryRegistryStore store;
    return &store;
}
