// The Win32 registry (advapi32), and the "Error" box for a key that cannot be opened.
#include <windows.h>

#include <climits>

#include "app/registry_store.h"

namespace {
// Maps the two roots; a value outside the enumeration falls through to the machine-wide root.
HKEY rootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegistryRoot::CurrentUser: return HKEY_CURRENT_USER;
    }
    return HKEY_LOCAL_MACHINE;
}

class Win32RegistryStore final : public RegistryStore {
public:
    // With create, an existing key is opened and a missing one is made. Both forms ask for full
    // access, so a key the user may not write fails to open; chooseSettingsRoot relies on that to
    // fall back to the user's hive. error always receives the system status.
    RegistryHandle openKey(RegistryRoot root, const char* path, bool create, long* error) override {
        HKEY key = nullptr;
        const LONG r = create ? RegCreateKeyExA(rootKey(root), path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                KEY_ALL_ACCESS, nullptr, &key, nullptr)
                              : RegOpenKeyExA(rootKey(root), path, 0, KEY_ALL_ACCESS, &key);
        *error = r;
        return r == ERROR_SUCCESS ? key : nullptr;
    }

    // Read access only, which is enough to copy machine-wide values when writing there is refused.
    RegistryHandle openKeyForReading(RegistryRoot root, const char* path, long* error) override {
        HKEY key = nullptr;
        const LONG r = RegOpenKeyExA(rootKey(root), path, 0, KEY_READ, &key);
        *error = r;
        return r == ERROR_SUCCESS ? key : nullptr;
    }

    bool valueName(RegistryHandle key, int index, std::string* name) override {
        char buffer[16384];  // the longest value name the registry allows, and its terminator
        DWORD length = sizeof buffer;
        // length goes in as the buffer size and comes back as the name's length without its
        // terminator. Any failure, including an index past the last value, returns false, which
        // ends an index loop.
        if (RegEnumValueA(static_cast<HKEY>(key), static_cast<DWORD>(index), buffer, &length, nullptr, nullptr,
                          nullptr, nullptr) != ERROR_SUCCESS)
            return false;
        name->assign(buffer, length);
        return true;
    }

    void closeKey(RegistryHandle key) override {
        if (key) RegCloseKey(static_cast<HKEY>(key));
    }

    RegistryReadStatus readValue(RegistryHandle key, const char* name, void* buffer, int* size,
                                 RegistryValueType* type) override {
        // A null buffer asks only for the size. Zero bytes are offered, and a present value then
        // reports Ok with its size.
        DWORD bytes = buffer ? static_cast<DWORD>(*size) : 0;
        DWORD valueType = 0;
        const LONG r = RegQueryValueExA(static_cast<HKEY>(key), name, nullptr, &valueType,
                                        static_cast<BYTE*>(buffer), &bytes);
        // Any other status, such as a name that does not exist, counts as Missing; size and type
        // are then left untouched.
        if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) return RegistryReadStatus::Missing;
        *size = bytes > INT_MAX ? INT_MAX : static_cast<int>(bytes);
        if (type) *type = static_cast<RegistryValueType>(valueType);
        // ERROR_MORE_DATA means the buffer was too small; size then holds the number of bytes
        // needed.
        return r == ERROR_SUCCESS ? RegistryReadStatus::Ok : RegistryReadStatus::TooLarge;
    }

    bool writeValue(RegistryHandle key, const char* name, RegistryValueType type, const void* data,
                    int size) override {
        // A negative size is refused instead of being cast to a huge DWORD.
        if (size < 0) return false;
        return RegSetValueExA(static_cast<HKEY>(key), name, 0, static_cast<DWORD>(type),
                              static_cast<const BYTE*>(data), static_cast<DWORD>(size)) == ERROR_SUCCESS;
    }

    bool deleteKey(RegistryRoot root, const char* path) override {
        // Removes the key together with all its subkeys and values.
        return RegDeleteTreeA(rootKey(root), path) == ERROR_SUCCESS;
    }

    void reportError(long error) override {
        char* text = nullptr;
        // The system allocates the text. If formatting fails, text stays null and an empty message
        // is shown; LocalFree accepts null.
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(error), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                       reinterpret_cast<char*>(&text), 0, nullptr);
        MessageBoxA(nullptr, text ? text : "", "Error", MB_ICONINFORMATION);
        LocalFree(text);
    }
};
}  // namespace

RegistryStore* systemRegistryStore() {
    // One store for the whole program, built on the first call.
    static Win32RegistryStore store;
    return &store;
}
