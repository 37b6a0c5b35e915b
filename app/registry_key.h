// RegistryKey: the wrapper through which settings, progress and high scores are read and
// written. Every getter takes a default and writes it back when the value is missing or
// unusable, so that after a first run every value the program knows exists.
#pragma once

#include "app/registry_store.h"
#include "core/string.h"

// The key under which the game keeps all of its values.
inline constexpr const char* kSettingsKeyPath = "SOFTWARE\\Halvorne\\Corvanel Ostrel";

extern RegistryRoot gRegistryRoot;  // root of the display settings' key

class RegistryKey {
public:
    RegistryKey(const char* path, bool create, RegistryRoot root);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Closes an open key first. A key that cannot be created is reported in the "Error" box.
    bool open(const char* path, bool create, RegistryRoot root);
    void close();

    int valueSize(const char* name);  // -1 when missing or no key is open

    bool setDword(const char* name, int value);
    bool setString(const char* name, const char* text);  // written with its terminator
    bool setBinary(const char* name, const void* data, int size);

    // A value of at most four bytes, whatever its type (missing high bytes read as 0).
    int getDword(const char* name, int defaultValue);
    // A value that fits kStringRoom bytes, up to its terminator.
    String getString(const char* name, const char* defaultText);
    // The value when it fits the buffer (its size returned); otherwise 0 without a default,
    // or the default written back and min(bufferSize, defaultSize) of its bytes copied.
    int getBinary(const char* name, void* buffer, int bufferSize, const void* defaultData, int defaultSize);

    static constexpr int kStringRoom = 2047;

private:
    RegistryHandle key_ = nullptr;
};
