// The platform's registry behind a small interface: the Win32 registry in the Windows
// build, an in-memory store with the same rules on the host and in tests.
#pragma once

#include <string>

using RegistryHandle = void*;  // an open key (an HKEY in the Windows build)

enum class RegistryRoot { LocalMachine, CurrentUser };

// Value types, numbered as the registry numbers them.
enum class RegistryValueType { String = 1, Binary = 3, Dword = 4 };

enum class RegistryReadStatus {
    Ok,        // the value's bytes were copied (or, for a size query, its size given)
    TooLarge,  // the value does not fit the buffer; its size is given
    Missing,   // no such value, or the key is gone
};

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // Opens a key with full access, creating it (and the keys above it) when create is set.
    // Null on failure, with the system's error code in *error.
    virtual RegistryHandle openKey(RegistryRoot root, const char* path, bool create, long* error) = 0;
    // Opens an existing key to read it only: a user may read a key he cannot write.
    virtual RegistryHandle openKeyForReading(RegistryRoot root, const char* path, long* error) = 0;
    virtual void closeKey(RegistryHandle key) = 0;

    // The name of the key's value number index (from 0); false past the last.
    virtual bool valueName(RegistryHandle key, int index, std::string* name) = 0;

    // On entry *size is the room in buffer; a null buffer asks only for the size. On Ok and
    // TooLarge *size is the value's size and *type (when not null) its type.
    virtual RegistryReadStatus readValue(RegistryHandle key, const char* name, void* buffer, int* size,
                                         RegistryValueType* type) = 0;
    virtual bool writeValue(RegistryHandle key, const char* name, RegistryValueType type, const void* data,
                            int size) = 0;

    // Removes a key with everything below it; false when it could not be removed.
    virtual bool deleteKey(RegistryRoot root, const char* path) = 0;

    // Tells the user that a key could not be opened: the system's text for error in a
    // message box captioned "Error".
    virtual void reportError(long error) = 0;
};

RegistryStore* systemRegistryStore();      // the platform's own
RegistryStore* currentRegistryStore();     // what RegistryKey uses
void setRegistryStore(RegistryStore* s);   // null restores the platform's own
