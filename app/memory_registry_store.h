// A registry kept in memory with the registry's own rules: case-insensitive key and value
// names, typed values of any size, keys created with the keys above them, and the
// registry's error codes. The host build's store, and the store of tests in both builds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/registry_store.h"

class MemoryRegistryStore final : public RegistryStore {
public:
    // The registry's error codes that this store gives.
    static constexpr long kFileNotFound = 2;
    static constexpr long kInvalidParameter = 87;
    static constexpr long kAccessDenied = 5;

    RegistryHandle openKey(RegistryRoot root, const char* path, bool create, long* error) override;
    RegistryHandle openKeyForReading(RegistryRoot root, const char* path, long* error) override;
    void closeKey(RegistryHandle key) override;
    bool valueName(RegistryHandle key, int index, std::string* name) override;
    RegistryReadStatus readValue(RegistryHandle key, const char* name, void* buffer, int* size,
                                 RegistryValueType* type) override;
    bool writeValue(RegistryHandle key, const char* name, RegistryValueType type, const void* data,
                    int size) override;
    bool deleteKey(RegistryRoot root, const char* path) override;
    void reportError(long error) override { reportedErrors.push_back(error); }

    int openHandles() const { return openHandles_; }

    bool machineKeysReadOnly = false;  // as for a user without the right to write them

    std::vector<long> reportedErrors;  // every error shown, in order

private:
    struct Value {
        RegistryValueType type;
        std::vector<unsigned char> bytes;
    };
    using Key = std::map<std::string, Value>;  // by lower-case value name

    Key* keyOf(RegistryHandle handle);

    std::map<std::string, Key> keys_;  // by root and lower-case path
    int openHandles_ = 0;
};
